// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/linematch.h"

namespace tavrel {

// "a b" against a typed "ab" differ, but their copies without spaces are both "ab", giving
// RightExceptSpaces.
LineMatch matchLine(const QString &question, const QString &typed, const QString &questionNoSpaces,
    const QString &typedNoSpaces)
{
    if (typed == question)
        return LineMatch::Exact;
    if (typedNoSpaces == questionNoSpaces)
        return LineMatch::RightExceptSpaces;
    return LineMatch::Wrong;
}

} // namespace tavrel
