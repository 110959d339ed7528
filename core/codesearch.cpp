// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codesearch.h"

#include "corpus/corpus.h"

namespace tavrel {

namespace {

// CRLF ends every line of the results and messages.
const QString lineBreak = QStringLiteral("\r\n");
const QString separator = QStringLiteral("--------------------");

// Lines 101..5150 as a list that is read without being built. Leaving out the end marker
// changes nothing: it is a title, so the last entry would stop there anyway.
struct SearchedCorpusLines {
    // Lines firstLine to lastLine inclusive; at() turns a 0-based index into a corpus line number
    // and loads that line anew on every call.
    qsizetype size() const { return corpus::lastLine - corpus::firstLine + 1; }
    QString at(qsizetype i) const { return corpus::loadCorpusLine(corpus::firstLine + int(i)); }
};

// An empty needle is found in every line, so it would return every code line.
template <typename Lines> QString recordsHolding(const Lines &lines, const QString &needle)
{
    QString result;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i);
        if (!corpus::isTitleLine(line) && line.contains(needle))
            result += line + lineBreak + separator + lineBreak;
    }
    return result;
}

// Code lines before the first title are never returned; lines copied under a title are visited
// again by the outer loop but skipped there as they are not titles.
template <typename Lines> QString entriesTitled(const Lines &lines, const QString &needle)
{
    QString result;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString title = lines.at(i);
        if (!corpus::isTitleLine(title) || !title.contains(needle))
            continue;
        result += title + lineBreak;
        for (qsizetype k = i + 1; k < lines.size(); ++k) {
            const QString line = lines.at(k);
            if (corpus::isTitleLine(line))
                break;
            result += line + lineBreak;
        }
    }
    return result;
}

} // namespace

// An empty needle has size 0, so it gets both messages; "abc" gets only the second.
QStringList searchMessages(const QString &needle)
{
    QStringList messages;
    if (needle.isEmpty())
        messages.append(
            QStringLiteral("搜索栏内无内容！") + lineBreak + QStringLiteral("请输入搜索内容！"));
    if (needle.size() < shortestSearchText)
        messages.append(QStringLiteral("您输入的字符数量太少，容易影响精确地搜索！") + lineBreak
            + QStringLiteral("请重新输入！字符数量请大于３个。"));
    return messages;
}

QString searchByRecord(const QStringList &lines, const QString &needle)
{
    return recordsHolding(lines, needle);
}

QString searchByTitle(const QStringList &lines, const QString &needle)
{
    return entriesTitled(lines, needle);
}

// The corpus forms run the same templates over lines loaded one at a time.
QString searchByRecord(const QString &needle)
{
    return recordsHolding(SearchedCorpusLines(), needle);
}

QString searchByTitle(const QString &needle)
{
    return entriesTitled(SearchedCorpusLines(), needle);
}

} // namespace tavrel
