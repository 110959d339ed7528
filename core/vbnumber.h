// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// How numbers travel through the windows: counters live as label texts and are read back
// with the leading-number conversion, then written back as plain decimal text.
namespace tavrel {

// The decimal number at the start of `text`: optional sign, digits, optional fraction and
// exponent (E or D), or &H / &O followed by hexadecimal or octal digits. Blanks, tabs and
// line feeds are skipped anywhere in the number; reading stops at the first character that
// cannot continue it. Text that does not begin with a number reads as 0.
double leadingNumber(const QString &text);

// The same reading, empty when `text` does not begin with a number (so "0" and "" differ).
std::optional<double> numberAtStart(const QString &text);

// Nearest 32-bit integer, halves to the even neighbour; empty when the value does not fit.
std::optional<int> roundToInt32(double value);

// Plain decimal text: "12", "-3", "0.5"; -0 is written as "0".
QString numberText(double value);

} // namespace tavrel
