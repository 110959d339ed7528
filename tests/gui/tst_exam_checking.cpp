// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Judging answers in both exam modes, the lamps and typed mirror, the score and the records.
#include "tst_exam_fixture.h"

#include "kit/platform.h"

using namespace tavrel;

namespace {

// Expected messages must match the program's text exactly, since selective() compares
// dialogs->messages as a whole list; this one is expected whenever a one-line entry is answered
// through.
const QString oneLineDone = QStringLiteral("本题仅一行，已完成。可循环练习此题。");
// Expected once, when wholeSequentialWalk reaches the end of the corpus.
const QString walkDone = QStringLiteral("已全部进行完毕！");
QString entryDone(int lines)
{
    return QStringLiteral("本题共%1行，已完成。可循环练习此题。").arg(lines);
}

// Finds the title line by its text instead of a fixed number; the rows expect the current line to
// stay at size + 1 after one answer, because the entry under this title has a single line.
int sizeTitleLine()
{
    return corpus::titleLookup(QStringLiteral("6.在运行时更改窗体的 Size 属性"));
}
int endIfTitleLine()
{
    return corpus::titleLookup(QStringLiteral("3.卸载窗体后执行代码"));
}

// Answers: each is typed and followed by Enter; "\n" alone means Enter on what the box holds.
const QString enterOnly = QStringLiteral("\n");

// Lowered questions for lines from through to, both inclusive, so questions(n, n).first() equals
// the fixture's question(n); from greater than to gives an empty list.
QStringList questions(int from, int to)
{
    QStringList lines;
    for (int n = from; n <= to; ++n)
        lines.append(lowerAscii(corpus::loadCorpusLine(n)));
    return lines;
}

} // namespace

// Each slot runs against a fresh program with the exam opened, so no score, records or current
// line carry over from one test to the next.
class tst_ExamChecking : public QObject, private test::ExamFixture {
    Q_OBJECT

private slots:
    // QtTest calls init and cleanup around every test function and every data row, so each row
    // starts from a new exam.
    void init() { setUpExam(); }
    void cleanup() { tearDownExam(); }

    void selective_data();
    void selective();
    void sequential_data();
    void sequential();
    void wholeSequentialWalk();
    void messageDoesNotStopTheCountdown();

    void lamps_data();
    void lamps();

    void records_data();
    void records();
    void sequentialRecordAtMediumSpeed();
    void scoreResetKeepsTheRound();

private:
    void giveAnswers(const QStringList &answers);
};

// Items equal to enterOnly press Enter without typing, so whatever the box still holds is
// submitted, as in the equal-lines row.
void tst_ExamChecking::giveAnswers(const QStringList &answers)
{
    for (const QString &text : answers) {
        if (text == enterOnly)
            pressEnter();
        else
            answer(text);
    }
}

// --- selective memory ------------------------------------------------------------------------

