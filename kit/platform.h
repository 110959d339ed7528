// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

// The few platform facts the windows are written against: twips, 0x00BBGGRR colours, the
// 宋体 face and the window-stacking call.
namespace tavrel {

constexpr int twipsPerPixel = 15; // at 96 DPI; Qt scales the pixels on high-DPI screens

// Rounds to the nearest pixel, also for negative values (-100 twips is -7 px).
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);
QRect twipsRect(int left, int top, int width, int height);

// A colour written 0x00BBGGRR: blue in the high byte, red in the low byte.
QColor vbColor(quint32 bgr);

// The face for Latin characters in every text the windows show: a Times-style serif, the
// customary partner of 宋体, whose l 1 I |, 0 O o, , . and ; : differ at every size used.
inline constexpr char latinFace[] = "Liberation Serif";

// The standard Chinese serif face, bold or not, in points, with its Latin from latinFace.
QFont songFont(double points, bool bold = false);
// A Ming face with half-width Latin, for a fixed caption whose box is designed to that width.
QFont plainSongFont(double points);

// Maps 宋体 and its relatives to installed CJK faces; call once after QApplication exists.
void installFontSubstitutions();

// Window stacking in place of the Win32 call: HWND_TOPMOST keeps the window above the others;
// HWND_BOTTOM puts it below them once, ending any topmost state, and the next click raises it.
// Position and size stay as they are with SWP_NOMOVE | SWP_NOSIZE.
constexpr int HWND_TOPMOST = -1;
constexpr int HWND_BOTTOM = 1;
constexpr unsigned SWP_NOSIZE = 0x0001;
constexpr unsigned SWP_NOMOVE = 0x0002;
bool SetWindowPos(QWidget *window, int insertAfter, int x, int y, int cx, int cy, unsigned flags);

// True when the windows are Wayland surfaces: no window positions and no stay-on-top there.
bool runsOnWayland();

// Places the outer frame of a top-level window, in twips (the old Left and Top).
void setLeftTop(QWidget *window, int leftTwips, int topTwips);
void setTopTwips(QWidget *window, int topTwips);
int topTwips(const QWidget *window);

} // namespace tavrel
