/*
 * Widgets and helpers that give Qt controls the behaviour of a form kit: labels, one-line and
 * multi-line text boxes, shapes, picture boxes, list and combo boxes, and timers. They report user
 * actions through their own signals, such as click, dblClick, mouseMove, keyPress, keyUp,
 * mouseDown and mouseUp. The text controls take CR, LF or CR LF line ends and show each as a
 * single break. The free functions place controls in twips, set their colours and stack
 * lightweight controls beneath the others.
 */
#include "vbcontrols.h"

#include "platform.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimerEvent>

namespace tavrel {

namespace {

// The order of the two replacements matters. Replacing lone CRs first would turn CR LF into two
// breaks. With this order, "a\r\nb\rc" becomes "a\nb\nc".
QString displayText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

// --- VbLabel ---------------------------------------------------------------------------------

VbLabel::VbLabel(QWidget *parent)
    : QLabel(parent)
{
    // Plain text keeps a caption holding "<" or "&" from being read as rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void VbLabel::setCaption(const QString &caption)
{
    // The caption is stored exactly as given, CRs included, while the label displays the converted
    // text.
    m_caption = caption;
    setText(displayText(caption));
}

void VbLabel::setColors(const QColor &fore, const QColor &back)
{
    setForeBack(this, fore, back);
}

// Both lineRects and paintEvent use this layout, so the rectangles they measure match the text
// that is painted. Lines are wrapped to the contents width and stacked from the top, and the block
// is then shifted to match the vertical alignment.
template <typename LineVisitor> void VbLabel::layOutWrapped(LineVisitor visit) const
{
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QString shown = text();
    // QTextLayout only forces a break at a line separator, not at "\n", so every newline is
    // swapped for one to keep the caption's breaks.
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, font());
    layout.setTextOption(option);
    const QRectF box = contentsRect();
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each line takes the whole contents width; the horizontal alignment set in the option
        // places the text within that width.
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    qreal top = box.top();
    // If the box is 40 high and the text 30, AlignVCenter moves the text down 5 and AlignBottom
    // moves it down 10. Text taller than the box gets a negative shift and rises above the top.
    if (alignment() & Qt::AlignVCenter)
        top += (box.height() - height) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += box.height() - height;
    visit(layout, QPointF(box.left(), top));
}

QList<QRectF> VbLabel::lineRects() const
{
    QList<QRectF> rects;
    if (!wordWrap()) {
        // Without word wrap the label has a single rectangle at the contents' top-left, sized by
        // the label's size hint.
        rects.append(QRectF(contentsRect().topLeft(), QSizeF(sizeHint())));
        return rects;
    }
    layOutWrapped([&rects](const QTextLayout &layout, QPointF origin) {
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // The x of the natural text rect holds the alignment offset inside the line. The width
            // is the text's own width, not the line's.
            rects.append(QRectF(origin.x() + line.naturalTextRect().x(), origin.y() + line.y(),
                line.naturalTextWidth(), line.height()));
        }
    });
    return rects;
}

void VbLabel::paintEvent(QPaintEvent *event)
{
    if (!wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The pen comes from the foreground role, so a colour set through setForeBack is used for
    // wrapped text too.
    painter.setPen(palette().color(foregroundRole()));
    layOutWrapped(
        [&painter](const QTextLayout &layout, QPointF origin) { layout.draw(&painter, origin); });
}

void VbLabel::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms the click. Any other button pressed in between disarms it, so left
    // press, right press and then left release gives no click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept(); // a label keeps its clicks: the window below does not see them
}

void VbLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    event->accept();
    // A click needs a left press on this label and a left release inside its rectangle.
    if (wasPressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint()))
        emit click();
}

void VbLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit dblClick();
}

void VbLabel::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMove();
    // The label does not turn on mouse tracking here, so move events arrive only while a button is
    // held.
    QLabel::mouseMoveEvent(event);
}

// --- VbTextBox -------------------------------------------------------------------------------

