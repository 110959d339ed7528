#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's drawings, kept as SVG sources in assets/ and rendered at the screen's pixel
// ratio so that they stay sharp on high-DPI screens.
namespace tavrel {

// assets/<name>.svg at `size` logical pixels; a plain placeholder and a warning when the
// drawing is missing or invalid.
QPixmap artwork(const QString &name, QSize size);

QIcon applicationIcon();

// The hand pointer: a 32 x 32 hand with the index finger raised; hot spot at the fingertip.
QPixmap handPointerPicture();
QCursor handCursor(const QPixmap &picture);

} // namespace tavrel
