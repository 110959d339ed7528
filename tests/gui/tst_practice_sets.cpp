// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting a practice set: the two fixed sets, free practice from a typed line number (also
// refused and cancelled) and selective practice from the title list.
#include "tst_practice.h"

#include "core/vbnumber.h"

using namespace tavrel;

using test::line;

namespace {

// Drives each of the four ways to start a practice, from a running practice or an idle window, and
// checks the question, title, pop-ups, counters and carried-over input each one leaves. Every test
// gets a fresh window from setUpWindow in init and loses it in cleanup, so no state crosses tests.
// Free starts answer a recorded input dialog whose prompts and stored offset are checked, and a
// refused or cancelled answer must leave a running practice as it was. Start picks which fixture
// helper start() calls and travels through the data table as a column.
enum class Start { VbNet, Namespaces, Free, Selective };

// Left in Text1 by practiseAWhile; free and selective starts must keep it, while the two fixed
// sets clear it.
const QString typedBefore = QStringLiteral("abc");

} // namespace

// Registers Start with Qt's meta-type system so addColumn<Start> and QFETCH can carry it through
// the data table.
Q_DECLARE_METATYPE(Start)

class PracticeSetsTest : public QObject, protected test::PracticeFixture {
    Q_OBJECT

    // A running "VB.NET" practice: one accepted line, two seconds, text in the input box.
    void practiseAWhile()
    {
        startVbNet();
        typeLine(lowered(102));
        // Each Timer2 tick counts one second, so Label24 reads 2 before the new start resets it.
        form->Timer2_Timer();
        form->Timer2_Timer();
        type(typedBefore);
    }

    // argument is the dialog answer for Free and the title line for Selective; the fixed sets
    // ignore it.
    void start(Start kind, const QString &argument)
    {
        switch (kind) {
        case Start::VbNet:
            startVbNet();
            break;
        case Start::Namespaces:
            startNamespaces();
            break;
        case Start::Free:
            startFree(argument);
            break;
        case Start::Selective:
            startSelective(argument.toInt());
            break;
        }
    }

private slots:
    void init() { setUpWindow(); }
    void cleanup() { tearDownWindow(); }

    // The expected line is the free offset plus 101, moved on by one when that lands on a title:
    // offset 0 gives 101, a title, so 102; 5048 gives 5149, a title, so 5150. Selective starts on
    // the line after the chosen title.
    void startsASet_data()
    {
        QTest::addColumn<Start>("kind");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("questionLine");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("questionPopUp");
        QTest::addColumn<QString>("entryLines");

        const QString vb = QStringLiteral("VB.NET");
        const QString ns = QStringLiteral("命名空间与类");
        const QString free = QStringLiteral("专门练习项目");
        const QString sel = QStringLiteral("选择性练习");
        const QString first
            = QStringLiteral("dim pen as new drawing.pen(system.drawing.color.red,1)");
        QTest::newRow("VB.NET: line 102 under title 101")
            << Start::VbNet << QString() << vb << 102 << first << line(101) << first << "0";
        QTest::newRow("命名空间与类: line 3378 lower-cased, title as stored")
            << Start::Namespaces << QString() << ns << 3378 << QStringLiteral("microsoft.csharp")
            << line(3377) << QStringLiteral("microsoft.csharp") << "0";
        // Free practice keeps the title of the practice before it.
        QTest::newRow("free 0: title line 101 skipped")
            << Start::Free << "0" << free << 102 << first << line(101) << first << "0";
        QTest::newRow("free 5048: title line 5149 skipped")
            << Start::Free << "5048" << free << 5150
            << QStringLiteral("system.drawing.printing.printrange") << line(101)
            << QStringLiteral("system.drawing.printing.printrange") << "0";
        // An empty answer stands for Cancel; with no earlier number the start falls back to offset
        // 0.
        QTest::newRow("free cancelled the first time: from 0")
            << Start::Free << QString() << free << 102 << first << line(101) << first << "0";
        // Only the leading number counts: "10 lines" gives 10, and 10 + 101 = 111.
        QTest::newRow("free reads the number at the start of the answer")
            << Start::Free << "10 lines" << free << 111 << QStringLiteral("me.top = 80")
            << line(101) << QStringLiteral("me.top = 80") << "0";
        // 10.5 rounds to 10, its even neighbour, not to 11, so the line is again 111.
        QTest::newRow("free rounds a half to the even neighbour")
            << Start::Free << "10.5" << free << 111 << QStringLiteral("me.top = 80") << line(101)
            << QStringLiteral("me.top = 80") << "0";
        QTest::newRow("free reads a hexadecimal number")
            << Start::Free << "&HA" << free << 111 << QStringLiteral("me.top = 80") << line(101)
            << QStringLiteral("me.top = 80") << "0";
        // 1e10 does not fit in 32 bits, so the previous offset 0 stays and the start is from 102.
        QTest::newRow("free number past 32 bits keeps the previous one")
            << Start::Free << "1e10" << free << 102 << first << line(101) << first << "0";
        // Label5 shows how many lines the entry under the chosen title holds, as
        // corpus::entryLength reports.
        QTest::newRow("selective first entry")
            << Start::Selective << "101" << sel << 102 << first << line(101) << first
            << numberText(corpus::entryLength(101));
        QTest::newRow("selective pop-up keeps the stored case")
            << Start::Selective << "105" << sel << 106 << lowered(106) << line(105) << line(106)
            << numberText(corpus::entryLength(105));
        QTest::newRow("selective last entry: one line")
            << Start::Selective << "5149" << sel << 5150
            << QStringLiteral("system.drawing.printing.printrange") << line(5149) << line(5150)
            << "1";
    }

