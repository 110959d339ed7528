// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reading step and the code search, without widgets.
#include "core/codesearch.h"
#include "core/readingstep.h"
#include "corpus/corpus.h"

#include <QtTest>

using namespace tavrel;

namespace {

// Every line the reading step writes to the content box ends with this break, and search results
// end each line with it too, so the expected texts in the rows are built from it.
const QString crlf = QStringLiteral("\r\n");
// Closes each block of a search by record, with a line break on each side, as recordBlock builds
// it.
const QString separator = QStringLiteral("--------------------");

// Reads corpus line n again on each call, so the rows compare against the corpus instead of
// copying its text into the test.
QString line(int n)
{
    return corpus::loadCorpusLine(n);
}
// Length in UTF-16 units. This is also the number of ticks needed to type the line, since each
// tick types one unit: the "whole title" row needs exactly length(101) ticks to move from 101 to
// 102.
int length(int n)
{
    return int(line(n).size());
}

// A box that keeps its text and writes what is done to it into a log shared by both boxes:
// "T+x" appends x to the title box, "T^" moves its caret to the end, "T-" empties it.
class RecordingBox : public TextSink {
public:
    // The name is the first character of every log entry: 'T' for the title box and 'C' for the
    // content box in this test.
    RecordingBox(QChar name, QStringList &log)
        : m_name(name)
        , m_log(log)
    {
    }

    // The box's current text. Tests read it directly, and init empties it before each row.
    QString text;

    void appendText(const QString &added) override
    {
        text += added;
        m_log.append(m_name + QLatin1Char('+') + added);
    }
    void clearText() override
    {
        text.clear();
        m_log.append(m_name + QLatin1Char('-'));
    }
    void moveCaretToEnd() override { m_log.append(m_name + QLatin1Char('^')); }

private:
    QChar m_name;
    // A reference into the test's log, so both boxes append to one list and the log keeps the
    // order of title and content operations.
    QStringList &m_log;
};

// loadLine fills the line text and length for lineNumber, which readingFromALine checks. charPos
// is set after loadLine, so the row's column holds whatever loadLine does to the position.
ReadingPosition positionAt(int lineNumber, int charPos = 1)
{
    ReadingPosition position;
    position.lineNumber = lineNumber;
    position.loadLine();
    position.charPos = charPos;
    return position;
}

// Title and code lines of the entry from `title` to `lastCodeLine`, each ended by a line break.
QString entryText(int title, int lastCodeLine)
{
    QString text;
    for (int n = title; n <= lastCodeLine; ++n)
        text += line(n) + crlf;
    return text;
}

// One matching code line as searchByRecord writes it: the line, a break, the separator and a
// break.
QString recordBlock(int n)
{
    return line(n) + crlf + separator + crlf;
}

} // namespace

// All test functions share these members, and init resets them before each one, so a row sees only
// its own log, box texts and restart count.
class ReadingTest : public QObject {
    Q_OBJECT

private:
    QStringList m_log;
    RecordingBox m_title { QLatin1Char('T'), m_log };
    RecordingBox m_content { QLatin1Char('C'), m_log };
    // Counts calls to the restart callback, so tests can show that the callback runs only at the
    // wrap.
    int m_restartAsked = 0;

    // Each tick is one call to stepReading. The callback records that it was asked and always
    // answers restartLine, so a row chooses where reading continues after the last line.
    void run(ReadingPosition &position, int ticks, int restartLine)
    {
        for (int i = 0; i < ticks; ++i) {
            stepReading(position, m_title, m_content, [&] {
                ++m_restartAsked;
                return restartLine;
            });
        }
    }

private slots:
    // QtTest calls init before every test function and before each of its data rows.
    void init()
    {
        m_log.clear();
        m_title.text.clear();
        m_content.text.clear();
        m_restartAsked = 0;
    }

    void readingFromALine_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("restartLine");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("lineNumber");
        QTest::addColumn<int>("charPos");

