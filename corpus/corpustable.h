// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tavrel::corpustable {

struct RawLine {
    const char16_t *text;
    int length; // UTF-16 units
};

constexpr int firstLine = 101;
constexpr int lineCount = 5051;

// Line n of the corpus is lines[n - firstLine]; generated at build time from corpus.txt.
extern const RawLine lines[lineCount];

} // namespace tavrel::corpustable