    void startsASet()
    {
        QFETCH(Start, kind);
        QFETCH(QString, argument);
        QFETCH(QString, mode);
        QFETCH(int, questionLine);
        QFETCH(QString, question);
        QFETCH(QString, title);
        QFETCH(QString, questionPopUp);
        QFETCH(QString, entryLines);
        // Starting from a running practice lets the checks show which state each start resets and
        // which it carries over.
        practiseAWhile();
        // The accepted-lines list before the start, for the selective case that keeps it.
        const QString listBefore = form->Label21->caption();

        start(kind, argument);

        QCOMPARE(form->Label15->caption(), mode);
        QCOMPARE(form->currentLine, questionLine);
        QCOMPARE(form->Label1->caption(), question);
        QCOMPARE(form->Label3->caption(), title);
        QCOMPARE(form->Label12->caption(), repeated(QChar(u'☆'), question.size()));
        QCOMPARE(form->Text2->text(), questionPopUp);
        QCOMPARE(form->Label5->caption(), entryLines);
        // The lines, seconds and characters counters all restart at 0.
        for (VbLabel *counter : { form->Label17, form->Label24, form->Label29 })
            QCOMPARE(counter->caption(), QStringLiteral("0"));
        QVERIFY(form->Timer2->isActive());
        QCOMPARE(form->focusWidget(), form->Text1);

        // Only the two fixed sets clear the typed text and the ★★★ in Label13; free and selective
        // starts leave both.
        const bool fixedSet = kind == Start::VbNet || kind == Start::Namespaces;
        QCOMPARE(form->Text1->text(), fixedSet ? QString() : typedBefore);
        QCOMPARE(form->Label13->caption(), fixedSet ? QString() : QStringLiteral("★★★"));
        if (kind == Start::Selective) {
            QCOMPARE(form->Label21->caption(), listBefore);
            QCOMPARE(form->Label22->caption(), line(101));
        } else {
            QCOMPARE(form->Label21->caption(), QString());
            QCOMPARE(form->Label22->caption(), title);
            QCOMPARE(form->Text3->text(), title);
        }
    }