void tst_ExamChecking::selective_data()
{
    QTest::addColumn<int>("titleLine");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("ignoreSpaces");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("score");
    QTest::addColumn<int>("currentLine");
    QTest::addColumn<QString>("countdown");
    QTest::addColumn<QString>("answerBox");
    QTest::addColumn<QStringList>("messages");

    const QString first = questions(102, 102).first();
    const QString firstNoSpaces = withoutSpaces(first);
    const QStringList none;
    // At normal speed an exact answer nets 2, the line moves from 102 to 103, and the memorising
    // countdown restarts.
    QTest::newRow("exact answer: +4 then -2 by the afresh test")
        << 101 << 0 << false << QStringList { first } << "2" << 103 << "48"
        << "" << none;
    QTest::newRow("exact answer at medium speed")
        << 101 << 1 << false << QStringList { first } << "3" << 103 << "48"
        << "" << none;
    QTest::newRow("exact answer at fast speed")
        << 101 << 2 << false << QStringList { first } << "4" << 103 << "48"
        << "" << none;
    // Only lowered text matches, so a capital costs 2 and the line stays at 102, where the
    // countdown again shows 54, the length of question(102).
    QTest::newRow("capital letter is a mismatch")
        << 101 << 0 << false << QStringList { QStringLiteral("D") + first.mid(1) } << "-2" << 102
        << "54"
        << "" << none;
    // Fast speed doubles the deduction to 4.
    QTest::newRow("mismatch at fast speed")
        << 101 << 2 << false << QStringList { QStringLiteral("dim") } << "-4" << 102 << "54"
        << "" << none;
    // With Check3 set, the spaceless answer is accepted after a deduction, netting 2.
    QTest::newRow("without spaces, spaces ignored: -2 then +4")
        << 101 << 0 << true << QStringList { firstNoSpaces } << "2" << 103 << "48"
        << "" << none;
    QTest::newRow("without spaces, spaces not ignored")
        << 101 << 0 << false << QStringList { firstNoSpaces } << "-2" << 102 << "54"
        << "" << none;
    QTest::newRow("end of the entry starts it again")
        << 101 << 0 << false << questions(102, 104) << "6" << 102 << "54"
        << "" << QStringList { entryDone(3) };
    QTest::newRow("wrong answer after the end keeps the first line")
        << 101 << 0 << false << (questions(102, 104) << QStringLiteral("nope")) << "4" << 102
        << "54"
        << "" << QStringList { entryDone(3) };

    const int size = sizeTitleLine();
    const QString sizeLine = questions(size + 1, size + 1).first();
    // A one-line entry finishes on its only answer: 2 points, the message, and the same line asked
    // again.
    QTest::newRow("one-line entry, exact")
        << size << 0 << false << QStringList { sizeLine } << "2" << size + 1 << "42"
        << "" << QStringList { oneLineDone };
    // With spaces ignored the countdown shows 20 instead of 42, so Check3 also changes the
    // countdown.
    QTest::newRow("one-line entry, without spaces and spaces ignored")
        << size << 0 << true << QStringList { withoutSpaces(sizeLine) } << "2" << size + 1 << "20"
        << "" << QStringList { oneLineDone };
    QTest::newRow("one-line entry, without spaces and spaces not ignored")
        << size << 0 << false << QStringList { withoutSpaces(sizeLine) } << "-2" << size + 1 << "42"
        << "" << none;
    QTest::newRow("last entry, one line at fast speed")
        << 5149 << 2 << false << QStringList { question(5150) } << "4" << 5150 << "34"
        << "" << QStringList { oneLineDone };

    // Lines 122 and 123 are both "End If": the accepted text is already the next answer.
    const int endIf = endIfTitleLine();
    const QStringList toFirstEndIf = questions(endIf + 1, 122);
    QTest::newRow("equal lines: no deduction, answer kept")
        << endIf << 0 << false << toFirstEndIf << QString::number(2 * 7 + 4) << 123 << "6"
        << "end if" << none;
    QTest::newRow("equal lines: a second Enter accepts the next line")
        << endIf << 0 << false << (QStringList(toFirstEndIf) << QString(enterOnly))
        << QString::number(2 * 7 + 4 + 2) << 124 << "7"
        << "" << none;
}

void tst_ExamChecking::selective()
{
    QFETCH(int, titleLine);
    QFETCH(int, speed);
    QFETCH(bool, ignoreSpaces);
    QFETCH(QStringList, answers);
    QFETCH(QString, score);
    QFETCH(int, currentLine);
    QFETCH(QString, countdown);
    QFETCH(QString, answerBox);
    QFETCH(QStringList, messages);
    // Speed and Check3 are set before the entry is chosen, so the chosen entry starts under those
    // options.
    setSpeed(speed);
    if (ignoreSpaces)
        click(exam->Check3);
    chooseEntryAt(titleLine);
    click(exam->Label7); // answers are given in the recall phase

    giveAnswers(answers);

    QCOMPARE(exam->Label10->caption(), score);
    QCOMPARE(program->gameVariables().currentLine, currentLine);
    // Text1 holds the lowered question and Label17 its length, whatever the mode of reaching that
    // line.
    QCOMPARE(exam->Text1->text(), question(currentLine));
    QCOMPARE(exam->Label17->caption(), QString::number(question(currentLine).size()));
    QCOMPARE(exam->Label4->caption(), countdown);
    QCOMPARE(exam->Text2->text(), answerBox);
    QCOMPARE(dialogs->messages, messages);
    // Every Enter starts a new memorising phase.
    QVERIFY(exam->Text1->isVisible());
    QVERIFY(exam->Timer1->isActive());
    // After the answers, the chooser is expected disabled and the inf window not shown.
    QVERIFY(!exam->Combo1->isEnabled());
    QVERIFY(!infShown());
    // The title keeps the corpus text, not lowered.
    QCOMPARE(exam->Label6->caption(), line(titleLine));
    QCOMPARE(exam->Label9->caption(), QStringLiteral("选择式记忆"));
}

