// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/vblabel.h"

#include "kit/controllayout.h"
#include "kit/displaytext.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

namespace tavrel {

namespace {

// Boxes of the design were sized for 宋体, whose Latin letters are half an em wide; the
// serif Latin face is wider, so a caption may be condensed this far to fit its box. A caption
// that needs more keeps its look (it would not fit in the design face either).
constexpr int narrowestStretch = 75; // percent of the normal width
// Beyond condensing, a caption may be drawn this much smaller to fit its box.
constexpr qreal smallestScale = 0.85;
// A wrapped text never shrinks below this size to keep its widest character whole.
constexpr qreal smallestWrappedPoints = 9;

// The ink of a one-line text drawn with its baseline at the origin, found by drawing it:
// hinted, smoothed pixels reach up to two pixels past the outlines' bounds.
QRectF drawnInk(const QFont &font, const QString &text, qreal pixelRatio)
{
    const QFontMetricsF metrics(font);
    const qreal pad = std::ceil(metrics.height());
    QImage image(
        QSizeF((metrics.horizontalAdvance(text) + 2 * pad) * pixelRatio, 3 * pad * pixelRatio)
            .toSize(),
        QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(pad, 2 * pad), text);
    painter.end();
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) < 48)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    if (right < 0)
        return QRectF();
    return QRectF(left / pixelRatio - pad, top / pixelRatio - 2 * pad,
        (right - left + 1) / pixelRatio, (bottom - top + 1) / pixelRatio);
}

// Where a one-line caption's baseline starts when it is placed in the box as QLabel places it.
QPointF naturalBaseline(
    const QFont &font, const QString &text, const QRectF &box, Qt::Alignment alignment)
{
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(text);
    qreal x = box.left();
    if (alignment & Qt::AlignHCenter)
        x += (box.width() - advance) / 2;
    else if (alignment & Qt::AlignRight)
        x = box.right() - advance;
    qreal y = box.top() + metrics.ascent();
    if (alignment & Qt::AlignVCenter)
        y = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    else if (alignment & Qt::AlignBottom)
        y = box.bottom() - metrics.descent();
    return QPointF(x, y);
}

// A caption keeps this much clear of its box's edges where it can, so that two captions side
// by side do not run into each other.
constexpr qreal clearance = 1; // pixels

// Moves an ink extent [low, high] into [first, last], with a margin where it fits; an extent
// larger than the box stays where it is.
qreal shiftInto(qreal low, qreal high, qreal first, qreal last, qreal margin = 0)
{
    if (high - low <= last - first - 2 * margin) {
        first += margin;
        last -= margin;
    }
    if (high - low > last - first)
        return 0;
    if (low < first)
        return first - low;
    if (high > last)
        return last - high;
    return 0;
}

} // namespace

VbLabel::VbLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void VbLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    setText(displayText(caption));
}

void VbLabel::setColors(const QColor &fore, const QColor &back)
{
    setForeBack(this, fore, back);
}

template <typename LineVisitor> void VbLabel::layOutWrapped(LineVisitor visit) const
{
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QString shown = text();
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, drawingFont());
    layout.setTextOption(option);
    const QRectF box = contentsRect();
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    qreal top = box.top();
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
        rects.append(QRectF(contentsRect().topLeft(), QSizeF(sizeHint())));
        return rects;
    }
    layOutWrapped([&rects](const QTextLayout &layout, QPointF origin) {
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            rects.append(QRectF(origin.x() + line.naturalTextRect().x(), origin.y() + line.y(),
                line.naturalTextWidth(), line.height()));
        }
    });
    return rects;
}

QFont VbLabel::drawingFont() const
{
    return fittedFont(devicePixelRatioF());
}

QFont VbLabel::fittedFont(qreal ratio) const
{
    QFont shown = font();
    const QString caption = text();
    const QRectF box = wordWrap() ? QRectF(contentsRect()) : captionBox();
    if (caption.isEmpty() || box.isEmpty())
        return shown;
    if (wordWrap()) {
        // Every character whole, even in a column narrower than one large letter. No letter
        // is wider than an em and a half, so a wider label needs no measuring.
        const QFontMetricsF metrics(shown);
        if (box.width() >= 1.5 * metrics.height())
            return shown;
        qreal widest = 0;
        for (QChar character : caption) {
            if (character.isSpace() || character.isSurrogate())
                continue;
            widest = qMax(widest,
                qMax(metrics.horizontalAdvance(character),
                    metrics.tightBoundingRect(QString(character)).right()));
        }
        if (widest > box.width() && shown.pointSizeF() > smallestWrappedPoints)
            shown.setPointSizeF(
                qMax(smallestWrappedPoints, shown.pointSizeF() * box.width() / widest));
        return shown;
    }
    if (caption.contains(QLatin1Char('\n')))
        return shown;
    auto inkSize
        = [&caption, ratio](const QFont &font) { return drawnInk(font, caption, ratio).size(); };
    const QSizeF natural = inkSize(shown);
    if (natural.width() <= box.width() - 2 * clearance && natural.height() <= box.height())
        return shown;
    // Condensed, then smaller: first keeping clear of the neighbours, else filling the box.
    for (const qreal room : { box.width() - 2 * clearance, box.width() }) {
        QFont fitted = shown;
        if (natural.width() > room)
            fitted.setStretch(qMax(narrowestStretch, int(100 * room / natural.width())));
        const QSizeF condensed = inkSize(fitted);
        const qreal scale
            = qMin(1.0, qMin(room / condensed.width(), box.height() / condensed.height()));
        if (scale < smallestScale && !m_shrinkToFit)
            continue;
        if (scale < 1)
            fitted.setPointSizeF(fitted.pointSizeF() * scale * 0.95);
        return fitted;
    }
    return shown; // it would not fit the design face either: it keeps its look
}

