// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keystroke checking: when a typed line is accepted, how the practice moves on (titles
// skipped, wrap after the last line, the chosen entry repeated) and the completion messages.
#include "tst_practice.h"

#include "exam/game.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbshape.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"

using namespace tavrel;

using test::line;

namespace {

// Builds the text that Label21, the list of typed lines, is expected to show. Each accepted line
// is preceded by CR LF, so {"a", "b"} gives "\r\na\r\nb", and an empty list gives an empty string.
QString typedList(const QStringList &lines)
{
    QString list;
    for (const QString &typed : lines)
        list += QStringLiteral("\r\n") + typed;
    return list;
}

// The completion message that dialogs->messages is expected to hold once a practice set is
// finished.
const QString done = QStringLiteral("练习完毕！");

} // namespace

// init builds a fresh window before every test row and cleanup tears it down. Settings such as
// Check2 or the running currentLine therefore never carry over from one row to the next.
class PracticeTypingTest : public QObject, protected test::PracticeFixture {
    Q_OBJECT

    void setIgnoreSpaces(bool on)
    {
        // A click toggles the box, so it is sent only when the state differs from the one wanted.
        // The compare then confirms that the click took effect.
        if (form->Check2->isChecked() != on)
            QTest::mouseClick(form->Check2, Qt::LeftButton);
        QCOMPARE(form->Check2->isChecked(), on);
    }

    // Types every code line of the entry under way, in order.
    QStringList acceptEntry(int titleLine)
    {
        QStringList typed;
        // The entry's code lines run from titleLine + 1 through titleLine +
        // entryLength(titleLine), inclusive. For the first entry, titled at 101 with three lines,
        // this types 102, 103 and 104.
        for (int n = titleLine + 1; n <= titleLine + corpus::entryLength(titleLine); ++n) {
            // Each line is typed lower-cased, which is how the question is shown. The lines are
            // kept so callers can rebuild the expected list, score and character counts.
            typed << lowered(n);
            typeLine(typed.last());
        }
        return typed;
    }

private slots:
    void init() { setUpWindow(); }
    void cleanup() { tearDownWindow(); }

    void acceptance_data()
    {
        // Each row gives the text typed, whether Check2 (ignore spaces) is on, and whether Enter
        // should accept the line and move on.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ignoreSpaces");
        QTest::addColumn<bool>("accepted");
        const QString exact = QStringLiteral("dim t as datatable");
        const QString squeezed = QStringLiteral("dimtasdatatable");
        QTest::newRow("exact") << exact << false << true;
        QTest::newRow("exact, ignoring spaces") << exact << true << true;
        // Capitals are never forgiven. The question is compared in its lower-cased form, so any
        // upper-case letter fails, with or without ignoring spaces.
        QTest::newRow("capitals differ") << QStringLiteral("Dim t As DataTable") << false << false;
        QTest::newRow("capitals differ, ignoring spaces")
            << QStringLiteral("Dim t As DataTable") << true << false;
        QTest::newRow("spaces left out") << squeezed << false << false;
        QTest::newRow("spaces left out, ignoring spaces") << squeezed << true << true;
        QTest::newRow("spaces added, ignoring spaces")
            << QStringLiteral(" dim t  as datatable ") << true << true;
        // The gap between "as" and "datatable" is a full-width space. Even with spaces ignored, it
        // still makes the line differ, so the line is rejected.
        QTest::newRow("full-width space is no space")
            << QStringLiteral("dim t as　datatable") << true << false;
        QTest::newRow("one letter short") << QStringLiteral("dim t as datatabl") << true << false;
    }