// --- sequential memory -----------------------------------------------------------------------

void tst_ExamChecking::sequential_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("ignoreSpaces");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("score");
    QTest::addColumn<int>("currentLine");
    QTest::addColumn<int>("titleLine");

    const QString first = question(102);
    QTest::newRow("exact answer") << 0 << false << QStringList { first } << "2" << 103 << 101;
    QTest::newRow("exact answer at fast speed")
        << 2 << false << QStringList { first } << "4" << 103 << 101;
    QTest::newRow("wrong answer") << 0 << false << QStringList { QStringLiteral("dim") } << "-2"
                                  << 102 << 101;
    QTest::newRow("capital letter is a mismatch")
        << 0 << false << QStringList { QStringLiteral("D") + first.mid(1) } << "-2" << 102 << 101;
    QTest::newRow("without spaces, spaces ignored")
        << 0 << true << QStringList { withoutSpaces(first) } << "2" << 103 << 101;
    QTest::newRow("without spaces, spaces not ignored")
        << 0 << false << QStringList { withoutSpaces(first) } << "-2" << 102 << 101;
    QTest::newRow("end of an entry shows the next title")
        << 0 << false << questions(102, 104) << "6" << 106 << 105;
    // Lowered "end if" differs from the next line "End If" as the corpus holds it.
    QTest::newRow("equal lines with capitals still cost the afresh test")
        << 0 << false << questions(102, 104) + questions(106, 113) + questions(115, 122)
        << QString::number(2 * (3 + 8 + 8)) << 123 << endIfTitleLine();
}

void tst_ExamChecking::sequential()
{
    QFETCH(int, speed);
    QFETCH(bool, ignoreSpaces);
    QFETCH(QStringList, answers);
    QFETCH(QString, score);
    QFETCH(int, currentLine);
    QFETCH(int, titleLine);
    setSpeed(speed);
    if (ignoreSpaces)
        click(exam->Check3);
    click(exam->Label19);

    giveAnswers(answers);

    QCOMPARE(exam->Label10->caption(), score);
    QCOMPARE(program->gameVariables().currentLine, currentLine);
    QCOMPARE(exam->Text1->text(), question(currentLine));
    QCOMPARE(exam->Label6->caption(), line(titleLine)); // as the corpus holds it
    // In sequential mode the countdown always equals the length of the current question, and
    // Label17 shows the same number.
    QCOMPARE(exam->Label4->caption(), QString::number(question(currentLine).size()));
    QCOMPARE(exam->Label17->caption(), exam->Label4->caption());
    QVERIFY(exam->Text2->text().isEmpty());
    QVERIFY(dialogs->messages.isEmpty());
    QVERIFY(exam->Text1->isVisible());
    QVERIFY(exam->Timer1->isActive());
    QCOMPARE(exam->Label9->caption(), QStringLiteral("顺序式记忆"));
}

void tst_ExamChecking::wholeSequentialWalk()
{
    // What the window shows behind the message box at the end of the walk.
    struct Observer : test::ScriptedDialogs {
        // Records what the window shows at the moment a message box arrives, then passes the text
        // on so it is still logged.
        game *window = nullptr;
        QString question, title;
        void msgBox(const QString &text) override
        {
            question = window->Text1->text();
            title = window->Label6->caption();
            ScriptedDialogs::msgBox(text);
        }
    } observer;
    observer.window = exam;
    click(exam->Label19);
    int asked = 0;
    int lastTitle = 101;
    // Every corpus line is visited: title lines only update the expected title and are never
    // asked.
    for (int n = 102; n <= corpus::lastLine; ++n) {
        if (corpus::isTitleLine(line(n))) {
            lastTitle = n;
            continue;
        }
        if (n == corpus::lastLine)
            break; // never asked: the walk starts again after line 5148
        QCOMPARE(program->gameVariables().currentLine, n);
        QCOMPARE(exam->Text1->text(), question(n));
        QCOMPARE(exam->Label6->caption(), line(lastTitle));
        QVERIFY(observer.messages.isEmpty());
        // Copying the shown question into the answer box and pressing Enter gives an exact answer
        // for each line.
        exam->Text2->setText(exam->Text1->text());
        pressEnter();
        ++asked;
    }
    QCOMPARE(asked, 3064 + 887 - 1);
    QCOMPARE(observer.messages, QStringList { walkDone });
    // The last line is loaded, not yet lower-cased, before the message; then the walk restarts.
    QCOMPARE(observer.question, line(corpus::lastLine));
    QCOMPARE(observer.title, line(corpus::lastLine - 1));
    QCOMPARE(program->gameVariables().currentLine, 102);
    QCOMPARE(exam->Label6->caption(), line(101));
    QCOMPARE(exam->Text1->text(), question(102));
    QCOMPARE(exam->Label4->caption(), QStringLiteral("54"));
}

