// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The built-in corpus: 5051 read-only lines numbered 101..5151. A line that begins with a
// digit 1-9 is a title line; the title and the code lines up to the next title form an entry.
namespace tavrel::corpus {

constexpr int firstLine = 101; // title of the first code example; start of the "VB.NET" set
constexpr int firstNamespaceLine = 3377; // start of the "命名空间与类" set
constexpr int lastLine = 5150; // last line any scan, list or practice visits
constexpr int endMarkerLine = 5151; // "1090.", closes the last entry
constexpr int freeStartCount = 5049; // start positions offered by free practice
constexpr int titleCount = 1099; // title lines in 101..5150

constexpr bool isLineNumber(int n)
{
    return n >= firstLine && n <= endMarkerLine;
}

// Text of line n; constant time and no copy. A number outside 101..5151 is a programming
// error: it asserts in debug builds and gives an empty text in release builds.
QString loadCorpusLine(int n);

bool isTitleLine(const QString &text);

// Every title line in 101..5150, in corpus order: the title lists of the windows.
QStringList titles();

// Number of the last line in 101..5150 whose text equals `text` exactly; 0 when none does.
int titleLookup(const QString &text);

// Code lines of the entry whose title is line `titleLine`; the end marker closes the last one.
int entryLength(int titleLine);

// Line number minus 101, as the practice window shows it.
constexpr int displayedLineNumber(int n)
{
    return n - firstLine;
}

} // namespace tavrel::corpus
