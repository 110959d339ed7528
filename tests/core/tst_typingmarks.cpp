// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/typingmarks.h"

#include <QtTest>

using namespace tavrel;

namespace {

// One mark per typed UTF-16 unit: 'x' wrong, '.' right, so a row reads like the box.
QString marks(const QList<TextSpan> &spans, qsizetype typedSize)
{
    // Starts with every unit marked right, then overwrites each span with 'x'. For example, spans
    // {0,1} and {2,2} over four typed units give "x.xx".
    QString result(typedSize, u'.');
    for (const TextSpan &span : spans)
        result.replace(span.start, span.length, QString(span.length, u'x'));
    return result;
}

} // namespace

class TypingMarksTest : public QObject {
    Q_OBJECT

private slots:
    // Rows compare typed units with the question from the start, and any typed unit beyond the
    // question is wrong.
    void wrongSpans_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ignoreSpaces");
        QTest::addColumn<QString>("expected");

        const QString question = QStringLiteral("dim t as datatable");
        QTest::newRow("nothing typed") << question << QString() << false << QString();
        QTest::newRow("right prefix")
            << question << QStringLiteral("dim t") << false << QStringLiteral(".....");
        QTest::newRow("whole line right")
            << question << question << false << QString(question.size(), u'.');
        QTest::newRow("one wrong character")
            << question << QStringLiteral("dum") << false << QStringLiteral(".x.");
        QTest::newRow("wrong then right ones stay right")
            << question << QStringLiteral("Dim t as") << false << QStringLiteral("x.......");
        QTest::newRow("neighbouring wrong characters")
            << question << QStringLiteral("dxy t") << false << QStringLiteral(".xx..");
        QTest::newRow("past the end every character is wrong")
            << QStringLiteral("dim") << QStringLiteral("dim x") << false << QStringLiteral("...xx");
        QTest::newRow("empty question: all wrong")
            << QString() << QStringLiteral("ab") << false << QStringLiteral("xx");
        // When spaces count, "dimt" against "dim t" compares 't' with the blank at index 3 and
        // marks it wrong.
        QTest::newRow("missing space shifts the rest when spaces count")
            << question << QStringLiteral("dimt") << false << QStringLiteral("...x");
        QTest::newRow("missing space is fine without spaces")
            << question << QStringLiteral("dimtas") << true << QStringLiteral("......");
        QTest::newRow("extra space is never wrong without spaces")
            << question << QStringLiteral("d i m") << true << QStringLiteral(".....");
        QTest::newRow("wrong letter found without spaces")
            << question << QStringLiteral("dimtaz") << true << QStringLiteral(".....x");
        // Ignoring spaces leaves "ab". Typed a and b match and the blank is right; c lies past the
        // end and is wrong, and the last blank is right again.
        QTest::newRow("past the end without spaces, trailing spaces right")
            << QStringLiteral("a b") << QStringLiteral("ab c ") << true << QStringLiteral("...x.");
        QTest::newRow("case counts")
            << QStringLiteral("abc") << QStringLiteral("aBc") << false << QStringLiteral(".x.");
        // U+3000 is compared with 'b' and fails, and then 'b' falls past the end, giving ".xx".
        QTest::newRow("full-width space is a character, not a space")
            << QStringLiteral("a b") << QStringLiteral("a\u3000b") << true << QStringLiteral(".xx");
        QTest::newRow("chinese characters compared one by one") << QStringLiteral(
            "画笔颜色") << QStringLiteral("画比颜") << false << QStringLiteral(".x.");
        // Both emoji share their high surrogate, yet both units are marked, so a pair is judged as
        // one character.
        QTest::newRow("surrogate pair wrong as a whole")
            << QStringLiteral("a\U0001F600") << QStringLiteral("a\U0001F601") << false
            << QStringLiteral(".xx");
        QTest::newRow("surrogate pair right as a whole")
            << QStringLiteral("\U0001F600b") << QStringLiteral("\U0001F600c") << false
            << QStringLiteral("..x");
        // The question's trailing \r\n does not match the typed blank at index 7.
        QTest::newRow("line break at the question's end is never typed") << QStringLiteral(
            "end sub\r\n") << QStringLiteral("end sub ") << false << QStringLiteral(".......x");
    }

    void wrongSpans()
    {
        QFETCH(QString, question);
        QFETCH(QString, typed);
        QFETCH(bool, ignoreSpaces);
        QFETCH(QString, expected);
        // The spans are turned into a mark string over the typed length, so a row's expectation
        // reads like the box.
        QCOMPARE(marks(tavrel::wrongSpans(question, typed, ignoreSpaces), typed.size()), expected);
    }

    // Runs that touch are one run: the box gets one format per run.
    void runsAreMerged()
    {
        // "xbyz" against "ab": x is wrong, b is right, and y and z are past the end. The two
        // adjacent wrong units make the single span {2,2}.
        const QList<TextSpan> spans
            = tavrel::wrongSpans(QStringLiteral("ab"), QStringLiteral("xbyz"), false);
        const QList<TextSpan> expected { { 0, 1 }, { 2, 2 } };
        QCOMPARE(spans, expected);
    }
};

QTEST_GUILESS_MAIN(TypingMarksTest)
#include "tst_typingmarks.moc"
