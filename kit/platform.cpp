// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/platform.h"

#include <QGuiApplication>
#include <QWidget>
#include <cmath>

namespace tavrel {

int twipsToPixels(int twips)
{
    return static_cast<int>(std::lround(twips / double(twipsPerPixel)));
}

int pixelsToTwips(int pixels)
{
    return pixels * twipsPerPixel;
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(
        twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

QColor vbColor(quint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QFont songFont(double points, bool bold)
{
    // Every character the Latin face lacks (all of CJK, ☆ and ★ among them) comes from 宋体.
    QFont font;
    font.setFamilies({ QString::fromLatin1(latinFace), QStringLiteral("宋体") });
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont plainSongFont(double points)
{
    // AR PL UMing's Latin is half an em wide, as in the design face; Noto Serif CJK SC's
    // own Latin is wider than Liberation Serif's.
    QFont font;
    font.setFamilies({ QStringLiteral("AR PL UMing CN"), QStringLiteral("宋体") });
    font.setPointSizeF(points);
    return font;
}

void installFontSubstitutions()
{
    // Noto Serif CJK SC first: a mainland 宋体 whose ， and 。 sit low in their cell, where
    // AR PL UMing draws them centred, the Taiwan form.
    const QStringList faces
        = { QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN"),
              QStringLiteral("WenQuanYi Zen Hei Mono"), QStringLiteral("WenQuanYi Zen Hei") };
    for (const char16_t *name : { u"宋体", u"新宋体", u"SimSun", u"NSimSun" })
        QFont::insertSubstitutions(QString::fromUtf16(name), faces);
}

bool SetWindowPos(QWidget *window, int insertAfter, int x, int y, int cx, int cy, unsigned flags)
{
    if (!window)
        return false;
    // Topmost is a lasting state; the bottom is a place in the stacking order that the next
    // click or show leaves, and taking it ends a topmost state.
    const bool topmost = insertAfter == HWND_TOPMOST;
    if (bool(window->windowFlags() & Qt::WindowStaysOnTopHint) != topmost) {
        const bool wasVisible = window->isVisible();
        window->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
        if (wasVisible)
            window->show(); // changing the flags hides a visible window
    }
    if (!(flags & SWP_NOMOVE))
        window->move(x, y);
    if (!(flags & SWP_NOSIZE))
        window->resize(cx, cy);
    if (insertAfter == HWND_BOTTOM)
        window->lower();
    return true;
}

bool runsOnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void setLeftTop(QWidget *window, int leftTwips, int topTwips)
{
    window->move(twipsToPixels(leftTwips), twipsToPixels(topTwips));
}

void setTopTwips(QWidget *window, int top)
{
    window->move(window->x(), twipsToPixels(top));
}

int topTwips(const QWidget *window)
{
    return pixelsToTwips(window->y());
}

} // namespace tavrel
