// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/textrules.h"
#include "core/vbnumber.h"

#include <QtTest>
#include <cmath>

using namespace tavrel;

// Pins the number and text helpers: reading a leading number, rounding it to int, formatting
// numbers and speeds, lowering only ASCII, and removing spaces.
class NumbersTest : public QObject {
    Q_OBJECT

private slots:
    // The rows expect spaces, tabs and line feeds to be skipped even inside the number, and a
    // carriage return to stop it. A sign, a leading point, an E or D exponent followed by digits,
    // and &H or &O prefixes are accepted. The first other character ends the number, and text with
    // no number reads 0.
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");

        QTest::newRow("empty text reads 0") << QString() << 0.0;
        QTest::newRow("plain integer") << QStringLiteral("42") << 42.0;
        QTest::newRow("blanks inside the number are skipped") << QStringLiteral("  1 2 3") << 123.0;
        QTest::newRow("tab and line feed skipped") << QStringLiteral("\t\n7") << 7.0;
        QTest::newRow("carriage return stops") << QStringLiteral("\r7") << 0.0;
        QTest::newRow("minus zero") << QStringLiteral("-0") << 0.0;
        QTest::newRow("negative with fraction") << QStringLiteral("-12.25") << -12.25;
        QTest::newRow("plus sign") << QStringLiteral("+3") << 3.0;
        QTest::newRow("leading point") << QStringLiteral(".5") << 0.5;
        QTest::newRow("exponent") << QStringLiteral("1.5e3") << 1500.0;
        QTest::newRow("D exponent") << QStringLiteral("2D2") << 200.0;
        QTest::newRow("negative exponent") << QStringLiteral("25E-1") << 2.5;
        // An exponent letter with no digits after it is dropped, and the mantissa alone is kept.
        QTest::newRow("dangling exponent is not part of it") << QStringLiteral("1e") << 1.0;
        QTest::newRow("dangling signed exponent") << QStringLiteral("3e+x") << 3.0;
        QTest::newRow("hexadecimal") << QStringLiteral("&HFF") << 255.0;
        QTest::newRow("hexadecimal lower case") << QStringLiteral("&hff") << 255.0;
        QTest::newRow("octal") << QStringLiteral("&O17") << 15.0;
        QTest::newRow("octal stops at 8") << QStringLiteral("&O178") << 15.0;
        QTest::newRow("ampersand without kind") << QStringLiteral("&X1") << 0.0;
        QTest::newRow("stops at letters") << QStringLiteral("12abc") << 12.0;
        // The second point ends the number, leaving 1.2.
        QTest::newRow("second point stops") << QStringLiteral("1.2.3") << 1.2;
        QTest::newRow("letters only") << QStringLiteral("abc") << 0.0;
        QTest::newRow("sign only") << QStringLiteral("-") << 0.0;
        QTest::newRow("point only") << QStringLiteral(".") << 0.0;
        QTest::newRow("full-width digits are not digits") << QStringLiteral("１２３") << 0.0;
        // A surrogate pair ends the number like any other non-digit; here it comes first, so the
        // result is 0.
        QTest::newRow("surrogate pair first") << QStringLiteral("\U0001D7D9") << 0.0;
        QTest::newRow("digits then surrogate pair") << QStringLiteral("5\U0001D7D9") << 5.0;
        QTest::newRow("title line number") << QStringLiteral("566.命名空间：x") << 566.0;
        // The fraction is kept, and rounding is left to roundToInt32, where 101.5 becomes 102.
        QTest::newRow("halfway value kept") << QStringLiteral("101.5") << 101.5;
    }

    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(tavrel::leadingNumber(text), expected);
    }

    // numberAtStart returns no value, rather than 0, when no number is there, so empty text can be
    // told apart from a typed 0.
    void numberAtStart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<double>("expected");

        QTest::newRow("empty text, as Cancel gives") << QString() << false << 0.0;
        QTest::newRow("zero is a number") << QStringLiteral("0") << true << 0.0;
        QTest::newRow("minus zero is a number") << QStringLiteral("-0") << true << 0.0;
        QTest::newRow("number then words") << QStringLiteral("10 lines") << true << 10.0;
        QTest::newRow("blanks, tab and line feed before it")
            << QStringLiteral(" \t\n 1 2") << true << 12.0;
        QTest::newRow("carriage return before it") << QStringLiteral("\r12") << false << 0.0;
        QTest::newRow("signed leading point") << QStringLiteral("-.5") << true << -0.5;
        QTest::newRow("sign and point without digits") << QStringLiteral("+.") << false << 0.0;
        QTest::newRow("two signs") << QStringLiteral("+-5") << false << 0.0;
        QTest::newRow("words first") << QStringLiteral("line 10") << false << 0.0;
        QTest::newRow("full-width digits") << QStringLiteral("１２") << false << 0.0;
        QTest::newRow("hexadecimal zero") << QStringLiteral("&H0") << true << 0.0;
        // Blanks are skipped even between the & and the kind letter, giving hexadecimal 1f = 31.
        QTest::newRow("hexadecimal with blanks") << QStringLiteral("& h 1f") << true << 31.0;
        QTest::newRow("hexadecimal without digits") << QStringLiteral("&H") << false << 0.0;
        QTest::newRow("hexadecimal with a non-digit") << QStringLiteral("&HG1") << false << 0.0;
        // An octal number needs a digit from 0 to 7 right after &O; "&O81" has none there, so
        // nothing is found.
        QTest::newRow("octal with 8 first") << QStringLiteral("&O81") << false << 0.0;
        QTest::newRow("octal lower case") << QStringLiteral("&o7") << true << 7.0;
        QTest::newRow("ampersand and a digit") << QStringLiteral("&5") << false << 0.0;
        QTest::newRow("ampersand without kind") << QStringLiteral("&X1") << false << 0.0;
        QTest::newRow("exponent without mantissa") << QStringLiteral("e5") << false << 0.0;
    }

    void numberAtStart()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        QFETCH(double, expected);
        const std::optional<double> result = tavrel::numberAtStart(text);
        QCOMPARE(result.has_value(), found);
        if (found)
            QCOMPARE(*result, expected);
    }

    // 1e400 overflows to infinity instead of failing, and roundToInt32 rejects it. numberAtStart
    // still reports a value, so value_or(0) yields the infinity, not 0.
    void hugeExponentIsInfinite()
    {
        QVERIFY(std::isinf(tavrel::leadingNumber(QStringLiteral("1e400"))));
        QVERIFY(!tavrel::roundToInt32(tavrel::leadingNumber(QStringLiteral("1e400"))).has_value());
        QVERIFY(std::isinf(tavrel::numberAtStart(QStringLiteral("1e400")).value_or(0)));
    }

    // Halves round to the even neighbour: 101.5 and 102.5 both give 102, and −0.5 gives 0. NaN,
    // and values whose rounding falls outside the 32-bit range, give no value.
    void roundToInt32_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<int>("expected");

        QTest::newRow("101.5 to even 102") << 101.5 << true << 102;
        QTest::newRow("102.5 to even 102") << 102.5 << true << 102;
        QTest::newRow("100.6 up") << 100.6 << true << 101;
        QTest::newRow("-0.5 to even 0") << -0.5 << true << 0;
        QTest::newRow("-1.5 to even -2") << -1.5 << true << -2;
        QTest::newRow("largest int") << 2147483647.0 << true << 2147483647;
        // 2147483647.4 rounds down to the largest int, so it fits although it lies above it.
        QTest::newRow("just below the top half") << 2147483647.4 << true << 2147483647;
        QTest::newRow("above int range") << 2147483648.0 << false << 0;
        QTest::newRow("smallest int") << -2147483648.0 << true << int(-2147483647 - 1);
        QTest::newRow("below int range") << -2147483649.0 << false << 0;
        QTest::newRow("not a number") << std::nan("") << false << 0;
    }

    void roundToInt32()
    {
        QFETCH(double, value);
        QFETCH(bool, fits);
        QFETCH(int, expected);
        const std::optional<int> result = tavrel::roundToInt32(value);
        QCOMPARE(result.has_value(), fits);
        if (fits)
            QCOMPARE(*result, expected);
    }

    // Minus zero prints as 0 and whole values print without a point. 0.1 + 0.2 is not exactly 0.3
    // as a double, yet it must print as 0.3.
    void numberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0");
        QTest::newRow("minus zero") << -0.0 << QStringLiteral("0");
        QTest::newRow("negative") << -3.0 << QStringLiteral("-3");
        QTest::newRow("whole") << 5149.0 << QStringLiteral("5149");
        QTest::newRow("fraction") << 0.5 << QStringLiteral("0.5");
        QTest::newRow("no float noise") << 0.1 + 0.2 << QStringLiteral("0.3");
    }

    void numberText()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(tavrel::numberText(value), expected);
    }

    // Only A to Z change. The ASCII neighbours @ [ ` {, full-width and accented letters, and
    // characters beyond the BMP are left as they are.
    void lowerAscii_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("code line")
            << QStringLiteral("Dim t As DataTable") << QStringLiteral("dim t as datatable");
        QTest::newRow("only A-Z change")
            << QStringLiteral("@AZ[`az{") << QStringLiteral("@az[`az{");
        QTest::newRow("full-width and accented stay")
            << QStringLiteral("ＡÄ中") << QStringLiteral("ＡÄ中");
        QTest::newRow("surrogate pair stays")
            << QStringLiteral("A\U0001D400") << QStringLiteral("a\U0001D400");
    }

    void lowerAscii()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(tavrel::lowerAscii(text), expected);
    }

    // Only U+0020 is removed; a tab, U+3000 and U+00A0 stay. A text of nothing but spaces becomes
    // empty.
    void withoutSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("spaces go") << QStringLiteral(" dim t  as ") << QStringLiteral("dimtas");
        QTest::newRow("tab, full-width space and nbsp stay")
            << QStringLiteral("a\tb\u3000c\u00a0d") << QStringLiteral("a\tb\u3000c\u00a0d");
        QTest::newRow("only spaces") << QStringLiteral("   ") << QString();
    }

    void withoutSpaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(tavrel::withoutSpaces(text), expected);
    }

    // Each row passes a count divided by seconds times 60, which prints with one decimal and is
    // zero-padded to at least three integer digits. 100 in 7 s is 857.14…, which prints as 857.1;
    // 2000 in 30 s is 4000, which keeps all four digits.
    void speedText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("30 in 60 s") << 30.0 / 60 * 60 << QStringLiteral("030.0");
        QTest::newRow("100 in 7 s") << 100.0 / 7 * 60 << QStringLiteral("857.1");
        QTest::newRow("2000 in 30 s") << 2000.0 / 30 * 60 << QStringLiteral("4000.0");
        QTest::newRow("59 in 120 s") << 59.0 / 120 * 60 << QStringLiteral("029.5");
        QTest::newRow("small") << 0.04 << QStringLiteral("000.0");
        // 49.96 rounds to 50.0 and pads to 050.0.
        QTest::newRow("rounds up") << 49.96 << QStringLiteral("050.0");
    }

    void speedText()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(tavrel::speedText(value), expected);
    }
};

// Generates a main that runs the slots under a QCoreApplication, without a display.
QTEST_GUILESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
