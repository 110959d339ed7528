/*
 * Turns SVG drawings from the resource folder :/assets into pixmaps that are sized in logical
 * pixels and rendered at the primary screen's pixel ratio. When a drawing cannot be loaded, a
 * labelled placeholder takes its place. The application icon, the hand pointer picture and the
 * hand cursor are all built from artwork().
 */
#include "artwork.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

namespace tavrel {

namespace {

qreal screenPixelRatio()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen the ratio is 1.0, and ratios below 1 are raised to 1, so a pixmap
    // never has fewer pixels than its logical size.
    return screen ? qMax<qreal>(1.0, screen->devicePixelRatio()) : 1.0;
}

QPixmap placeholder(const QString &name, QSize size, qreal ratio)
{
    // The pixmap is allocated in device pixels, so 32 x 32 at ratio 1.5 gives 48 x 48. The ratio
    // set next makes it paint as 32 x 32 logical pixels.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(QColor(0xe8, 0xee, 0xf4));
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x60, 0x70, 0x80));
    // The rectangle is shrunk by one pixel so that its right and bottom edges land inside the
    // pixmap.
    painter.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, name);
    return pixmap;
}

} // namespace

QPixmap artwork(const QString &name, QSize size)
{
    const qreal ratio = screenPixelRatio();
    const QString source = QStringLiteral(":/assets/%1.svg").arg(name);
    QSvgRenderer renderer(source);
    if (!renderer.isValid()) {
        // Said out loud so that a lost or broken drawing fails the picture tests.
        qWarning("artwork: %s is missing or not a valid SVG; a placeholder stands in",
            qUtf8Printable(source));
        return placeholder(name, size, ratio);
    }
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The target rectangle is the logical size; the pixmap's ratio scales it up to the full
    // device-pixel size.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon applicationIcon()
{
    QIcon icon;
    // Each size renders the drawing again, and QIcon picks the closest size wherever the icon is
    // shown.
    for (int side : { 16, 32, 48, 64, 128, 256 })
        icon.addPixmap(artwork(QStringLiteral("icon"), QSize(side, side)));
    return icon;
}

QPixmap handPointerPicture()
{
    return artwork(QStringLiteral("hand_pointer"), QSize(32, 32));
}

QCursor handCursor(const QPixmap &picture)
{
    // A null picture falls back to the platform's pointing-hand cursor.
    if (picture.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(picture, 11, 1); // the tip of the raised index finger
}

} // namespace tavrel
