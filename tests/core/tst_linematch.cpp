// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/linematch.h"
#include "core/textrules.h"

#include <QtTest>

using namespace tavrel;

// Registers LineMatch with the meta-type system, so a QTest data column can carry it.
Q_DECLARE_METATYPE(tavrel::LineMatch)

class LineMatchTest : public QObject {
    Q_OBJECT

private slots:
    // The rows expect case and every character to count. Only ordinary spaces may differ, which
    // gives RightExceptSpaces. A tab, U+3000 or a change of case is a real difference and gives
    // Wrong.
    void matchLine_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<LineMatch>("expected");

        const QString question = QStringLiteral("dim pen as x");
        QTest::newRow("the question typed exactly") << question << question << LineMatch::Exact;
        QTest::newRow("one space left out")
            << question << QStringLiteral("dim penas x") << LineMatch::RightExceptSpaces;
        QTest::newRow("one wrong letter")
            << question << QStringLiteral("dim pan as x") << LineMatch::Wrong;
        QTest::newRow("one letter more")
            << question << QStringLiteral("dim pen as xy") << LineMatch::Wrong;
        QTest::newRow("one space more")
            << question << QStringLiteral("dim pen as x ") << LineMatch::RightExceptSpaces;
        QTest::newRow("upper case is another letter")
            << question << QStringLiteral("Dim pen as x") << LineMatch::Wrong;
        QTest::newRow("half of the line typed")
            << question << QStringLiteral("dim pe") << LineMatch::Wrong;
        QTest::newRow("nothing typed yet") << question << QString() << LineMatch::Wrong;
        // Two empty texts are an exact match, and typing only spaces for an empty question differs
        // in spaces alone.
        QTest::newRow("empty question and empty typing")
            << QString() << QString() << LineMatch::Exact;
        QTest::newRow("only spaces typed for an empty question")
            << QString() << QStringLiteral("  ") << LineMatch::RightExceptSpaces;
        QTest::newRow("a tab is not a space")
            << question << QStringLiteral("dim\tpen as x") << LineMatch::Wrong;
        QTest::newRow("a full-width space is not a space")
            << question << QStringLiteral("dim　pen as x") << LineMatch::Wrong;
    }

    void matchLine()
    {
        QFETCH(QString, question);
        QFETCH(QString, typed);
        QFETCH(LineMatch, expected);
        // The space-free copies are derived here with withoutSpaces, so each row varies only the
        // question and the typed text.
        QCOMPARE(tavrel::matchLine(question, typed, withoutSpaces(question), withoutSpaces(typed)),
            expected);
    }

    // The lamps are three tests one after the other, the exact one last: it decides even when
    // the copies without spaces disagree.
    void exactMatchDecidesOverTheCopies()
    {
        const QString line = QStringLiteral("a b");
        // The copies "ab" and "xy" disagree, yet identical text still gives Exact.
        QCOMPARE(tavrel::matchLine(line, line, QStringLiteral("ab"), QStringLiteral("xy")),
            LineMatch::Exact);
        // "a  b" differs from "a b", and the copy "xy" differs from "ab", so neither test passes
        // and the result is Wrong, although the text without its spaces would have matched.
        QCOMPARE(tavrel::matchLine(
                     line, QStringLiteral("a  b"), QStringLiteral("ab"), QStringLiteral("xy")),
            LineMatch::Wrong);
    }
};

// Generates a main that runs the slots under a QCoreApplication, without a display.
QTEST_GUILESS_MAIN(LineMatchTest)
#include "tst_linematch.moc"
