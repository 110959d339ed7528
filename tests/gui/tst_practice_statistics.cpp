// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics tick and the seconds tick: lengths, line number, correctness lamps, speed and
// rating, next-character hint and finger marker.
#include "tst_practice.h"

#include "kit/platform.h"

using namespace tavrel;

namespace {

const QString question102
    = QStringLiteral("dim pen as new drawing.pen(system.drawing.color.red,1)");

// Converts a twips position to the pixels Shape2's pos() reports, with twipsToPixels on each axis.
QPoint twipsPoint(int left, int top)
{
    return QPoint(twipsToPixels(left), twipsToPixels(top));
}

} // namespace

class PracticeStatisticsTest : public QObject, protected test::PracticeFixture {
    Q_OBJECT

    int redLamp() const
    {
        // Returns the number of the single red lamp, read from its object name after five
        // characters (Shape4 gives 4); 0 when all are white, -1 when more than one is red, -2 when
        // any lamp has another colour.
        const QColor red = vbColor(0x000000FF);
        const QColor white = vbColor(0x00FFFFFF);
        int lit = 0;
        for (VbShape *lamp : { form->Shape3, form->Shape4, form->Shape5 }) {
            if (lamp->fillColor() == red)
                lit = lit ? -1 : lamp->objectName().mid(5).toInt(); // -1: more than one
            else if (lamp->fillColor() != white)
                return -2;
        }
        return lit;
    }

    // Calls the seconds handler directly, so a count of 60 stands for one minute without waiting.
    void seconds(int count)
    {
        for (int i = 0; i < count; ++i)
            form->Timer2_Timer();
    }

private slots:
    void init() { setUpWindow(); }
    void cleanup() { tearDownWindow(); }

