// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/readingstep.h"

namespace tavrel {

// The fast-reading window's window-level variables; they outlive the window.
struct Form5Variables {
    ReadingPosition readingPosition;
    int readingInterval = 0; // ms: 1000, 100 or 1
};

// Program-wide module: the reading sprite's place in the corpus.
struct Module1 {
    ReadingPosition spritePosition;
};

} // namespace tavrel
