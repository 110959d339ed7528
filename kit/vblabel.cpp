#include "kit/vblabel.h"

#include "kit/controllayout.h"
#include "kit/displaytext.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

namespace tavrel {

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
    QTextLayout layout(shown, font());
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

void VbLabel::paintEvent(QPaintEvent *event)
{
    if (!wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layOutWrapped(
        [&painter](const QTextLayout &layout, QPointF origin) { layout.draw(&painter, origin); });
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
