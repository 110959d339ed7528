// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/linematch.h"

#include <QColor>

namespace tavrel {

class VbShape;

// The three correctness lamps, left to right: wrong, right except spaces, exact. The one for
// the match is lit red, the other two are white.
// A lit lamp's fill: red. An unlit one is white.
QColor litLampColor();

void showLineMatch(VbShape *wrong, VbShape *exceptSpaces, VbShape *exact, LineMatch match);

} // namespace tavrel
