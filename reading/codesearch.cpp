/*
 * Scans every corpus line from corpus::firstLine to corpus::lastLine, loading each one, and joins
 * the matches into one string. searchByRecord keeps each code line that holds the needle.
 * searchByTitle keeps each matching title together with its entry's code lines.
 */
#include "codesearch.h"

#include "corpus.h"

namespace tavrel {

namespace {
const QString lineBreak = QStringLiteral("\r\n");
const QString separator = QStringLiteral("--------------------");
} // namespace

QString searchByRecord(const QString &needle)
{
    QString result;
    for (int n = corpus::firstLine; n <= corpus::lastLine; ++n) {
        const QString line = corpus::loadCorpusLine(n);
        if (!corpus::isTitleLine(line) && line.contains(needle))
            result += line + lineBreak + separator + lineBreak;
    }
    return result;
}

QString searchByTitle(const QString &needle)
{
    QString result;
    for (int n = corpus::firstLine; n <= corpus::lastLine; ++n) {
        const QString line = corpus::loadCorpusLine(n);
        if (!corpus::isTitleLine(line) || !line.contains(needle))
            continue;
        result += line + lineBreak;
        // The inner loop copies lines until it reaches the next title line, so an entry ends where
        // the next title begins.
        for (int k = n + 1; !corpus::isTitleLine(corpus::loadCorpusLine(k)); ++k)
            result += corpus::loadCorpusLine(k) + lineBreak;
    }
    return result;
}

} // namespace tavrel
