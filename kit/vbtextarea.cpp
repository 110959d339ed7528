#include "kit/vbtextarea.h"

#include "kit/displaytext.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace tavrel {

VbTextArea::VbTextArea(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setScrollBars(false);
    setTabChangesFocus(true);
}

QString VbTextArea::text() const
{
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void VbTextArea::setText(const QString &text)
{
    endOpenComposition();
    m_lastWasCr = text.endsWith(QLatin1Char('\r'));
    setPlainText(displayText(text));
}

void VbTextArea::setScrollBars(bool vertical)
{
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void VbTextArea::appendText(const QString &text)
{
    if (text.isEmpty())
        return;
    endOpenComposition();
    // CR LF, lone CR and lone LF each make one line break, also when CR and LF come apart.
    QString shown;
    shown.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\r')
            shown += QLatin1Char('\n');
        else if (c != u'\n' || !m_lastWasCr)
            shown += c;
        m_lastWasCr = c == u'\r';
    }
    if (shown.isEmpty())
        return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(shown);
}

void VbTextArea::moveCaretToEnd()
{
    endOpenComposition();
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}

void VbTextArea::keyPressEvent(QKeyEvent *event)
{
    endOpenComposition();
    QPlainTextEdit::keyPressEvent(event);
}

void VbTextArea::inputMethodEvent(QInputMethodEvent *event)
{
    const bool wasComposing = m_composing;
    QPlainTextEdit::inputMethodEvent(event);
    m_composing = !event->preeditString().isEmpty();
    if (wasComposing && !m_composing)
        clearCompositionsLeftBehind();
}

// Qt 6.4 lays an open composition out as lines of the text, and Down or PageDown then takes
// the caret onto them, past the end of the text, where the next key crashes. An input method
// ends its composition before it lets a key through; a key that comes anyway, or the program
// writing, ends it unfinished.
void VbTextArea::endOpenComposition()
{
    if (!m_composing)
        return;
    m_composing = false;
    if (hasFocus())
        QGuiApplication::inputMethod()->reset();
    QInputMethodEvent cancel;
    QPlainTextEdit::inputMethodEvent(&cancel);
    clearCompositionsLeftBehind();
}

// Qt removes an ended composition from the caret's line only; when the caret has moved to
// another line meanwhile (a commit holding line breaks, the program writing), the composition
// stays drawn, and laid out, where it began.
void VbTextArea::clearCompositionsLeftBehind()
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        QTextLayout *layout = block.layout();
        if (layout && !layout->preeditAreaText().isEmpty()) {
            layout->setPreeditArea(-1, QString());
            layout->clearFormats();
            document()->markContentsDirty(block.position(), block.length());
        }
    }
}

void VbTextArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit dblClick();
}

void VbTextArea::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMove();
    QPlainTextEdit::mouseMoveEvent(event);
}

} // namespace tavrel
