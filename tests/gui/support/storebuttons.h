// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPixmap>

namespace tavrel::test {

// The picture buttons that show a store picture while pressed: window, button, and the store's
// normal and pressed pictures.
struct StoreButton {
    const char *window, *name;
    int normal, pressed;
};

inline constexpr StoreButton storeButtons[] = {
    { "Form1", "Picture1", 1, 2 },
    { "Form1", "Picture2", 3, 4 },
    { "Form1", "Picture6", 9, 10 },
    { "Form1", "Picture4", 11, 12 },
    { "Form1", "Picture7", 7, 8 },
    { "Form5", "Picture2", 13, 14 },
    { "Form5", "Picture3", 15, 16 },
    { "Form5", "Picture4", 17, 18 },
};

// True when both show the same non-null picture.
inline bool samePicture(const QPixmap &a, const QPixmap &b)
{
    return !a.isNull() && a.toImage() == b.toImage();
}

} // namespace tavrel::test
