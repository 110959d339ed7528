// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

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
    const Composition composition = takeComposition();
    m_lastWasCr = text.endsWith(QLatin1Char('\r'));
    setPlainText(displayText(text));
    showComposition(composition);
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
    const Composition composition = takeComposition();
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(shown);
    showComposition(composition);
}

void VbTextArea::moveCaretToEnd()
{
    const Composition composition = takeComposition();
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
    showComposition(composition);
}

void VbTextArea::keyPressEvent(QKeyEvent *event)
{
    endOpenComposition();
    QPlainTextEdit::keyPressEvent(event);
}

void VbTextArea::inputMethodEvent(QInputMethodEvent *event)
{
    const bool wasComposing = composing();
    QPlainTextEdit::inputMethodEvent(event);
    m_composition.text = event->preeditString();
    m_composition.attributes.clear();
    // A selection attribute places the caret in the document; shown again elsewhere, the
    // composition keeps only its own caret and formats.
    for (const QInputMethodEvent::Attribute &attribute : event->attributes())
        if (attribute.type == QInputMethodEvent::Cursor
            || attribute.type == QInputMethodEvent::TextFormat)
            m_composition.attributes.append(attribute);
    if (wasComposing && !composing())
        clearCompositionsLeftBehind();
}

// The program writes while the user composes: the composition leaves the text for the write
// and comes back at the caret. The input method is not told, so the user's composition stays
// open and commits whole; a reset would make it commit what it shows, spaces and all.
VbTextArea::Composition VbTextArea::takeComposition()
{
    Composition composition;
    if (!composing())
        return composition;
    std::swap(composition, m_composition);
    // A click ends a composition inside Qt without an event; then there is none to bring back.
    const bool stillShown = !textCursor().block().layout()->preeditAreaText().isEmpty();
    QInputMethodEvent cancel;
    QPlainTextEdit::inputMethodEvent(&cancel);
    clearCompositionsLeftBehind();
    return stillShown ? composition : Composition();
}

void VbTextArea::showComposition(const Composition &composition)
{
    if (composition.text.isEmpty())
        return;
    QInputMethodEvent shown(composition.text, composition.attributes);
    QPlainTextEdit::inputMethodEvent(&shown);
    m_composition = composition;
}

// Qt 6.4 lays an open composition out as lines of the text, and Down or PageDown then takes
// the caret onto them, past the end of the text, where the next key crashes. An input method
// ends its composition before it lets a key through; a key that comes anyway ends it
// unfinished.
void VbTextArea::endOpenComposition()
{
    if (!composing())
        return;
    if (hasFocus())
        QGuiApplication::inputMethod()->reset();
    takeComposition();
}

// Qt removes an ended composition from the caret's line only; when the caret has moved to
// another line meanwhile (a commit holding line breaks), the composition stays drawn, and laid
// out, where it began.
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