void VbLabel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled
        : isActiveWindow()                          ? QPalette::Active
                                                    : QPalette::Inactive;
    painter.setPen(palette().color(group, foregroundRole()));
    if (wordWrap())
        paintWrapped(painter);
    else if (!text().isEmpty())
        paintOneLine(painter);
    Q_UNUSED(event);
}

namespace {

// The line that ends in an ellipsis: the last that shows whole when a later one is cut off by
// the label's bottom; -1 when the text shows whole.
int ellipsisLine(const QTextLayout &layout, QPointF origin, qreal bottom)
{
    for (int i = 0; i + 1 < layout.lineCount(); ++i) {
        if (origin.y() + layout.lineAt(i + 1).rect().bottom() > bottom + 0.5)
            return i;
    }
    return -1;
}

QString elidedFrom(const QTextLayout &layout, const QTextLine &line)
{
    const QChar ellipsis(0x2026);
    QString rest = layout.text().mid(line.textStart());
    rest.replace(QChar::LineSeparator, QLatin1Char(' '));
    const QString elided
        = QFontMetricsF(layout.font()).elidedText(rest + ellipsis, Qt::ElideRight, line.width());
    // A column narrower than the ellipsis and a letter still shows the ellipsis.
    return elided.endsWith(ellipsis) ? elided : QString(ellipsis);
}

} // namespace

QStringList VbLabel::shownLines() const
{
    QStringList shown;
    if (!wordWrap()) {
        shown.append(text());
        return shown;
    }
    const qreal bottom = contentsRect().bottom() + 1;
    layOutWrapped([&shown, bottom](const QTextLayout &layout, QPointF origin) {
        const int last = ellipsisLine(layout, origin, bottom);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            if (i == last) {
                shown.append(elidedFrom(layout, line));
                return;
            }
            shown.append(layout.text().mid(line.textStart(), line.textLength()));
        }
    });
    return shown;
}

void VbLabel::paintWrapped(QPainter &painter) const
{
    const qreal bottom = contentsRect().bottom() + 1;
    layOutWrapped([&painter, bottom](const QTextLayout &layout, QPointF origin) {
        const int last = ellipsisLine(layout, origin, bottom);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            if (i != last) {
                line.draw(&painter, origin);
                continue;
            }
            // The text goes on below the label: say so where it stops.
            painter.setFont(layout.font());
            painter.drawText(
                origin + QPointF(line.x(), line.y() + line.ascent()), elidedFrom(layout, line));
            return;
        }
    });
}

QRectF VbLabel::captionBox() const
{
    // A box the window's edge cuts off shows its caption in the part that is seen.
    QRect box = contentsRect();
    if (const QWidget *parent = parentWidget())
        box &= parent->rect().translated(-pos());
    return box;
}

void VbLabel::paintOneLine(QPainter &painter) const
{
    const QString caption = text();
    if (caption.contains(QLatin1Char('\n'))) {
        painter.setFont(font());
        painter.drawText(contentsRect(), int(alignment()), caption);
        return;
    }
    // The pixels drawn into: the screen's, or those of a picture the label is rendered into.
    const QPaintDevice *device
        = painter.paintEngine() ? painter.paintEngine()->paintDevice() : painter.device();
    const qreal ratio = device->devicePixelRatioF();
    const QFont shown = fittedFont(ratio);
    const QRectF box = captionBox();
    // On the device's pixel grid, so that the ink drawn matches the ink measured.
    auto onGrid = [ratio](qreal v) { return std::round(v * ratio) / ratio; };
    QPointF baseline = naturalBaseline(shown, caption, box, alignment());
    baseline = QPointF(onGrid(baseline.x()), onGrid(baseline.y()));
    // Ink that would reach past the box (a descender, a wide letter at the edge) moves in.
    const QRectF ink = drawnInk(shown, caption, ratio).translated(baseline);
    const QPointF shift(shiftInto(ink.left(), ink.right(), box.left(), box.right(), clearance),
        shiftInto(ink.top(), ink.bottom(), box.top(), box.bottom()));
    // Whole device pixels, rounded inwards.
    auto inwards = [ratio](qreal v) {
        return (v < 0 ? std::floor(v * ratio) : std::ceil(v * ratio)) / ratio;
    };
    baseline += QPointF(inwards(shift.x()), inwards(shift.y()));
    painter.setFont(shown);
    painter.drawText(baseline, caption);
}

void VbLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept(); // a label keeps its clicks: the window below does not see them
}

void VbLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    event->accept();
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
    QLabel::mouseMoveEvent(event);
}

} // namespace tavrel