VbTextBox::VbTextBox(QWidget *parent)
    : QLineEdit(parent)
{
    // With tracking on, mouseMove fires even when no button is held.
    setMouseTracking(true);
    // An emptied box starts a new undo history, as one the program writes does. The practice
    // and exam boxes are emptied after every line; their history would otherwise keep every
    // character ever typed or pasted into them, one entry per character, for the whole run.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Calling setText clears the line edit's undo history. The isUndoAvailable check keeps it
        // from running again once the history is empty.
        if (text.isEmpty() && isUndoAvailable())
            setText(QString());
    });
}

bool VbTextBox::event(QEvent *event)
{
    // Seen here, before QWidget::event turns Tab into a focus change and before the
    // line edit inserts the character.
    if (event->type() == QEvent::KeyPress) {
        // Only the first UTF-16 unit of the key's text is sent. Keys without text, such as arrows
        // or Shift, send no keyPress.
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        if (!text.isEmpty())
            emit keyPress(text.at(0).unicode());
    } else if (event->type() == QEvent::KeyRelease) {
        // The release is handled first, and keyUp then carries the Qt key code rather than a
        // character.
        const bool handled = QLineEdit::event(event);
        emit keyUp(static_cast<QKeyEvent *>(event)->key());
        return handled;
    }
    return QLineEdit::event(event);
}

void VbTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    // Preedit-only updates, and commits that replace existing text, pass through unchanged and
    // send no keyPress.
    if (commit.isEmpty() || event->replacementLength() != 0) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Each committed character counts as one key press, seen with the text as it stood before.
    for (int i = 0; i < commit.size(); ++i) {
        // A surrogate pair is inserted as one piece, but keyPress gets only its high unit. A
        // commit of "你好" gives two keyPress signals and two separate insertions.
        const bool pair = commit.at(i).isHighSurrogate() && i + 1 < commit.size();
        const QString one = commit.mid(i, pair ? 2 : 1);
        emit keyPress(commit.at(i).unicode());
        // Only the last piece carries the preedit string, so a composition that goes on after the
        // commit is shown once, after all the committed text.
        QInputMethodEvent single(
            i + one.size() == commit.size() ? event->preeditString() : QString(), {});
        single.setCommitString(one);
        QLineEdit::inputMethodEvent(&single);
        if (pair)
            ++i;
    }
    // One keyUp follows the whole commit, with 0 because no key code exists.
    emit keyUp(0);
}

void VbTextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    // Sent after the line edit has handled the double click, including any word selection.
    emit dblClick();
}

void VbTextBox::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMove();
    QLineEdit::mouseMoveEvent(event);
}

// --- VbTextArea ------------------------------------------------------------------------------

VbTextArea::VbTextArea(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setMouseTracking(true);
    // A plain text edit receives its mouse events through the viewport, so tracking has to be on
    // there as well.
    viewport()->setMouseTracking(true);
    setScrollBars(false);
    // Tab moves the focus rather than inserting a tab character.
    setTabChangesFocus(true);
}

