// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/vbtextbox.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextCharFormat>
#include <QTimer>

namespace tavrel {

namespace {

constexpr int rejectedFlashMs = 500;
constexpr int rejectedFrameWidth = 2; // pixels

} // namespace

VbTextBox::VbTextBox(QWidget *parent)
    : QLineEdit(parent)
    , m_rejectedFlash(new QTimer(this))
{
    m_rejectedFlash->setObjectName(QStringLiteral("rejectedFlash"));
    m_rejectedFlash->setSingleShot(true);
    m_rejectedFlash->setInterval(rejectedFlashMs);
    connect(m_rejectedFlash, &QTimer::timeout, this, &VbTextBox::endRejectedFlash);
    // The line edit ends a composition itself when the caret moves (a click, the program):
    // then its formats are gone and the marks can come back.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        if (m_inInputMethodEvent || !m_composing)
            return;
        m_composing = false;
        m_drawnKnown = false;
        applyWrongSpans();
    });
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

// Dark enough to read on the boxes' pale backgrounds, and told from their green text by
// lightness as well as by hue.
QColor VbTextBox::wrongColor()
{
    return QColor(0xC0, 0x00, 0x00);
}

QColor VbTextBox::rejectedColor()
{
    return QColor(0xD0, 0x00, 0x00);
}

void VbTextBox::setMarking(bool on)
{
    m_marking = on;
    setWrongSpans(m_wrongSpans);
}

void VbTextBox::setWrongSpans(const QList<TextSpan> &spans)
{
    m_wrongSpans = m_marking ? spans : QList<TextSpan>();
    applyWrongSpans();
}

// The line edit draws formats only as an input method gives them, so the marks go in as
// such an event, with no text and no composition: the text, the cursor and the undo history
// stay. While an input method composes, its own formats stand and the marks wait.
void VbTextBox::applyWrongSpans()
{
    if (m_inInputMethodEvent || m_composing)
        return;
    if (m_drawnKnown && m_drawnSpans == m_wrongSpans)
        return;
    QTextCharFormat wrong;
    wrong.setForeground(wrongColor());
    wrong.setFontUnderline(true);
    wrong.setUnderlineColor(wrongColor());
    QList<QInputMethodEvent::Attribute> attributes;
    attributes.reserve(m_wrongSpans.size());
    const int cursor = cursorPosition(); // the event's positions count from the cursor
    for (const TextSpan &span : m_wrongSpans) {
        attributes.append(
            { QInputMethodEvent::TextFormat, span.start - cursor, span.length, QVariant(wrong) });
    }
    QInputMethodEvent marks(QString(), attributes);
    QLineEdit::inputMethodEvent(&marks);
    m_drawnSpans = m_wrongSpans;
    m_drawnKnown = true;
}

void VbTextBox::flashRejected()
{
    m_rejectedFlashShown = true;
    m_rejectedFlash->start();
    update();
}

void VbTextBox::endRejectedFlash()
{
    m_rejectedFlash->stop();
    m_rejectedFlashShown = false;
    update();
}

void VbTextBox::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!m_rejectedFlashShown)
        return;
    QPainter painter(this);
    const qreal inset = rejectedFrameWidth / 2.0;
    painter.setPen(QPen(rejectedColor(), rejectedFrameWidth));
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

void VbTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    // An input method's event replaces the formats the box drew.
    m_drawnKnown = false;
    m_composing = !event->preeditString().isEmpty();
    m_inInputMethodEvent = true;
    relayInputMethodEvent(event);
    m_inInputMethodEvent = false;
    applyWrongSpans();
}

void VbTextBox::relayInputMethodEvent(QInputMethodEvent *event)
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