    void acceptance()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ignoreSpaces);
        QFETCH(bool, accepted);
        // Finds the code line whose lower-cased text is exactly this statement. The next line
        // requires that it was found and that it is not followed by a title; otherwise acceptance
        // would skip ahead and break the currentLine check.
        const int question = codeLineLowered(QStringLiteral("dim t as datatable"));
        QVERIFY(question != 0 && !corpus::isTitleLine(line(question + 1)));
        setIgnoreSpaces(ignoreSpaces);
        startFree(QString::number(question - 101));
        QCOMPARE(form->currentLine, question);

        // In this free-mode practice, Enter empties the input box in every row, whether the line
        // was accepted or not.
        typeLine(typed);

        QCOMPARE(form->Text1->text(), QString());
        // An accepted line advances by exactly one. The question label, the row of ☆ (one per
        // character) and the hidden pop-up text all follow the new current line.
        QCOMPARE(form->currentLine, accepted ? question + 1 : question);
        QCOMPARE(form->Label1->caption(), lowered(form->currentLine));
        QCOMPARE(form->Label12->caption(), repeated(QChar(u'☆'), form->Label1->caption().size()));
        QCOMPARE(form->Text2->text(), form->Label1->caption());
        // The score goes from 0 to 1 only on acceptance.
        QCOMPARE(form->Label17->caption(), accepted ? QStringLiteral("1") : QStringLiteral("0"));
        // Label29 adds the length of the text as typed, not as compared. " dim t  as datatable "
        // adds 21, and the squeezed "dimtasdatatable" adds 15.
        QCOMPARE(form->Label29->caption(),
            accepted ? QString::number(typed.size()) : QStringLiteral("0"));
        QCOMPARE(form->Label21->caption(), accepted ? typedList({ typed }) : QString());
    }

    // Inside one entry, each accepted line is appended to Label21, while Label3 keeps title 101 in
    // its stored case.
    void typedListGrowsWithinAnEntry()
    {
        startVbNet();
        typeLine(lowered(102));
        typeLine(lowered(103));
        QCOMPARE(form->Label21->caption(), typedList({ lowered(102), lowered(103) }));
        QCOMPARE(form->Label3->caption(), line(101));
        typeLine(lowered(104)); // the last line of the first entry
        // Accepting the entry's last line empties the list in the same Enter. Label22 then shows
        // the next title, 105, lower-cased.
        QCOMPARE(form->Label21->caption(), QString());
        QCOMPARE(form->Label22->caption(), lowered(105));
        // The total keeps summing across the whole entry, even though the list was emptied.
        QCOMPARE(form->Label29->caption(),
            QString::number(lowered(102).size() + lowered(103).size() + lowered(104).size()));
    }

    void titleLineIsSkipped_data()
    {
        QTest::addColumn<int>("titleLine");
        // Scans the titles before the namespace section for the first one that lowerAscii changes,
        // meaning it carries capitals. The loop stops as soon as one is found.
        int withCapitals = 0;
        for (int n = corpus::firstLine + 1; n < corpus::firstNamespaceLine && !withCapitals; ++n) {
            if (corpus::isTitleLine(line(n)) && lowerAscii(line(n)) != line(n))
                withCapitals = n;
        }
        QVERIFY(withCapitals != 0);
        QTest::newRow("title with capitals, shown lower-cased") << withCapitals;
        QTest::newRow("into the namespace members") << corpus::firstNamespaceLine;
    }

    void titleLineIsSkipped()
    {
        QFETCH(int, titleLine);
        startFree(QString::number(titleLine - 1 - 101)); // the entry's last code line before it
        typeLine(lowered(titleLine - 1));
        // Accepting the last code line before a title jumps over the title to its first code line.
        // The title is shown lower-cased both in Label3 and in the hidden Text3.
        QCOMPARE(form->currentLine, titleLine + 1);
        QCOMPARE(form->Label3->caption(), lowered(titleLine));
        QCOMPARE(form->Label1->caption(), lowered(titleLine + 1));
        QCOMPARE(form->Text3->text(), lowered(titleLine));
        QCOMPARE(form->Label21->caption(), QString()); // emptied in the same Enter
    }

    void lastLineWrapsToTheFirstEntry()
    {
        startFree(QStringLiteral("5048"));
        typeLine(lowered(corpus::lastLine));
        QCOMPARE(form->currentLine, 102);
        QCOMPARE(form->Label3->caption(), lowered(corpus::firstLine));
        QCOMPARE(form->Label1->caption(), lowered(102));
        // The timer slot is called directly so that the line count in Label30 is read after an
        // update. One accepted line reads "1".
        form->Timer1_Timer();
        QCOMPARE(form->Label30->caption(), QStringLiteral("1"));
    }

    void selectiveRepeatsTheEntry_data()
    {
        QTest::addColumn<int>("titleLine");
        QTest::newRow("first entry, three lines") << 101;
        QTest::newRow("namespace member before another title") << corpus::firstNamespaceLine;
        // 5149 is the title of the last entry, the one just before the end marker. Together, the
        // rows cover the first, a middle and the last entry.
        QTest::newRow("last entry, before the end marker") << 5149;
    }

    // In selective mode, finishing the entry returns to its first code line instead of moving on.
    // The title stays in its stored case, and the score and list keep every line typed.
    void selectiveRepeatsTheEntry()
    {
        QFETCH(int, titleLine);
        startSelective(titleLine);
        QStringList typed = acceptEntry(titleLine);
        QCOMPARE(form->currentLine, titleLine + 1);
        QCOMPARE(form->Label1->caption(), lowered(titleLine + 1));
        QCOMPARE(form->Label3->caption(), line(titleLine));
        // With the default of one point per line, the score equals the number of lines typed.
        QCOMPARE(form->Label17->caption(), QString::number(typed.size()));
        QCOMPARE(form->Label21->caption(), typedList(typed));

        // Round again: the list keeps growing, the title stays.
        typed << lowered(titleLine + 1);
        // A second round keeps appending to the same list instead of emptying it.
        typeLine(typed.last());
        QCOMPARE(form->Label21->caption(), typedList(typed));
        QCOMPARE(form->Label3->caption(), line(titleLine));
    }

    void selectiveWrongLine_data()
    {
        QTest::addColumn<bool>("ignoreSpaces");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("left");
        QTest::newRow("wrong line cleared") << false << "dim pen" << false << QString();
        QTest::newRow("wrong line kept for correction when ignoring spaces")
            << true << "dim pen" << false << "dim pen";
        QTest::newRow("squeezed line accepted when ignoring spaces")
            << true << withoutSpaces(lowered(102)) << true << QString();
        QTest::newRow("squeezed line cleared otherwise")
            << false << withoutSpaces(lowered(102)) << false << QString();
    }

    void selectiveWrongLine()
    {
        QFETCH(bool, ignoreSpaces);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, left);
        setIgnoreSpaces(ignoreSpaces);
        startSelective(101);
        typeLine(typed);
        QCOMPARE(form->Text1->text(), left);
        QCOMPARE(form->currentLine, accepted ? 103 : 102);
        QCOMPARE(form->Label21->caption(), accepted ? typedList({ typed }) : QString());
    }

    // Starting a selective set leaves the old list and the stored-case pop-up text in place. The
    // first key empties the list, shows title 105 in its stored case in Label22 and lower-cases
    // the pop-up text.
    void firstKeyAfterSelectiveStartEmptiesTheList()
    {
        startVbNet();
        typeLine(lowered(102));
        startSelective(105);
        QCOMPARE(form->Label21->caption(), typedList({ lowered(102) }));
        QCOMPARE(form->Text2->text(), line(106)); // stored case until a key
        type(QStringLiteral("p"));
        QCOMPARE(form->Label21->caption(), QString());
        QCOMPARE(form->Label22->caption(), line(105));
        QCOMPARE(form->Text2->text(), lowered(106));
    }

    void returningFromTheExam_data()
    {
        QTest::addColumn<bool>("selective");
        QTest::newRow("selective: first key restarts the entry") << true;
        QTest::newRow("sequential: next Enter empties the list") << false;
    }

    // Opening the exam through Picture4 and closing it brings this window back with Label3 empty.
    // The list is emptied by the first key in selective mode, or by the next Enter in sequential
    // mode.
    void returningFromTheExam()
    {
        QFETCH(bool, selective);
        if (selective)
            startSelective(105);
        else
            startVbNet();
        // Accepting the current line gives a non-empty list, so that the later emptying can be
        // seen.
        typeLine(lowered(form->currentLine));
        const int reached = form->currentLine;
        QVERIFY(!form->Label21->caption().isEmpty());

        QTest::mouseClick(form->Picture4, Qt::LeftButton);
        program->closeWindow(program->existingGame());
        QVERIFY(form->isVisible());
        QCOMPARE(form->Label3->caption(), QString());

        if (selective) {
            type(QStringLiteral("x"));
            // In selective mode, any first key restarts entry 105 at its first code line, 106,
            // with its title shown again.
            QCOMPARE(form->currentLine, 106);
            QCOMPARE(form->Label3->caption(), line(105));
            QCOMPARE(form->Label1->caption(), lowered(106));
        } else {
            typeLine(QStringLiteral("wrong"));
            // A wrong line does not move the position reached before the exam, and it leaves
            // Label22 empty.
            QCOMPARE(form->currentLine, reached);
            QCOMPARE(form->Label22->caption(), QString());
        }
        QCOMPARE(form->Label21->caption(), QString());
    }

    void selectiveCompletion_data()
    {
        QTest::addColumn<int>("titleLine");
        QTest::addColumn<bool>("completes");
        QTest::newRow("last entry completes") << 5149 << true;
        QTest::newRow("first entry repeats without end") << 101 << false;
    }

    void selectiveCompletion()
    {
        QFETCH(int, titleLine);
        QFETCH(bool, completes);
        startSelective(titleLine);
        // Typing every line of the entry shows no message yet. Only the extra Enter that follows
        // checks for completion, and only the last entry completes.
        const QStringList typed = acceptEntry(titleLine);
        QVERIFY(dialogs->messages.isEmpty());
        enter();
        QCOMPARE(dialogs->messages, completes ? QStringList { done } : QStringList());
        // On completion, the score reads "GOOD" instead of a number. The character total still
        // holds the joined length of all lines typed.
        QCOMPARE(form->Label17->caption(),
            completes ? QStringLiteral("GOOD") : QString::number(typed.size()));
        QCOMPARE(form->Label29->caption(), QString::number(typed.join(QString()).size()));
        if (completes) {
            typeLine(lowered(titleLine + 1)); // "GOOD" reads as 0 again
            QCOMPARE(form->Label17->caption(), QStringLiteral("1"));
        }
    }

    void sequentialCompletion_data()
    {
        QTest::addColumn<bool>("simpleHint");
        QTest::addColumn<QString>("score");
        QTest::addColumn<bool>("completes");
        QTest::newRow("one point per line reaches 5149") << false << "5149" << true;
        QTest::newRow("five points per line never read 5149") << true << "25745" << false;
    }

    // Pastes the current question 5149 times, then presses an extra Enter. At one point per line
    // the score reaches exactly 5149 and the message appears. At five points per line it reads 5 ×
    // 5149 = 25745, and no message follows.
    void sequentialCompletion()
    {
        QFETCH(bool, simpleHint);
        QFETCH(QString, score);
        QFETCH(bool, completes);
        if (simpleHint)
            QTest::mouseClick(form->Option1, Qt::LeftButton);
        startVbNet();
        for (int i = 0; i < 5149; ++i)
            pasteLine(form->Label1->caption());
        QCOMPARE(form->Label17->caption(), score);
        QVERIFY(dialogs->messages.isEmpty());
        enter();
        QCOMPARE(dialogs->messages, completes ? QStringList { done } : QStringList());
    }

    // Before any set is started, Enter accepts nothing and scores nothing. An empty line leaves
    // Label21 at its design text, while spaces (when ignored) or any text empty it.
    void enterBeforeAnySetAcceptsNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ignoreSpaces");
        QTest::addColumn<QString>("typedList");
        QTest::newRow("empty line") << QString() << false << QStringLiteral("键入内容列表");
        QTest::newRow("spaces only, ignoring spaces") << QStringLiteral("   ") << true << QString();
        QTest::newRow("some text") << QStringLiteral("abc") << false << QString();
    }

    void enterBeforeAnySetAcceptsNothing()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ignoreSpaces);
        QFETCH(QString, typedList);
        setIgnoreSpaces(ignoreSpaces);
        typeLine(typed);
        QCOMPARE(form->currentLine, 0);
        QCOMPARE(form->Label1->caption(), QString());
        QCOMPARE(form->Label17->caption(), QStringLiteral("0"));
        QCOMPARE(form->Label29->caption(), QStringLiteral("0"));
        QCOMPARE(form->Label21->caption(), typedList);
        QCOMPARE(form->Text1->text(), QString());
    }

    // Label13 shows one ★ for each character in Text1 and shrinks on Backspace. After Enter, it
    // clears together with the input box.
    void typingStarsFollowTheInputBox()
    {
        startVbNet();
        type(QStringLiteral("dim"));
        QCOMPARE(form->Label13->caption(), QStringLiteral("★★★"));
        QTest::keyClick(form->Text1, Qt::Key_Backspace);
        QCOMPARE(form->Label13->caption(), QStringLiteral("★★"));
        typeLine(QStringLiteral("m"));
        QCOMPARE(form->Label13->caption(), QString());
    }
};

QTEST_MAIN(PracticeTypingTest)
#include "tst_practice_typing.moc"
