// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/textsink.h"

#include <QString>
#include <functional>

// Typing the corpus out one character per tick, titles into one box and code into another.
namespace tavrel {

// Where a reader stands: the line being typed out and the 1-based position of its next
// character (1..lineLength between ticks).
struct ReadingPosition {
    int lineNumber = 0;
    QString lineText;
    int lineLength = 0;
    int charPos = 0;

    // lineText and lineLength from the corpus line lineNumber.
    void loadLine();
};

// One tick of reading. `restartLine` is asked only when the reader moves past line 5150.
void stepReading(ReadingPosition &position, TextSink &titleBox, TextSink &contentBox,
    const std::function<int()> &restartLine);

} // namespace tavrel