void tst_ExamChecking::messageDoesNotStopTheCountdown()
{
    // Choosing an entry starts the memorising phase with Timer1 running.
    chooseEntryAt(sizeTitleLine());
    QVERIFY(exam->Timer1->isActive());
    // The message box comes while the countdown of the memorising phase runs.
    struct Observer : test::ScriptedDialogs {
        game *window = nullptr;
        bool runningDuringMessage = false;
        void msgBox(const QString &text) override
        {
            runningDuringMessage = window->Timer1->isActive();
            ScriptedDialogs::msgBox(text);
        }
    } observer;
    observer.window = exam;
    // Answering the entry's single line ends it, so the message arrives while the timer state is
    // sampled.
    answer(question(sizeTitleLine() + 1));
    QVERIFY(observer.runningDuringMessage);
    QCOMPARE(observer.messages, QStringList { oneLineDone });
}

// --- lamps, typed mirror, answer length ------------------------------------------------------

void tst_ExamChecking::lamps_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<int>("lit"); // 3, 4 or 5: the shape that is lit
    QTest::addColumn<QString>("answerLength");
    const QString first = question(102);
    // Three typed letters match nothing, lighting Shape3; the length label counts the 3
    // characters.
    QTest::newRow("first three letters: wrong") << "dim" << 0 << 3 << "3";
    QTest::newRow("whole line without spaces: right apart from spaces")
        << withoutSpaces(first) << 0 << 4 << "50";
    // Two trailing spaces give 56 characters and still count as right apart from spaces.
    QTest::newRow("extra spaces: right apart from spaces")
        << first + QStringLiteral("  ") << 0 << 4 << "56";
    QTest::newRow("exact line: right") << first << 0 << 5 << "54";
    QTest::newRow("capital letter: wrong") << QStringLiteral("D") + first.mid(1) << 0 << 3 << "54";
    // After "dim" and three backspaces the box is empty, yet the length shows 1, the value before
    // the last deletion.
    QTest::newRow("emptied box keeps the last length") << "dim" << 3 << 3 << "1";
    // Deleting the extra x restores the exact line, so Shape5 lights and the length is 54 again.
    QTest::newRow("last character removed again") << first + QStringLiteral("x") << 1 << 5 << "54";
}

// Only typing and backspaces happen here, with no Enter, so nothing is scored.
void tst_ExamChecking::lamps()
{
    QFETCH(QString, typed);
    QFETCH(int, backspaces);
    QFETCH(int, lit);
    QFETCH(QString, answerLength);
    chooseEntryAt(101);
    type(typed);
    for (int i = 0; i < backspaces; ++i)
        QTest::keyClick(exam->Text2, Qt::Key_Backspace);

    // Label2 mirrors the answer box exactly.
    QCOMPARE(exam->Label2->caption(), exam->Text2->text());
    QCOMPARE(exam->Label16->caption(), answerLength);
    const QColor red = vbColor(0x000000FF), white = vbColor(0x00FFFFFF);
    QCOMPARE(exam->Shape3->fillColor(), lit == 3 ? red : white);
    QCOMPARE(exam->Shape4->fillColor(), lit == 4 ? red : white);
    QCOMPARE(exam->Shape5->fillColor(), lit == 5 ? red : white);
}

// --- score and records -----------------------------------------------------------------------

