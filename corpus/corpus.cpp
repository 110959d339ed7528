// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "corpus.h"

#include "corpus/corpustable.h"

namespace tavrel::corpus {

static_assert(corpustable::firstLine == firstLine);
static_assert(corpustable::firstLine + corpustable::lineCount - 1 == endMarkerLine);

QString loadCorpusLine(int n)
{
    if (!isLineNumber(n)) {
        // A caller that steps outside the corpus is at fault; say so also where assertions
        // are compiled out, so that a test sees it.
        qWarning("loadCorpusLine: line %d is outside 101..5151", n);
        Q_ASSERT_X(false, "loadCorpusLine", "line number outside 101..5151");
        return QString();
    }
    const corpustable::RawLine &line = corpustable::lines[n - firstLine];
    return QString::fromRawData(reinterpret_cast<const QChar *>(line.text), line.length);
}

bool isTitleLine(const QString &text)
{
    return !text.isEmpty() && text.at(0) >= QLatin1Char('1') && text.at(0) <= QLatin1Char('9');
}

QStringList titles()
{
    QStringList result;
    result.reserve(titleCount);
    for (int n = firstLine; n <= lastLine; ++n) {
        const QString line = loadCorpusLine(n);
        if (isTitleLine(line))
            result.append(line);
    }
    return result;
}

int titleLookup(const QString &text)
{
    int found = 0;
    for (int n = firstLine; n <= lastLine; ++n) {
        if (loadCorpusLine(n) == text)
            found = n;
    }
    return found;
}

int entryLength(int titleLine)
{
    int count = 0;
    for (int n = titleLine + 1; n <= endMarkerLine && !isTitleLine(loadCorpusLine(n)); ++n)
        ++count;
    return count;
}

} // namespace tavrel::corpus