QString VbTextArea::text() const
{
    QString text = toPlainText();
    // Lines come back with CR LF ends whatever they were written with, so a lone CR that was
    // written reads back as CR LF.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void VbTextArea::setText(const QString &text)
{
    endOpenComposition();
    // A trailing CR is remembered so that an LF opening the next appendText adds no second break.
    // After setText("a\r") and then appendText("\nb"), the text shows as "a\nb".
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
        // Tracing "x\r\ny\n": x is kept, CR becomes LF, the LF after it is dropped, y is kept and
        // the final LF is kept, giving "x\ny\n".
        if (c == u'\r')
            shown += QLatin1Char('\n');
        else if (c != u'\n' || !m_lastWasCr)
            shown += c;
        m_lastWasCr = c == u'\r';
    }
    // For example, a single LF right after a CR adds nothing, so no edit is made.
    if (shown.isEmpty())
        return;
    // The text is inserted at the end through a cursor of its own, not through the widget's text
    // cursor.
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
    // The flag tells whether a preedit is still shown after this event. Moving from composing to
    // not composing triggers the sweep on the next line.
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
    // The input method is reset only when the area has focus, since the input method serves the
    // focused widget.
    if (hasFocus())
        QGuiApplication::inputMethod()->reset();
    // An event with neither preedit nor commit string ends the composition on the caret's line
    // without inserting anything.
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
            // This drops the block's preedit text and its formats, then marks the block dirty so
            // it is laid out and painted again without them.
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

// --- VbShape ---------------------------------------------------------------------------------

VbShape::VbShape(Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    // Mouse events pass through shapes to whatever lies under them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void VbShape::setFillColor(const QColor &color)
{
    // Only the fill colour skips the repaint when it has not changed; the border colour and the
    // filled flag always repaint.
    if (m_fill != color) {
        m_fill = color;
        update();
    }
}

void VbShape::setBorderColor(const QColor &color)
{
    m_border = color;
    update();
}

void VbShape::setFilled(bool filled)
{
    m_filled = filled;
    update();
}

void VbShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_border, 1));
    painter.setBrush(m_filled ? QBrush(m_fill) : QBrush(Qt::NoBrush));
    // The half-pixel inset centres the 1-pixel pen on pixel rows inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_kind == Kind::Circle) {
        // A circle uses the smaller side and is centred: a 40 x 20 widget, 39 x 19 after the
        // inset, gets a circle 19 across.
        const qreal d = qMin(box.width(), box.height());
        painter.drawEllipse(QRectF(box.center().x() - d / 2, box.center().y() - d / 2, d, d));
    } else {
        painter.drawRect(box);
    }
}

// --- PictureBox ------------------------------------------------------------------------------

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
}

void PictureBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void PictureBox::setMouseIcon(const QCursor &cursor)
{
    m_mousePointer = 99;
    setCursor(cursor);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_picture.isNull()) {
        // The picture is stretched to fill the whole box, whatever its own size.
        painter.drawPixmap(rect(), m_picture);
        return;
    }
    // Until a picture is assigned: a plain dark rounded button with its caption.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x34, 0x3d, 0x4f));
    painter.setPen(QColor(0x8a, 0x96, 0xab));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, m_captionHint);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    // This records each button currently held over the box, so a release can tell whether its own
    // press started on the box.
    m_pressedButtons |= event->button();
    emit mouseDown(event->button(), event->modifiers(), event->position().toPoint().x(),
        event->position().toPoint().y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs a left press that started on this box and a left release inside it; mouseUp is
    // sent for every release.
    const bool wasLeftPressed
        = (m_pressedButtons & Qt::LeftButton) && event->button() == Qt::LeftButton;
    m_pressedButtons &= ~event->button();
    emit mouseUp(event->button(), event->modifiers(), event->position().toPoint().x(),
        event->position().toPoint().y());
    if (wasLeftPressed && rect().contains(event->position().toPoint()))
        emit click();
}

// --- VbListBox -------------------------------------------------------------------------------

int GlyphRowDelegate::rowHeight(const QFont &font)
{
    const QFontMetrics metrics(font);
    // The lowest ink of "_", "," and "g" is found, never higher than the descent. With ascent 12,
    // descent 3 and lowest 5, the row is 12 + 3 + 4 + 2 = 21.
    int lowest = metrics.descent();
    for (QChar low : { u'_', u',', u'g' })
        lowest = qMax(lowest, metrics.boundingRect(low).bottom() + 1);
    // The text is centred in its row: the room below the descent is mirrored above it.
    return metrics.ascent() + metrics.descent() + 2 * (lowest - metrics.descent()) + 2;
}

QSize GlyphRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem styled = option;
    initStyleOption(&styled, index);
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The row is never shorter than the style's own size hint.
    size.setHeight(qMax(size.height(), rowHeight(styled.font)));
    return size;
}

VbListBox::VbListBox(QWidget *parent)
    : QListWidget(parent)
{
    setItemDelegate(new GlyphRowDelegate(this));
}

// --- VbComboBox ------------------------------------------------------------------------------