    // Answers that read as numbers but that the start refuses; freeStartOffset still stores each
    // one.
    void refusedFreeStartKeepsThePractice_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("stored");
        QTest::newRow("5049, the first number past the corpus") << "5049" << 5049;
        QTest::newRow("far past the corpus") << "99999" << 99999;
        QTest::newRow("below 0") << "-1" << -1;
        // 2147483600 + 101 = 2147483701, above the 32-bit maximum 2147483647.
        QTest::newRow("adding 101 leaves 32 bits") << "2147483600" << 2147483600;
    }

    // One accepted line and one tick leave the counters at 1 line, 1 second and 54 characters
    // before the refused start.
    void refusedFreeStartKeepsThePractice()
    {
        QFETCH(QString, answer);
        QFETCH(int, stored);
        startVbNet();
        typeLine(lowered(102));
        form->Timer2_Timer();

        startFree(answer);

        // The refused number is stored anyway and becomes the default of the next prompt.
        QCOMPARE(form->freeStartOffset, stored);
        QCOMPARE(form->Label15->caption(), QStringLiteral("专门练习项目"));
        QCOMPARE(form->currentLine, 103);
        QCOMPARE(form->Label1->caption(), lowered(103));
        QCOMPARE(form->Label17->caption(), QStringLiteral("1"));
        QCOMPARE(form->Label24->caption(), QStringLiteral("1"));
        QCOMPARE(form->Label29->caption(), QStringLiteral("54"));
        QCOMPARE(form->Label21->caption(), QStringLiteral("\r\n") + lowered(102));
        QCOMPARE(form->Text2->text(), lowered(103));
        QCOMPARE(form->Text3->text(), line(101));

        typeLine(lowered(103)); // the practice goes on sequentially
        QCOMPARE(form->currentLine, 104);
        QCOMPARE(form->Label17->caption(), QStringLiteral("2"));
    }

    // With no practice running, a refused start changes only the mode label: no question and no
    // seconds tick.
    void refusedFreeStartWhenIdleStartsNothing()
    {
        startFree(QStringLiteral("5049"));
        QCOMPARE(form->Label15->caption(), QStringLiteral("专门练习项目"));
        QCOMPARE(form->currentLine, 0);
        QCOMPARE(form->Label1->caption(), QString());
        QVERIFY(!form->Timer2->isActive());
    }

    // The prompt offers the last number entered: 0 at first, 300 after a cancel or a non-number
    // answer, then 6000 once that is given, although 6000 is refused.
    void freeStartOffersTheLastNumber()
    {
        startFree(QStringLiteral("300"));
        const int started = corpus::isTitleLine(line(401)) ? 402 : 401;
        QCOMPARE(form->currentLine, started);
        startFree(QString()); // Cancel
        QCOMPARE(form->currentLine, started);
        startFree(QStringLiteral("abc"));
        QCOMPARE(form->currentLine, started);
        startFree(QStringLiteral("6000")); // refused, but remembered
        startFree(QString());

        // Each recorded prompt is the dialog's parts joined by |, ending with the offered default
        // number.
        const QString ask = QStringLiteral("共计5049行|请输入起始行号|");
        QCOMPARE(dialogs->inputPrompts,
            QStringList({ ask + QStringLiteral("0"), ask + QStringLiteral("300"),
                ask + QStringLiteral("300"), ask + QStringLiteral("300"),
                ask + QStringLiteral("6000") }));
        // The refused 6000 stays stored, while the practice stays on the line started from 300.
        QCOMPARE(form->freeStartOffset, 6000);
        QCOMPARE(form->currentLine, started);
    }

    // The number after 行号: is the title line minus 100: 101 gives 1, 5149 gives 5049.
    void selectiveTitlePopUp_data()
    {
        QTest::addColumn<int>("titleLine");
        QTest::addColumn<QString>("lineNumber");
        QTest::newRow("first entry") << 101 << "1";
        QTest::newRow("last entry") << 5149 << "5049";
    }

    void selectiveTitlePopUp()
    {
        QFETCH(int, titleLine);
        QFETCH(QString, lineNumber);
        // Check1 turns on the title pop-up that a selective start shows.
        form->Check1->setChecked(true);
        startSelective(titleLine);

        QVERIFY(form->Text3->isVisible());
        QVERIFY(form->List1->isHidden());
        // Text3 takes the hidden list's exact place.
        QCOMPARE(form->Text3->geometry(), form->List1->geometry());
        QCOMPARE(form->Text3->text(), line(titleLine) + QStringLiteral("\r\n行号:") + lineNumber);

        // Double-clicking the pop-up hides it and brings the list back.
        QTest::mouseDClick(form->Text3->viewport(), Qt::LeftButton);
        QVERIFY(form->Text3->isHidden());
        QVERIFY(form->List1->isVisible());
    }

    // With no current row the double-click handler starts nothing: the window stays idle in the
    // default VB.NET mode.
    void listDoubleClickWithoutSelectionDoesNothing()
    {
        form->List1->clearSelection();
        form->List1->setCurrentRow(-1);
        form->List1_DblClick();
        QCOMPARE(form->Label15->caption(), QStringLiteral("VB.NET"));
        QCOMPARE(form->currentLine, 0);
        QCOMPARE(form->Label3->caption(), QString());
        QVERIFY(!form->Timer2->isActive());
    }
};

// Generates main() to run every private slot, with init and cleanup around each.
QTEST_MAIN(PracticeSetsTest)
#include "tst_practice_sets.moc"
