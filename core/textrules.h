// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Text rules shared by the typing windows.
namespace tavrel {

// ASCII A-Z become a-z; every other character stays as it is.
QString lowerAscii(const QString &text);

// Removes every U+0020 and nothing else (tabs and full-width spaces stay).
QString withoutSpaces(const QString &text);

// Characters per minute as "000.0": at least three digits before the point, one after.
QString speedText(double charsPerMinute);

// `c` repeated `count` times; empty when `count` is 0 or less.
QString repeated(QChar c, int count);

} // namespace tavrel
