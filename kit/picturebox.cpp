// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/picturebox.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavrel {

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
        // The picture is stretched to the whole box, whatever its own size or aspect ratio.
        painter.drawPixmap(rect(), m_picture);
        return;
    }
    // Until a picture is assigned: a plain dark rounded button with its caption.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x34, 0x3d, 0x4f));
    painter.setPen(QColor(0x8a, 0x96, 0xab));
    // Inset by one pixel so the antialiased outline is not clipped at the edges.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, m_captionHint);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    // Buttons pressed over this box are remembered, so a release can tell whether it ends a press
    // that began here.
    m_pressedButtons |= event->button();
    emit mouseDown(event->button(), event->modifiers(), event->position().toPoint().x(),
        event->position().toPoint().y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left release after a left press here can click; a right release or a stray left
    // release never does.
    const bool wasLeftPressed
        = (m_pressedButtons & Qt::LeftButton) && event->button() == Qt::LeftButton;
    m_pressedButtons &= ~event->button();
    // mouseUp comes before click. A left release at (-5, 3), outside the box, still sends mouseUp
    // but no click.
    emit mouseUp(event->button(), event->modifiers(), event->position().toPoint().x(),
        event->position().toPoint().y());
    if (wasLeftPressed && rect().contains(event->position().toPoint()))
        emit click();
}

} // namespace tavrel
