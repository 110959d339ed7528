// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tavrel {

// How far a typed line matches its question, as the three correctness lamps show it.
enum class LineMatch { Wrong, RightExceptSpaces, Exact };

// The lamps' judgement. The windows keep the copies without U+0020 spaces in variables of
// their own; an exact match wins even if those copies were left from another line.
LineMatch matchLine(const QString &question, const QString &typed, const QString &questionNoSpaces,
    const QString &typedNoSpaces);

} // namespace tavrel
