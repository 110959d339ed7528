#include "codesearch.h"

#include "corpus/corpus.h"

namespace tavrel {

namespace {
const QString lineBreak = QStringLiteral("\r\n");
const QString separator = QStringLiteral("--------------------");
} // namespace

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
        // The end marker is a title line, so the last entry stops there.
        for (int k = n + 1;; ++k) {
            const QString next = corpus::loadCorpusLine(k);
            if (corpus::isTitleLine(next))
                break;
            result += next + lineBreak;
        }
    }
    return result;
}

} // namespace tavrel
