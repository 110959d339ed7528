// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/correctnesslamps.h"

#include "kit/platform.h"
#include "kit/vbshape.h"

namespace tavrel {

namespace {

constexpr quint32 lampLit = 0x000000FF; // red
constexpr quint32 lampUnlit = 0x00FFFFFF; // white

void lightIf(VbShape *lamp, bool lit)
{
    lamp->setFillColor(vbColor(lit ? lampLit : lampUnlit));
}

} // namespace

// Comes from the same constant lightIf uses, so comparing a fill against it stays in step with the
// lamps.
QColor litLampColor()
{
    return vbColor(lampLit);
}

// Each lamp compares the match with a different value, so at most one is lit.
void showLineMatch(VbShape *wrong, VbShape *exceptSpaces, VbShape *exact, LineMatch match)
{
    lightIf(wrong, match == LineMatch::Wrong);
    lightIf(exceptSpaces, match == LineMatch::RightExceptSpaces);
    lightIf(exact, match == LineMatch::Exact);
}

} // namespace tavrel