        const int firstEntry = length(101) + length(102) + length(103) + length(104);
        // One tick from 101 types its first unit, "1", into the title box and leaves charPos at 2.
        QTest::newRow("first tick shows the title's first character")
            << 101 << 1 << 101 << QStringLiteral("1") << QString() << 101 << 2;
        QTest::newRow("whole title moves on to the first code line")
            << 101 << length(101) << 101 << line(101) << QString() << 102 << 1;
        QTest::newRow("code line goes to the content box ended by a line break")
            << 102 << length(102) << 101 << QString() << line(102) + crlf << 103 << 1;
        // Content holds the three code lines, each ended by a break, and the title box has been
        // emptied.
        QTest::newRow("reaching the next title empties the title box")
            << 101 << firstEntry << 101 << QString()
            << line(102) + crlf + line(103) + crlf + line(104) + crlf << 105 << 1;
        // Three more ticks type the first three units of title 105. Content keeps the previous
        // entry's code until that title is complete.
        QTest::newRow("next title is typed while the previous code stays")
            << 101 << firstEntry + 3 << 101 << line(105).left(3)
            << line(102) + crlf + line(103) + crlf + line(104) + crlf << 105 << 4;
        // Once all of title 105 is typed, the content box is emptied and the position moves to
        // 106.
        QTest::newRow("completed title empties the content box")
            << 101 << firstEntry + length(105) << 101 << line(105) << QString() << 106 << 1;
        QTest::newRow("start inside an entry leaves the title box alone")
            << 151 << length(151) + length(152) << 101 << QString()
            << line(151) + crlf + line(152) + crlf << 153 << 1;
        // Finishing 5150 calls the restart callback. The position goes to its answer, 3377, at
        // column 1, and the title box is left untouched.
        QTest::newRow("wrap after 5150 goes to the restart line, a title")
            << 5150 << length(5150) << 3377 << QString() << line(5150) + crlf << 3377 << 1;
        QTest::newRow("restart line is typed after the wrap")
            << 5150 << length(5150) + 1 << 101 << QStringLiteral("1") << line(5150) + crlf << 101
            << 2;
        // Answering 5150 sends reading back to the same line, so two passes leave that line twice
        // in the content box.
        QTest::newRow("restart at 5150 repeats the last line for ever")
            << 5150 << 2 * length(5150) << 5150 << QString()
            << line(5150) + crlf + line(5150) + crlf << 5150 << 1;
    }

    // Besides the expected columns, this checks that the position's text and length were loaded
    // for the line it ended on, wherever the step moved it.
    void readingFromALine()
    {
        QFETCH(int, start);
        QFETCH(int, ticks);
        QFETCH(int, restartLine);

        ReadingPosition position = positionAt(start);
        run(position, ticks, restartLine);

        QTEST(m_title.text, "title");
        QTEST(m_content.text, "content");
        QTEST(position.lineNumber, "lineNumber");
        QTEST(position.charPos, "charPos");
        QCOMPARE(position.lineText, line(position.lineNumber));
        QCOMPARE(position.lineLength, length(position.lineNumber));
    }

    // Each row gives the exact sequence of box operations that a single tick performs, in order.
    void oneTick_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("charPos");
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<int>("lineNumber");
        QTest::addColumn<int>("charPosAfter");

        QTest::newRow("title character, then the caret to the end")
            << 101 << 1 << QStringList { QStringLiteral("T+1"), QStringLiteral("T^") } << 101 << 2;
        // Finishing the title appends its last unit and moves the caret, and only then empties the
        // content box.
        QTest::newRow("last title character empties the content box")
            << 101 << length(101)
            << QStringList { QStringLiteral("T+") + line(101).right(1), QStringLiteral("T^"),
                   QStringLiteral("C-") }
            << 102 << 1;
        // A code line's last unit is followed by the break as a separate append, after the caret
        // move.
        QTest::newRow("last code character before a code line adds a line break")
            << 102 << length(102)
            << QStringList { QStringLiteral("C+)"), QStringLiteral("C^"), QStringLiteral("C+\r\n") }
            << 103 << 1;
        // When the next line is a title, the title box is emptied after the break is appended.
        QTest::newRow("last code character before a title also empties the title box")
            << 104 << length(104)
            << QStringList { QStringLiteral("C+)"), QStringLiteral("C^"), QStringLiteral("C+\r\n"),
                   QStringLiteral("T-") }
            << 105 << 1;
        QTest::newRow("position beyond the end shows nothing")
            << 102 << length(102) + 5 << QStringList { QStringLiteral("C^") } << 102
            << length(102) + 6;
    }

    void oneTick()
    {
        QFETCH(int, start);
        QFETCH(int, charPos);

        ReadingPosition position = positionAt(start, charPos);
        run(position, 1, 101);

        QTEST(m_log, "operations");
        QTEST(position.lineNumber, "lineNumber");
        QTEST(position.charPos, "charPosAfter");
    }

    // No call is expected during the first run from 101. From 5150, length - 1 ticks leave one
    // unit to type, and the final tick asks once and jumps to 101.
    void restartLineIsAskedOnlyAtTheWrap()
    {
        ReadingPosition early = positionAt(101);
        run(early, 3000, 101);
        QCOMPARE(m_restartAsked, 0);

        ReadingPosition last = positionAt(5150);
        run(last, length(5150) - 1, 101);
        QCOMPARE(m_restartAsked, 0);
        run(last, 1, 101);
        QCOMPARE(m_restartAsked, 1);
        QCOMPARE(last.lineNumber, 101);
    }

    void lineBreaksInsideALineAreTypedOneUnitAtATime()
    {
        // Line 243 is a title whose description runs over two lines.
        QVERIFY(line(243).contains(crlf));
        ReadingPosition position = positionAt(243);
        // indexOf(crlf) + 2 ticks type the text before the break plus both units of the break, so
        // the title box ends exactly in \r\n.
        run(position, line(243).indexOf(crlf) + 2, 101);
        QCOMPARE(m_title.text, line(243).left(line(243).indexOf(crlf)) + crlf);
        // The title box size equals the units typed so far, so this many ticks finish the line and
        // move the position to 244.
        run(position, length(243) - int(m_title.text.size()), 101);
        QCOMPARE(m_title.text, line(243));
        QCOMPARE(position.lineNumber, 244);
    }

    // Messages come back in order, and an empty needle gets both. Length is counted in characters,
    // with a blank or a Chinese character counting as one: three characters get the second
    // message, four get none.
    void searchMessages_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QStringList>("messages");

        const QString empty = QStringLiteral("搜索栏内无内容！\r\n请输入搜索内容！");
        const QString tooShort = QStringLiteral("您输入的字符数量太少，容易影响精确地搜索！\r\n"
                                                "请重新输入！字符数量请大于３个。");
        QTest::newRow("empty text brings both messages")
            << QString() << QStringList { empty, tooShort };
        QTest::newRow("one character") << QStringLiteral("D") << QStringList { tooShort };
        QTest::newRow("three characters are too few")
            << QStringLiteral("Dim") << QStringList { tooShort };
        QTest::newRow("three Chinese characters are too few")
            << QStringLiteral("随机数") << QStringList { tooShort };
        QTest::newRow("four characters search") << QStringLiteral("Dim ") << QStringList {};
        QTest::newRow("four blanks search") << QStringLiteral("    ") << QStringList {};
        QTest::newRow("four Chinese characters search")
            << QStringLiteral("随机数并") << QStringList {};
    }

    void searchMessages()
    {
        QFETCH(QString, needle);
        QTEST(tavrel::searchMessages(needle), "messages");
    }

    // Small made-up corpora with the expected text written out, so that the rows hold even
    // where the corpus changes.
    void searchByRecordInLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QString>("result");

        // The rows treat "1.Draw a circle" and "2.Dim Is Declared" as titles and the other lines
        // as code.
        const QStringList entries = { QStringLiteral("1.Draw a circle"),
            QStringLiteral("Dim pen As New Pen(Color.Red, 1)"), QStringLiteral("dim n As Integer"),
            QStringLiteral("2.Dim Is Declared"), QStringLiteral("Dim a, Dim b"),
            QStringLiteral("n = 1 ' Dim") };
        // "Dim " matches "Dim pen…" and "Dim a, Dim b", each once even though the latter holds it
        // twice. "n = 1 ' Dim" lacks the trailing blank, and the title is skipped.
        QTest::newRow("matching code lines in order, each closed by the separator")
            << entries << QStringLiteral("Dim ")
            << QStringLiteral("Dim pen As New Pen(Color.Red, 1)\r\n--------------------\r\n"
                              "Dim a, Dim b\r\n--------------------\r\n");
        QTest::newRow("case counts")
            << entries << QStringLiteral("dim ")
            << QStringLiteral("dim n As Integer\r\n--------------------\r\n");
        QTest::newRow("the blank counts") << entries << QStringLiteral("Dimpen") << QString();
        QTest::newRow("titles are not searched")
            << entries << QStringLiteral("Is Declared") << QString();
        // A code line with no title before it is still searched.
        QTest::newRow("code before the first title is searched")
            << QStringList { QStringLiteral("Option Strict On"), QStringLiteral("1.Title") }
            << QStringLiteral("Strict")
            << QStringLiteral("Option Strict On\r\n--------------------\r\n");
        // One list element with an inner break counts as one line and is written out whole.
        QTest::newRow("a line break inside a line stays")
            << QStringList { QStringLiteral("a = 1\r\nb = 2") } << QStringLiteral("b = 2")
            << QStringLiteral("a = 1\r\nb = 2\r\n--------------------\r\n");
        QTest::newRow("no lines") << QStringList() << QStringLiteral("Dim ") << QString();
    }

    void searchByRecordInLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, needle);
        QTEST(tavrel::searchByRecord(lines, needle), "result");
    }

    void searchByTitleInLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QString>("result");

        // The list opens with a code line before any title, and entry 2 has no code lines before
        // title 3.
        const QStringList entries = { QStringLiteral("Option Strict On"),
            QStringLiteral("1.Draw a circle"), QStringLiteral("Dim pen As Pen"),
            QStringLiteral("g.DrawEllipse(pen, r)"), QStringLiteral("2.Empty entry"),
            QStringLiteral("3.Draw a line"), QStringLiteral("g.DrawLine(pen, a, b)") };
        QTest::newRow("title and code lines up to the next title")
            << entries << QStringLiteral("a circle")
            << QStringLiteral("1.Draw a circle\r\nDim pen As Pen\r\ng.DrawEllipse(pen, r)\r\n");
        // ".Draw" matches titles 1 and 3. Their entries are joined directly, and entry 2 is left
        // out.
        QTest::newRow("entries one after another without separator")
            << entries << QStringLiteral(".Draw")
            << QStringLiteral("1.Draw a circle\r\nDim pen As Pen\r\ng.DrawEllipse(pen, r)\r\n"
                              "3.Draw a line\r\ng.DrawLine(pen, a, b)\r\n");
        QTest::newRow("entry without code lines")
            << entries << QStringLiteral("Empty") << QStringLiteral("2.Empty entry\r\n");
        QTest::newRow("last entry runs to the end of the lines")
            << entries << QStringLiteral("a line")
            << QStringLiteral("3.Draw a line\r\ng.DrawLine(pen, a, b)\r\n");
        QTest::newRow("code lines are not matched")
            << entries << QStringLiteral("DrawLine") << QString();
        QTest::newRow("code before the first title belongs to no entry")
            << entries << QStringLiteral("Strict") << QString();
        QTest::newRow("case counts") << entries << QStringLiteral("draw a") << QString();
        QTest::newRow("no lines") << QStringList() << QStringLiteral("Draw") << QString();
    }

    void searchByTitleInLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, needle);
        QTEST(tavrel::searchByTitle(lines, needle), "result");
    }

    // These rows search the real corpus; recordBlock builds each expected block.
    void searchByRecord_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QString>("result");

        QTest::newRow("lower-case dim finds only line 102")
            << QStringLiteral("dim ") << recordBlock(102);
        QTest::newRow("the blank is part of the text")
            << QStringLiteral("dim pen") << recordBlock(102);
        // The blank in "dim pen" must match too, so "dimpen" finds nothing.
        QTest::newRow("without the blank nothing matches") << QStringLiteral("dimpen") << QString();
        QTest::newRow("a whole code line")
            << QStringLiteral("Dim rnd As New Random()") << recordBlock(151);
        QTest::newRow("text found only in titles") << QStringLiteral("Random产生") << QString();
        QTest::newRow("text found nowhere") << QStringLiteral("qqqqzzzz") << QString();
        QTest::newRow("last line is searched")
            << QStringLiteral("Printing.PrintRange") << recordBlock(5150);
    }

    void searchByRecord()
    {
        QFETCH(QString, needle);
        QTEST(tavrel::searchByRecord(needle), "result");
    }

    void searchByRecordIsCaseSensitive()
    {
        const QString upper = tavrel::searchByRecord(QStringLiteral("Dim "));
        QVERIFY(upper.startsWith(recordBlock(142))); // the first code line holding "Dim "
        QVERIFY(!upper.contains(line(102)));
        // Splitting on the framed separator gives one block per match. SkipEmptyParts drops the
        // empty piece after the final separator.
        const QStringList blocks = upper.split(crlf + separator + crlf, Qt::SkipEmptyParts);
        QVERIFY(blocks.size() > 100);
        for (const QString &block : blocks) {
            QVERIFY2(block.contains(QStringLiteral("Dim ")), qPrintable(block));
            // No block may be a title line, judged by corpus::isTitleLine.
            QVERIFY2(!corpus::isTitleLine(block), qPrintable(block));
        }
    }

    void searchByTitle_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QString>("result");

        // The matching entries 150 to 158 and 3032 to 3043 come out one after the other.
        QTest::newRow("entries one after another without separator")
            << QStringLiteral("Random产生") << entryText(150, 158) + entryText(3032, 3043);
        QTest::newRow("last entry stops at the end marker")
            << QStringLiteral("指定要打印的文档部分") << entryText(5149, 5150);
        QTest::newRow("titles with the same number are both found")
            << QStringLiteral("566.类：表示") << entryText(4105, 4108);
        QTest::newRow("code lines are not matched")
            << QStringLiteral("Dim rnd As New Random()") << QString();
        QTest::newRow("end marker is never searched") << QStringLiteral("1090.") << QString();
    }

    void searchByTitle()
    {
        QFETCH(QString, needle);
        QTEST(tavrel::searchByTitle(needle), "result");
    }
};

QTEST_GUILESS_MAIN(ReadingTest)
#include "tst_reading.moc"