VbComboBox::VbComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    // No inline completion: these boxes never completed text, and the completer keeps every
    // prefix typed, so after a long paste each key compared the whole field again and again.
    setCompleter(nullptr);
    // Pressing Enter never adds the typed text as an item.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    view()->setItemDelegate(new GlyphRowDelegate(view()));
    // activated is sent only for a user's choice, not for an index set by code, and is passed on
    // as click.
    connect(this, &QComboBox::activated, this, &VbComboBox::click);
}

void VbComboBox::clearAll()
{
    clear();
    // The edit field is emptied together with the items.
    setEditText(QString());
}

void VbComboBox::appendItems(const QStringList &items)
{
    const QString text = currentText();
    const int index = currentIndex();
    addItems(items);
    // Adding items to an empty box selects the first one. When nothing was selected before, the
    // selection is removed again and the typed text is restored, so "abc" typed into an empty box
    // still reads "abc".
    if (index < 0) {
        setCurrentIndex(-1);
        setEditText(text);
    }
}

// --- VbTimer ---------------------------------------------------------------------------------

int VbTimer::effectiveInterval(int askedMs)
{
    // Zero or a negative interval means no ticks. A positive interval below shortestInterval is
    // raised to it.
    return askedMs > 0 ? qMax(askedMs, shortestInterval) : 0;
}

VbTimer::VbTimer(QObject *parent)
    : QTimer(parent)
{
    setTimerType(Qt::PreciseTimer);
    // QTimer's own interval is cleared here; the asked interval is kept in m_interval and applied
    // by apply().
    QTimer::setInterval(0);
}

void VbTimer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    apply();
}

void VbTimer::setIntervalMs(int ms)
{
    m_interval = ms;
    apply();
}

void VbTimer::apply()
{
    // A Qt timer with interval 0 would fire continuously; here 0 means no ticks.
    const int effective = effectiveInterval(m_interval);
    // Calling start restarts the count, so a new interval, or turning the timer on again, waits a
    // full interval before the first tick.
    if (m_enabled && effective > 0)
        start(effective);
    else
        stop();
}

void VbTimer::timerEvent(QTimerEvent *event)
{
    // A tick that arrives while the timer is off, or while QTimer's interval differs from the rule
    // (set through the QTimer interface), applies the rule again instead of sending timeout.
    const bool outsideTheRule = !m_enabled || QTimer::interval() != effectiveInterval(m_interval);
    if (event->timerId() == timerId() && outsideTheRule) {
        apply();
        return;
    }
    QTimer::timerEvent(event);
}

// --- layers ----------------------------------------------------------------------------------

bool isLightweightControl(const QWidget *control)
{
    return qobject_cast<const VbLabel *>(control) || qobject_cast<const VbShape *>(control);
}

void stackControlLayers(QWidget *window)
{
    const QList<QWidget *> controls = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Labels and shapes are raised first and all other controls after them, so the others end up
    // above. Each group keeps its child order.
    for (bool lightweight : { true, false }) {
        for (QWidget *control : controls) {
            if (isLightweightControl(control) == lightweight)
                control->raise();
        }
    }
}

// --- helpers ---------------------------------------------------------------------------------

void placeTwips(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(twipsRect(left, top, width, height));
}

void placeTwips(QWidget *control, int left, int top)
{
    // Only the position changes; the size stays as it was.
    control->move(twipsToPixels(left), twipsToPixels(top));
}

void setForeBack(QWidget *control, const QColor &fore, const QColor &back)
{
    QPalette palette = control->palette();
    // An invalid colour leaves its roles unchanged. A valid background also turns on auto-fill, so
    // the Window colour is actually painted.
    if (fore.isValid()) {
        palette.setColor(QPalette::WindowText, fore);
        palette.setColor(QPalette::Text, fore);
        palette.setColor(QPalette::ButtonText, fore);
    }
    if (back.isValid()) {
        palette.setColor(QPalette::Window, back);
        palette.setColor(QPalette::Base, back);
        palette.setColor(QPalette::Button, back);
        control->setAutoFillBackground(true);
    }
    control->setPalette(palette);
}

} // namespace tavrel
