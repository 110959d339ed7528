#include "kit/vbtextbox.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tavrel {

VbTextBox::VbTextBox(QWidget *parent)
    : QLineEdit(parent)
{
    setMouseTracking(true);
    // An emptied box starts a new undo history, as one the program writes does. The practice
    // and exam boxes are emptied after every line; their history would otherwise keep every
    // character ever typed or pasted into them, one entry per character, for the whole run.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.isEmpty() && isUndoAvailable())
            setText(QString());
    });
}

bool VbTextBox::event(QEvent *event)
{
    // Seen here, before QWidget::event turns Tab into a focus change and before the
    // line edit inserts the character.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        if (!text.isEmpty())
            emit keyPress(text.at(0).unicode());
    } else if (event->type() == QEvent::KeyRelease) {
        const bool handled = QLineEdit::event(event);
        emit keyUp(static_cast<QKeyEvent *>(event)->key());
        return handled;
    }
    return QLineEdit::event(event);
}

void VbTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (commit.isEmpty() || event->replacementLength() != 0) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Each committed character counts as one key press, seen with the text as it stood before.
    for (int i = 0; i < commit.size(); ++i) {
        const bool pair = commit.at(i).isHighSurrogate() && i + 1 < commit.size();
        const QString one = commit.mid(i, pair ? 2 : 1);
        emit keyPress(commit.at(i).unicode());
        QInputMethodEvent single(
            i + one.size() == commit.size() ? event->preeditString() : QString(), {});
        single.setCommitString(one);
        QLineEdit::inputMethodEvent(&single);
        if (pair)
            ++i;
    }
    emit keyUp(0);
}

void VbTextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit dblClick();
}

void VbTextBox::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMove();
    QLineEdit::mouseMoveEvent(event);
}

} // namespace tavrel
