// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// Which typed characters differ from the question, for drawing them as wrong while typing.
namespace tavrel {

// A run of UTF-16 units, 0-based.
struct TextSpan {
    int start = 0;
    int length = 0;
    friend bool operator==(const TextSpan &a, const TextSpan &b)
    {
        return a.start == b.start && a.length == b.length;
    }
    friend bool operator!=(const TextSpan &a, const TextSpan &b) { return !(a == b); }
};

// The runs of `typed` that differ from `question` at their position, and every character past
// the question's end. With `ignoreSpaces` both texts are compared without their U+0020, as
// Enter compares them then, and a typed space is never wrong. A surrogate pair is wrong or
// right as a whole. Runs are in order and never touch one another.
QList<TextSpan> wrongSpans(const QString &question, const QString &typed, bool ignoreSpaces);

} // namespace tavrel
