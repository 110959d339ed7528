// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's drawings: SVG sources in assets/, rendered at build time (tools/artgen.cpp) at
// the sizes the windows use, at 1x and 2x, so that they stay sharp on high-DPI screens.
namespace tavrel {

// A rendered picture as built into the program: this header, then its rows, 4 bytes a pixel.
struct PictureHeader {
    quint32 magic; // "TVPX"
    quint32 width, height;
    quint32 format; // QImage::Format_RGB32 or QImage::Format_ARGB32_Premultiplied
};
constexpr quint32 pictureMagic = 0x58505654;

// assets/<name>.svg at `size` logical pixels, at the screen's pixel ratio; a plain placeholder
// and a warning when the build has no picture of that drawing at that size.
QPixmap artwork(const QString &name, QSize size);

QIcon applicationIcon();

// The hand pointer: a 32 x 32 hand with the index finger raised; hot spot at the fingertip.
QPixmap handPointerPicture();
QCursor handCursor(const QPixmap &picture);

} // namespace tavrel