    // Lamp 5 means an exact match, 4 a match that differs only in spaces, 3 any other difference,
    // including case, an extra letter and nothing typed against a question.
    void lamps_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("lamp");
        QString wrongLetter = question102;
        wrongLetter[4] = u'x';
        QTest::newRow("exact") << true << question102 << 5;
        QTest::newRow("a space left out") << true << QString(question102).remove(3, 1) << 4;
        QTest::newRow("one more space") << true << question102 + QStringLiteral(" ") << 4;
        QTest::newRow("one wrong letter") << true << wrongLetter << 3;
        QTest::newRow("one more letter") << true << question102 + QStringLiteral("x") << 3;
        QTest::newRow("capital letter") << true << QStringLiteral("D") + question102.mid(1) << 3;
        QTest::newRow("nothing typed yet") << true << QString() << 3;
        // With no practice the question is empty, so empty typing matches exactly and any text
        // gets lamp 3.
        QTest::newRow("idle: empty equals empty") << false << QString() << 5;
        QTest::newRow("idle: text typed") << false << QStringLiteral("abc") << 3;
    }

    void lamps()
    {
        QFETCH(bool, started);
        QFETCH(QString, typed);
        QFETCH(int, lamp);
        // The lamps start all white, which redLamp reports as 0.
        QCOMPARE(redLamp(), 0); // all white at creation
        if (started)
            startVbNet();
        type(typed);
        form->Timer1_Timer();
        QCOMPARE(redLamp(), lamp);
        QCOMPARE(form->Label7->caption(), started ? QStringLiteral("54") : QStringLiteral("0"));
        QCOMPARE(form->Label9->caption(), QString::number(typed.size()));
    }

    void displayedLineNumber_data()
    {
        QTest::addColumn<QString>("freeStart"); // empty: no set started
        QTest::addColumn<QString>("shown");
        QTest::newRow("idle shows 0, not -101") << QString() << "0";
        QTest::newRow("line 102 shows 1") << "1"
                                          << "1";
        QTest::newRow("line 5150 shows 5049") << "5048"
                                              << "5049";
    }

    void displayedLineNumber()
    {
        QFETCH(QString, freeStart);
        QFETCH(QString, shown);
        if (!freeStart.isEmpty())
            startFree(freeStart);
        form->Timer1_Timer();
        QCOMPARE(form->Label30->caption(), shown);
    }

    // Starting another set resets the seconds in Label24 to 0, and counting goes on from there.
    void secondsCountFromEachStart()
    {
        startVbNet();
        QVERIFY(form->Timer2->isActive());
        seconds(3);
        QCOMPARE(form->Label24->caption(), QStringLiteral("3"));
        startNamespaces();
        QCOMPARE(form->Label24->caption(), QStringLiteral("0"));
        seconds(1);
        QCOMPARE(form->Label24->caption(), QStringLiteral("1"));
    }

    // Speed counts only characters of accepted lines: after Enter, 54 characters in 60 seconds
    // give 054.0, and 60 more seconds halve it to 027.0, dropping the rating to slow.
    void speedCountsAcceptedLines()
    {
        startVbNet();
        type(question102); // typed but not yet accepted: no speed
        seconds(60);
        form->Timer1_Timer();
        QCOMPARE(form->Label26->caption(), QStringLiteral("0"));
        QCOMPARE(form->Label32->caption(), QStringLiteral("无"));

        enter();
        form->Timer1_Timer();
        QCOMPARE(form->Label26->caption(), QStringLiteral("054.0"));
        QCOMPARE(form->Label32->caption(), QStringLiteral("一般"));
        seconds(60); // the pause lowers the speed
        form->Timer1_Timer();
        QCOMPARE(form->Label26->caption(), QStringLiteral("027.0"));
        QCOMPARE(form->Label32->caption(), QStringLiteral("太慢"));

        startVbNet(); // nothing accepted in the new set: the old figures stay
        seconds(5);
        form->Timer1_Timer();
        QCOMPARE(form->Label26->caption(), QStringLiteral("027.0"));
        QCOMPARE(form->Label32->caption(), QStringLiteral("太慢"));
    }

    // Speed is the character total per second times 60 with one decimal, padded to three digits
    // before the point: 59 in 120 seconds gives 029.5, 100 in 7 gives 857.1. Below 50 rates 太慢,
    // between 50 and 150 一般, above 150 高速; exactly 50 or 150 leaves the rating as it was, here 无.
    // With no characters or no seconds the speed reads 0 and the rating stays.
    void speedAndRating_data()
    {
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("rating");
        QTest::newRow("exactly 50 keeps the rating") << 50 << 60 << "050.0"
                                                     << "无";
        QTest::newRow("exactly 150 keeps the rating") << 150 << 60 << "150.0"
                                                      << "无";
        QTest::newRow("49.9 is slow") << 499 << 600 << "049.9"
                                      << "太慢";
        QTest::newRow("50.1 is average") << 501 << 600 << "050.1"
                                         << "一般";
        QTest::newRow("150.1 is fast") << 1501 << 600 << "150.1"
                                       << "高速";
        QTest::newRow("30 in a minute") << 30 << 60 << "030.0"
                                        << "太慢";
        QTest::newRow("59 in two minutes") << 59 << 120 << "029.5"
                                           << "太慢";
        QTest::newRow("100 in 7 seconds") << 100 << 7 << "857.1"
                                          << "高速";
        // The padding is a minimum only: 2000 in 30 seconds gives 4000.0.
        QTest::newRow("four digits before the point") << 2000 << 30 << "4000.0"
                                                      << "高速";
        QTest::newRow("no line accepted") << 0 << 60 << "0"
                                          << "无";
        QTest::newRow("no second passed") << 30 << 0 << "0"
                                          << "无";
    }

    void speedAndRating()
    {
        QFETCH(int, typed);
        QFETCH(int, seconds);
        QFETCH(QString, speed);
        QFETCH(QString, rating);
        startVbNet();
        // The total as accepted lines leave it; the seconds from the seconds tick.
        form->Label29->setCaption(QString::number(typed));
        // this-> reaches the helper, which the fetched int seconds hides.
        this->seconds(seconds);
        form->Timer1_Timer();
        QCOMPARE(form->Label26->caption(), speed);
        QCOMPARE(form->Label32->caption(), rating);
    }

    // Label11 shows the question character at the index given by the typed length, and Shape2
    // moves to that character's finger; the bracket has no finger, so the marker stays on n. Once
    // everything is typed the hint is empty and the marker keeps the finger of the last 1.
    void hintAndFinger_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QPoint>("marker");
        const int bracket = question102.indexOf(u'(');
        QTest::newRow("nothing typed: d, left middle")
            << QString() << "d" << twipsPoint(10400, 5280);
        QTest::newRow("two typed: m, right index")
            << question102.left(2) << "m" << twipsPoint(11160, 5280);
        QTest::newRow("three typed: space, thumbs")
            << question102.left(3) << " " << twipsPoint(10750, 5640);
        // xx gives the third character m, as any two characters would.
        QTest::newRow("wrong letters count by length")
            << QStringLiteral("xx") << "m" << twipsPoint(11160, 5280);
        QTest::newRow("bracket: marker stays on n")
            << question102.left(bracket) << "(" << twipsPoint(11160, 5280);
        QTest::newRow("all typed: empty hint, marker stays on 1")
            << question102 << QString() << twipsPoint(10100, 5400);
    }

    void hintAndFinger()
    {
        QFETCH(QString, typed);
        QFETCH(QString, hint);
        QFETCH(QPoint, marker);
        // At creation the marker sits on the right ring finger.
        QCOMPARE(form->Shape2->pos(), twipsPoint(11480, 5280)); // right ring finger at creation
        startVbNet();
        form->Timer1_Timer();
        // One tick per typed character, so the marker follows each character in turn and ends on
        // the last one that has a finger.
        for (QChar c : typed) {
            type(QString(c));
            form->Timer1_Timer();
        }
        QCOMPARE(form->Label11->caption(), hint);
        QCOMPARE(form->Shape2->pos(), marker);
    }

    // Each group of characters shares one marker position in twips, giving one row per character
    // that expects a move there; the characters listed afterwards, 的 among them, expect the marker
    // to stay.
    void fingerTable_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<QPoint>("marker");
        const struct {
            const char16_t *characters;
            int left, top;
        } fingers[] = {
            { u"qaz1", 10100, 5400 },
            { u"wsx2", 10250, 5280 },
            { u"rtfgvb45", 10540, 5280 },
            { u"yuhjnm67", 11160, 5280 },
            { u"ik,8", 11320, 5280 },
            { u"ol.9", 11480, 5280 },
            { u"p;/[]'0", 11600, 5480 },
        };
        for (const auto &finger : fingers) {
            for (QChar c : QStringView(finger.characters))
                QTest::addRow("%s moves the marker", qPrintable(QString(c)))
                    << QString(c) << true << twipsPoint(finger.left, finger.top);
        }
        for (const char16_t *c : { u"(", u"-", u"=", u"\\", u"\"", u"_", u"的" })
            QTest::addRow("%s leaves the marker", qPrintable(QString::fromUtf16(c)))
                << QString::fromUtf16(c) << false << QPoint();
    }

    void fingerTable()
    {
        QFETCH(QString, character);
        QFETCH(bool, moves);
        QFETCH(QPoint, marker);
        // Finds the first non-title corpus line holding the character and keeps its number and the
        // character's index.
        int questionLine = 0;
        int position = -1;
        for (int n = corpus::firstLine; n < corpus::lastLine && position < 0; ++n) {
            if (!corpus::isTitleLine(lowered(n)) && lowered(n).contains(character)) {
                questionLine = n;
                position = lowered(n).indexOf(character);
            }
        }
        QVERIFY2(position >= 0, "the corpus has a code line with this character");

        startVbNet();
        form->Timer1_Timer(); // "d": the marker leaves its start on the left middle finger
        const QPoint before = form->Shape2->pos();
        // Offset questionLine - 101 starts free practice on exactly that line, since it is not a
        // title.
        startFree(QString::number(questionLine - 101));
        type(QString(position, u'x')); // the hint goes by the length of the typing only
        form->Timer1_Timer();
        QCOMPARE(form->Label11->caption(), character);
        // Rows that move must land away from the d position, or a move could not be told apart
        // from staying.
        if (moves) {
            QVERIFY(before != marker);
            QCOMPARE(form->Shape2->pos(), marker);
        } else {
            QCOMPARE(form->Shape2->pos(), before);
        }
    }

    // In an idle window the question is empty, so there is no next character and the marker keeps
    // its creation position.
    void emptyQuestionLeavesHintAndMarker()
    {
        type(QStringLiteral("ab"));
        form->Timer1_Timer();
        QCOMPARE(form->Label11->caption(), QString());
        QCOMPARE(form->Shape2->pos(), twipsPoint(11480, 5280));
    }
};

// Generates main() to run every private slot between init and cleanup.
QTEST_MAIN(PracticeStatisticsTest)
#include "tst_practice_statistics.moc"
