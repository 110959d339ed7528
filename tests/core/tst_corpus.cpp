// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built-in corpus: its layout, the fixed rows the windows rely on, and the access rules.
#include "corpus/corpus.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace tavrel;
using namespace tavrel::corpus;

// Each slot checks one property of the built-in corpus: fixed rows at known line numbers, the
// layout of the example part from firstLine to the first namespace line, the title and name pairs
// up to 5150, where line breaks may appear, and how titleLookup and entryLength answer.
class CorpusTest : public QObject {
    Q_OBJECT

private:
    // Collects in ascending order the line numbers from from to to, both ends included, whose text
    // isTitleLine accepts. The list is empty when from is greater than to.
    static QList<int> titleLines(int from, int to)
    {
        QList<int> lines;
        for (int n = from; n <= to; ++n) {
            if (isTitleLine(loadCorpusLine(n)))
                lines.append(n);
        }
        return lines;
    }

    // Takes the text before the first dot and converts it with toInt, so "12.abc" gives 12. Text
    // with no dot is taken whole, and toInt gives 0 when that part is not a plain integer.
    static int titleNumber(const QString &title)
    {
        return title.section(QLatin1Char('.'), 0, 0).toInt();
    }

private slots:
    // Pins rows by their number: the first title and question, the start of the namespace part,
    // the last title and code line, the end marker at 5151, and some code lines that are compared
    // exactly.
    void fixedRows_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("101 first title")
            << 101 << QStringLiteral("1.在窗体上画一个圆,在form1_load中加入");
        QTest::newRow("102 first question")
            << 102 << QStringLiteral("dim pen as new drawing.pen(system.drawing.color.red,1)");
        QTest::newRow("3377 first namespace")
            << 3377 << QStringLiteral("201.命名空间：包含支持用 C# 语言进行编译和代码生成的类。");
        QTest::newRow("3378") << 3378 << QStringLiteral("Microsoft.CSharp");
        QTest::newRow("5149 last title")
            << 5149 << QStringLiteral("1089.枚举：指定要打印的文档部分。");
        QTest::newRow("5150 last code line")
            << 5150 << QStringLiteral("System.Drawing.Printing.PrintRange");
        QTest::newRow("5151 end marker") << 5151 << QStringLiteral("1090.");
        QTest::newRow("122 End If") << 122 << QStringLiteral("End If");
        QTest::newRow("123 End If") << 123 << QStringLiteral("End If");
        QTest::newRow("2723 End Sub") << 2723 << QStringLiteral("End Sub");
    }

    // The comparison is exact, so case and every space must match.
    void fixedRows()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        QCOMPARE(loadCorpusLine(line), text);
    }

    void firstEntries()
    {
        QCOMPARE(loadCorpusLine(103).toLower(),
            QStringLiteral("me.creategraphics.drawellipse(pen,0,0, 100, 100)"));
        QCOMPARE(entryLength(101), 3);
        QVERIFY(isTitleLine(loadCorpusLine(105)));
        QVERIFY(!isTitleLine(loadCorpusLine(106)));
        QVERIFY(isTitleLine(loadCorpusLine(150)));

        // The entry must start before the End If rows at 122 and 123, and its code lines must
        // reach at least 123.
        const int exitEntry = titleLookup(QStringLiteral("3.卸载窗体后执行代码"));
        QVERIFY(exitEntry > 0 && exitEntry < 122);
        QVERIFY(exitEntry + entryLength(exitEntry) >= 123);

        // This entry has a single code line, which sits directly after its title.
        const int sizeEntry = titleLookup(QStringLiteral("6.在运行时更改窗体的 Size 属性"));
        QVERIFY(sizeEntry > 0);
        QCOMPARE(entryLength(sizeEntry), 1);
        QCOMPARE(loadCorpusLine(sizeEntry + 1),
            QStringLiteral("Me.Size = New System.Drawing.Size(640,480)"));
    }

    void requiredCodeLines()
    {
        // The two contains checks are case-sensitive, so both spellings must occur somewhere.
        // Title lines are skipped, so a title holding these words does not count.
        bool upperDim = false, lowerDim = false, dataTable = false;
        for (int n = firstLine; n <= lastLine; ++n) {
            const QString line = loadCorpusLine(n);
            if (isTitleLine(line))
                continue;
            upperDim |= line.contains(QStringLiteral("Dim "));
            lowerDim |= line.contains(QStringLiteral("dim "));
            // The whole line, once lowered, must equal the text; a longer line that merely
            // contains it does not count.
            dataTable |= line.toLower() == QStringLiteral("dim t as datatable");
        }
        QVERIFY(upperDim);
        QVERIFY(lowerDim);
        QVERIFY(dataTable);
    }

    // The seven promises every window relies on.
    void everyLineKeepsTheRules()
    {
        // Titles seen so far are kept in a set, so a title that appears again anywhere fails at
        // its second occurrence.
        QSet<QString> titles;
        int longest = 0;
        // The walk goes on to endMarkerLine, so the end marker itself must also be non-empty and
        // free of tabs.
        for (int n = firstLine; n <= endMarkerLine; ++n) {
            const QString line = loadCorpusLine(n);
            QVERIFY2(!line.isEmpty(), qPrintable(QString::number(n)));
            QVERIFY2(!line.contains(QLatin1Char('\t')), qPrintable(QString::number(n)));
            QVERIFY2(line.size() <= 32767, qPrintable(QString::number(n)));
            longest = qMax(longest, int(line.size()));
            if (isTitleLine(line)) {
                QVERIFY2(!titles.contains(line),
                    qPrintable(QStringLiteral("duplicate title at %1").arg(n)));
                titles.insert(line);
                // The end marker has no following line to check. Every other title must be
                // followed by a code line, so no entry is empty.
                if (n < endMarkerLine)
                    QVERIFY2(!isTitleLine(loadCorpusLine(n + 1)),
                        qPrintable(QStringLiteral("empty entry at %1").arg(n)));
            } else {
                // Only code lines are barred from line breaks and held to 146 characters; titles
                // may carry breaks and may be longer.
                QVERIFY2(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')),
                    qPrintable(QStringLiteral("line break in code line %1").arg(n)));
                QVERIFY2(
                    line.size() <= 146, qPrintable(QStringLiteral("code line %1 too long").arg(n)));
            }
        }
        // Code lines stop at 146 characters, so the longest line of 401 characters must be a
        // title.
        QCOMPARE(longest, 401);
        QVERIFY(isTitleLine(loadCorpusLine(101)));
        QVERIFY(isTitleLine(loadCorpusLine(3377)));
        QVERIFY(isTitleLine(loadCorpusLine(5151)));
    }

    void codeExampleLayout()
    {
        // These are the titles of the example part, which lies before the first namespace title at
        // 3377.
        const QList<int> titles = titleLines(101, 3376);
        QCOMPARE(titles.size(), 212);
        // Hopping from entry to entry by length alone must land exactly on the first namespace.
        int entries = 0, codeLines = 0, title = firstLine;
        // Each hop goes from a title past its code lines to the next title: 101 + 3 + 1 = 105. A
        // single wrong length would make the hops miss firstNamespaceLine or change the counts.
        while (title < firstNamespaceLine) {
            ++entries;
            codeLines += entryLength(title);
            title += entryLength(title) + 1;
        }
        // 212 titles and 3064 code lines together fill 3377 − 101 = 3276 lines, with none left
        // over.
        QCOMPARE(title, firstNamespaceLine);
        QCOMPARE(entries, 212);
        QCOMPARE(codeLines, 3064);
        QSet<int> numbers;
        int previous = 0, mostLines = 0;
        // Title numbers never go down and stay within 1 to 200. With 200 distinct numbers among
        // 212 titles, twelve titles repeat a number already used.
        for (int i = 0; i < titles.size(); ++i) {
            const int number = titleNumber(loadCorpusLine(titles[i]));
            QVERIFY(number >= previous && number >= 1 && number <= 200);
            previous = number;
            numbers.insert(number);
            // The last example entry runs up to the first namespace line at 3377. Each entryLength
            // must equal the gap to the next title, minus the title line itself.
            const int next = i + 1 < titles.size() ? titles[i + 1] : 3377;
            QCOMPARE(entryLength(titles[i]), next - titles[i] - 1);
            mostLines = qMax(mostLines, next - titles[i] - 1);
        }
        QCOMPARE(numbers.size(), 200);
        QCOMPARE(mostLines, 154);
    }

    void namespaceLayout()
    {
        // A title here is a number, a dot, one of six kind words, a full-width colon, and a
        // non-empty rest with no line break.
        static const QRegularExpression title(
            QStringLiteral("^(\\d+)\\.(命名空间|类|结构|接口|委托|枚举)：[^\\r\\n]+$"));
        // The name must be dotted ASCII identifiers, such as System.Drawing.Printing.PrintRange.
        static const QRegularExpression dotNetName(
            QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)*$"));
        QString currentNamespace, previousMember, previousNamespace;
        // previousNumber starts at 200, the highest example number, so the first title here must
        // be numbered above it.
        int repeats566 = 0, previousNumber = 200;
        // From 3377 on, titles and names alternate, so the loop steps by two and reads each name
        // at n + 1.
        for (int n = 3377; n <= 5150; n += 2) {
            const QRegularExpressionMatch match = title.match(loadCorpusLine(n));
            QVERIFY2(match.hasMatch(), qPrintable(QString::number(n)));
            const int number = match.captured(1).toInt();
            // Numbers rise strictly, except that 566 may appear again; repeats566 counts each
            // appearance, including the first.
            QVERIFY(number > previousNumber || number == 566);
            repeats566 += number == 566 ? 1 : 0;
            previousNumber = number;
            const QString name = loadCorpusLine(n + 1);
            QVERIFY2(dotNetName.match(name).hasMatch(), qPrintable(name));
            // Namespaces must rise in case-insensitive order across the part. Each member must
            // start with its namespace plus a dot and rise within it. Clearing previousMember lets
            // the first member of a namespace start the order afresh.
            if (match.captured(2) == QStringLiteral("命名空间")) {
                QVERIFY(name.compare(previousNamespace, Qt::CaseInsensitive) > 0);
                previousNamespace = currentNamespace = name;
                previousMember.clear();
            } else {
                QVERIFY2(name.startsWith(currentNamespace + QLatin1Char('.')), qPrintable(name));
                QVERIFY2(name.compare(previousMember, Qt::CaseInsensitive) > 0, qPrintable(name));
                previousMember = name;
            }
        }
        QCOMPARE(previousNumber, 1089);
        QCOMPARE(repeats566, 2);
        // (5150 − 3377 + 1) / 2 = 887 pairs, and 887 titles are found, so no name line passes
        // isTitleLine.
        QCOMPARE(titleLines(3377, 5150).size(), 887);
    }

    void lineBreaksOnlyInTitles()
    {
        QList<int> withBreaks;
        int loneLineFeeds = 0;
        for (int n = firstLine; n <= endMarkerLine; ++n) {
            const QString line = loadCorpusLine(n);
            // Only lines with a full CR LF pair are collected here.
            if (line.contains(QStringLiteral("\r\n")))
                withBreaks.append(n);
            // Every CR LF is removed from a copy before counting, so only lone line feeds are
            // counted: "a\r\nb\nc" adds 1.
            loneLineFeeds += QString(line).remove(QStringLiteral("\r\n")).count(QLatin1Char('\n'));
        }
        QCOMPARE(withBreaks.size(), 19);
        QVERIFY(withBreaks.contains(723));
        for (int n : withBreaks)
            QVERIFY(isTitleLine(loadCorpusLine(n)));
        QCOMPARE(loneLineFeeds, 1);
        QVERIFY(QString(loadCorpusLine(723))
                    .remove(QStringLiteral("\r\n"))
                    .contains(QLatin1Char('\n')));
    }

    void titleLists()
    {
        const QList<int> titles = titleLines(firstLine, lastLine);
        QCOMPARE(titles.size(), titleCount);
        // 5151 is a title, yet the last title up to lastLine is 5149, so this range stops short of
        // the end marker.
        QCOMPARE(titles.first(), 101);
        QCOMPARE(titles.last(), 5149);
    }

    void titleTest_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("title");
        // The rows expect only the first character to decide: an ASCII 1 to 9 makes a title
        // whatever follows. Empty text, 0, a leading space or sign, a letter, or a full-width
        // digit do not.
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("digit 1") << QStringLiteral("1.") << true;
        QTest::newRow("digit 9 then anything") << QStringLiteral("9xyz") << true;
        QTest::newRow("digit 0") << QStringLiteral("0.5") << false;
        QTest::newRow("space then digit") << QStringLiteral(" 1.") << false;
        QTest::newRow("letter") << QStringLiteral("Dim") << false;
        QTest::newRow("full-width digit") << QStringLiteral("１.") << false;
        QTest::newRow("sign") << QStringLiteral("-1") << false;
    }

    void titleTest()
    {
        QFETCH(QString, text);
        QFETCH(bool, title);
        QCOMPARE(corpus::isTitleLine(text), title);
    }

    void titleLookupAndEntryLength()
    {
        // titleLookup returns the line of an exact match and 0 when there is none, so 0 means not
        // found.
        QCOMPARE(titleLookup(loadCorpusLine(5149)), 5149);
        QCOMPARE(entryLength(5149), 1); // the end marker stops the count
        QCOMPARE(titleLookup(loadCorpusLine(101)), 101);
        QCOMPARE(titleLookup(QStringLiteral("no such line")), 0);
        QCOMPARE(titleLookup(QStringLiteral("1090.")), 0); // the end marker is never searched
        QCOMPARE(titleLookup(loadCorpusLine(101).toUpper()), 0); // exact comparison
    }

    // titleLookup matches code lines as well as titles. End If occurs at 122, 123 and later, and
    // the lookup must give the highest of them.
    void lastMatchWins()
    {
        // Code lines repeat; the lookup reports the last of them.
        int last = 0;
        for (int n = firstLine; n <= lastLine; ++n) {
            if (loadCorpusLine(n) == QStringLiteral("End If"))
                last = n;
        }
        // A value above 123 proves there is a later repeat beyond the two fixed rows.
        QVERIFY(last > 123);
        QCOMPARE(titleLookup(QStringLiteral("End If")), last);
    }

    // Comparing constData pointers shows that two calls share storage, which equal text alone
    // would not show.
    void lineTextPointsIntoTheTable()
    {
        // No copy: every call hands out the same built-in text.
        QCOMPARE(loadCorpusLine(102).constData(), loadCorpusLine(102).constData());
    }
};

// Generates a main that runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(CorpusTest)
#include "tst_corpus.moc"
