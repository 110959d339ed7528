// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/vbshape.h"

#include <QPainter>

namespace tavrel {

VbShape::VbShape(Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    // Clicks pass through the shape to whatever widget lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void VbShape::setFillColor(const QColor &color)
{
    // Only a real change repaints and emits fillColorChanged, so setting the same colour again
    // does neither.
    if (m_fill != color) {
        m_fill = color;
        update();
        emit fillColorChanged();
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
    // A half-pixel inset keeps the one-pixel pen, centred on the outline, inside the widget: a
    // 20x10 widget is stroked from (0.5, 0.5) to (19.5, 9.5).
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_kind == Kind::Circle) {
        // The circle takes the shorter side and is centred: a 40x20 widget gives a 39x19 box and a
        // diameter of 19.
        const qreal d = qMin(box.width(), box.height());
        painter.drawEllipse(QRectF(box.center().x() - d / 2, box.center().y() - d / 2, d, d));
    } else {
        painter.drawRect(box);
    }
}

} // namespace tavrel
