// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QScreen>
#include <cstring>

namespace tavrel {

namespace {

qreal screenPixelRatio()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qMax<qreal>(1.0, screen->devicePixelRatio()) : 1.0;
}

QPixmap placeholder(const QString &name, QSize size, qreal ratio)
{
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(QColor(0xe8, 0xee, 0xf4));
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x60, 0x70, 0x80));
    painter.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, name);
    return pixmap;
}

// The picture in the resource, or a null image when there is none or it is damaged. The image
// keeps the unpacked bytes: no copy of the pixels is made.
QImage loadPicture(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return QImage();
    auto *bytes = new QByteArray(resource.uncompressedData());
    PictureHeader header {};
    if (bytes->size() >= qsizetype(sizeof header))
        std::memcpy(&header, bytes->constData(), sizeof header);
    const auto format = QImage::Format(header.format);
    const qsizetype rowBytes = qsizetype(header.width) * 4;
    if (header.magic != pictureMagic
        || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        || bytes->size() != qsizetype(sizeof header) + rowBytes * header.height) {
        delete bytes;
        return QImage();
    }
    return QImage(
        reinterpret_cast<uchar *>(bytes->data()) + sizeof header, int(header.width),
        int(header.height), rowBytes, format,
        [](void *held) { delete static_cast<QByteArray *>(held); }, bytes);
}

} // namespace

QPixmap artwork(const QString &name, QSize size)
{
    const qreal ratio = screenPixelRatio();
    // The 2x picture serves every ratio above 1, scaled smoothly where the ratio is not 2.
    const QString source = QStringLiteral(":/artwork/%1_%2x%3%4.pixels")
                               .arg(name)
                               .arg(size.width())
                               .arg(size.height())
                               .arg(ratio > 1 ? QStringLiteral("@2x") : QString());
    QImage image = loadPicture(source);
    if (image.isNull()) {
        // Said out loud so that a lost drawing fails the picture tests.
        qWarning("artwork: %s is missing; a placeholder stands in", qUtf8Printable(source));
        return placeholder(name, size, ratio);
    }
    const QSize pixels = size * ratio;
    if (image.size() != pixels)
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
}

QIcon applicationIcon()
{
    QIcon icon;
    for (int side : { 16, 32, 48, 64 })
        icon.addPixmap(artwork(QStringLiteral("icon"), QSize(side, side)));
    return icon;
}

QPixmap handPointerPicture()
{
    return artwork(QStringLiteral("hand_pointer"), QSize(32, 32));
}

QCursor handCursor(const QPixmap &picture)
{
    if (picture.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(picture, 11, 1); // the tip of the raised index finger
}

} // namespace tavrel