void tst_ExamChecking::records_data()
{
    // Each click names a label found with findChild: Label24 saves, Label21 shows the list,
    // Label22 clears it and Label23 closes it, as the rows expect.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("shown");
    // The record a fresh exam produces: selective mode with score 0.
    const QString zero = QStringLiteral("选择式记忆得分：0");
    QTest::newRow("save then show")
        << QStringList { QStringLiteral("Label24"), QStringLiteral("Label21") }
        << QStringList { zero } << true;
    QTest::newRow("save while hidden stays hidden")
        << QStringList { QStringLiteral("Label24") } << QStringList { zero } << false;
    QTest::newRow("two saves give two equal lines") << QStringList { QStringLiteral("Label24"),
        QStringLiteral("Label24"), QStringLiteral("Label21") }
                                                    << QStringList { zero, zero } << true;
    QTest::newRow("clear while hidden, then show") << QStringList { QStringLiteral("Label24"),
        QStringLiteral("Label22"), QStringLiteral("Label21") }
                                                   << QStringList {} << true;
    QTest::newRow("clear while shown keeps it shown") << QStringList { QStringLiteral("Label21"),
        QStringLiteral("Label24"), QStringLiteral("Label22") }
                                                      << QStringList {} << true;
    QTest::newRow("close hides the list") << QStringList { QStringLiteral("Label24"),
        QStringLiteral("Label21"), QStringLiteral("Label23") }
                                          << QStringList { zero } << false;
    QTest::newRow("show appends nothing")
        << QStringList { QStringLiteral("Label21"), QStringLiteral("Label21") } << QStringList {}
        << true;
}

void tst_ExamChecking::records()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, lines);
    QFETCH(bool, shown);
    for (const QString &name : clicks)
        click(exam->findChild<VbLabel *>(name));

    QStringList items;
    for (int i = 0; i < exam->List1->count(); ++i)
        items.append(exam->List1->item(i)->text());
    QCOMPARE(items, lines);
    QCOMPARE(exam->List1->isVisible(), shown);
    // The clear and close labels stay visible in every row, whether or not the list is shown.
    QVERIFY(exam->Label22->isVisible());
    QVERIFY(exam->Label23->isVisible());
    QCOMPARE(exam->Label10->caption(), QStringLiteral("0"));
}

// At medium speed each exact answer nets 6 − 3 = 3, so two give 6; a wrong answer then costs 3,
// and Label18 resets the score to 0 before the third save.
void tst_ExamChecking::sequentialRecordAtMediumSpeed()
{
    click(exam->Check2);
    click(exam->Label19);
    giveAnswers(questions(102, 103)); // each + 6 - 3
    click(exam->Label24);
    answer(QStringLiteral("wrong"));
    click(exam->Label24);
    click(exam->Label18);
    click(exam->Label24);
    click(exam->Label21);

    QCOMPARE(exam->List1->count(), 3);
    QCOMPARE(exam->List1->item(0)->text(), QStringLiteral("顺序式记忆得分：6"));
    QCOMPARE(exam->List1->item(1)->text(), QStringLiteral("顺序式记忆得分：3"));
    QCOMPARE(exam->List1->item(2)->text(), QStringLiteral("顺序式记忆得分：0"));
    QVERIFY(exam->List1->isVisible());
    QCOMPARE(program->gameVariables().currentLine, 104); // the records leave the round alone
}

// A wrong answer at normal speed costs 2; after Label7 and Label18 the score reads 0, the question
// is hidden, the inf window is shown and the countdown reads 0.
void tst_ExamChecking::scoreResetKeepsTheRound()
{
    chooseEntryAt(101);
    answer(QStringLiteral("wrong"));
    QCOMPARE(exam->Label10->caption(), QStringLiteral("-2"));
    click(exam->Label7);
    click(exam->Label18);

    QCOMPARE(exam->Label10->caption(), QStringLiteral("0"));
    QVERIFY(exam->Text1->isHidden());
    QVERIFY(infShown());
    QCOMPARE(exam->Label4->caption(), QStringLiteral("0"));
    QCOMPARE(exam->Text1->text(), question(102));
    answer(QStringLiteral("wrong"));
    QCOMPARE(exam->Label10->caption(), QStringLiteral("-2"));
}

// The .moc include that follows is needed because this .cpp file declares a Q_OBJECT class.
QTEST_MAIN(tst_ExamChecking)
#include "exam/gamevariables.h"
#include "tst_exam_checking.moc"
