// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The exam window and its rounds: design, choosing an entry, the sequential start, the speeds,
// the countdown, "开始" and "停止", the pop-up, leaving and reopening.
#include "tst_exam_fixture.h"

#include "kit/platform.h"

#include <QImage>
#include <QLineEdit>

using namespace tavrel;

// init builds a new exam window through ExamFixture before every test function and data row, and
// cleanup tears it down, so each row sees the window in its design state. The test leaving
// reassigns exam when it reopens the window.
class tst_Exam : public QObject, private test::ExamFixture {
    Q_OBJECT

private slots:
    void init() { setUpExam(); }
    void cleanup() { tearDownExam(); }

    void windowDesign_data();
    void windowDesign();
    void controlPlaces_data();
    void controlPlaces();
    void designTexts_data();
    void designTexts();
    void newWindowState();
    void handPointer_data();
    void handPointer();

    void chooseEntry_data();
    void chooseEntry();
    void chooseAfterStopAndStart();
    void chooserHintUntilChosen();
    void sequentialStart_data();
    void sequentialStart();
    void speeds_data();
    void speeds();

    void countdownToRecall_data();
    void countdownToRecall();
    void popUpKeepsTextWhenTitleDisplayIsNoTitle();
    void fastCountdownRunsOnItsOwn();
    void startButton_data();
    void startButton();
    void stopButton_data();
    void stopButton();

    void newWindowEnter_data();
    void newWindowEnter();
    void closingPopUpMidExam();
    void leaving_data();
    void leaving();
};

// --- design ----------------------------------------------------------------------------------

void tst_Exam::windowDesign_data()
{
    QTest::addColumn<bool>("popUp");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("widthTwips");
    QTest::addColumn<int>("heightTwips");
    QTest::newRow("exam window") << false << "记忆考场" << 11880 << 8655;
    QTest::newRow("pop-up text view") << true << "内容" << 9045 << 2445;
}

void tst_Exam::windowDesign()
{
    QFETCH(bool, popUp);
    QFETCH(QString, caption);
    QFETCH(int, widthTwips);
    QFETCH(int, heightTwips);
    // The pop-up is fetched through infWindow here. The later tests read existingInf, which they
    // expect to stay null until the exam shows the pop-up.
    QWidget *window = popUp ? static_cast<QWidget *>(program->infWindow()) : exam;
    QCOMPARE(window->windowTitle(), caption);
    // Sizes are given in twips and compared after twipsToPixels: 11880 × 8655 for the exam and
    // 9045 × 2445 for the pop-up.
    QCOMPARE(window->size(), QSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips)));
    // The exam keeps a minimise box so that it can go to the taskbar; the pop-up has none.
    QCOMPARE(bool(window->windowFlags() & Qt::WindowMinimizeButtonHint), !popUp);
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Only the pop-up stays on top of other windows, and neither window has a maximise box.
    QCOMPARE(bool(window->windowFlags() & Qt::WindowStaysOnTopHint), popUp);
}

void tst_Exam::controlPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    // Each row names a control and its designed rectangle as left, top, width and height in twips;
    // the names also serve as row tags.
    const struct {
        const char *name;
        QRect twips;
    } places[] = {
        { "Label9", { 1200, 960, 900, 180 } },
        { "Label18", { 3960, 940, 720, 180 } },
        { "Label21", { 4680, 940, 960, 180 } },
        { "Label22", { 5640, 940, 1080, 180 } },
        { "Label23", { 6720, 940, 1080, 180 } },
        { "List1", { 4680, 1125, 3135, 750 } },
        { "Label20", { 8160, 940, 2340, 180 } },
        { "Label6", { 1680, 1920, 9135, 1335 } },
        { "Text1", { 1560, 3240, 9255, 2655 } },
        { "Combo1", { 1560, 5880, 9255, 300 } },
        { "Label1", { 10320, 5955, 375, 180 } },
        { "Check1", { 7567, 6200, 680, 200 } },
        { "Check2", { 8279, 6200, 680, 200 } },
        { "Check3", { 9000, 6200, 1815, 200 } },
        { "Label2", { 840, 6400, 10335, 495 } },
        { "Text2", { 840, 6860, 10335, 360 } },
        { "Shape3", { 1080, 8040, 375, 180 } },
        { "Shape4", { 1440, 8040, 375, 180 } },
        { "Shape5", { 1800, 8040, 375, 180 } },
        { "Shape1", { 7320, 7920, 4335, 375 } },
        { "Label24", { 7560, 8040, 720, 180 } },
        { "Label19", { 8587, 8040, 900, 180 } },
        { "Label11", { 9794, 8040, 375, 180 } },
        { "Label7", { 10476, 8040, 375, 180 } },
        { "Label25", { 11160, 8040, 360, 180 } },
    };
    for (const auto &place : places)
        QTest::newRow(place.name) << QString::fromLatin1(place.name) << place.twips;
}

void tst_Exam::controlPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    // Only direct children are searched. A control missing by that name fails at the QVERIFY
    // instead of being used as null.
    auto *control = exam->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control);
    // twipsRect converts all four numbers. For Text1, 1560, 3240 is the same corner at which the
    // pop-up later opens.
    QCOMPARE(control->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void tst_Exam::designTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("mode") << "Label9"
                          << "选择式记忆"
                          << "";
    QTest::newRow("score") << "Label10"
                           << "0"
                           << "";
    QTest::newRow("title display") << "Label6"
                                   << "内容"
                                   << "";
    QTest::newRow("entry lines") << "Label13"
                                 << "0"
                                 << "";
    QTest::newRow("question length") << "Label17"
                                     << "0"
                                     << "问题的实际字节长度";
    QTest::newRow("length without spaces") << "Label28"
                                           << "0"
                                           << "问题在忽略空格后的字节长度";
    QTest::newRow("answer length") << "Label16"
                                   << "0"
                                   << "目前在输入时测得的输入字符串长度";
    QTest::newRow("countdown") << "Label4"
                               << "20"
                               << "";
    QTest::newRow("typed mirror") << "Label2"
                                  << "键入内容"
                                  << "";
    QTest::newRow("show records") << "Label21"
                                  << "显示记录"
                                  << "追加记录并显示";
    QTest::newRow("save score") << "Label24"
                                << "保存成绩"
                                << "保存成绩";
    QTest::newRow("sequential start") << "Label19"
                                      << "按顺序出题"
                                      << "顺序式记忆";
    QTest::newRow("back") << "Label1"
                          << "返回"
                          << "";
    QTest::newRow("exit") << "Label25"
                          << "退出"
                          << "";
    // The credit label is expected to have neither a caption nor a tooltip. In every row, an empty
    // column expects caption() or toolTip() to return an empty text.
    QTest::newRow("credit") << "Label20"
                            << ""
                            << "";
}

void tst_Exam::designTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    auto *label = exam->findChild<VbLabel *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(label);
    QCOMPARE(label->caption(), caption);
    QCOMPARE(label->toolTip(), toolTip);
}

void tst_Exam::newWindowState()
{
    // Text2 opens with its design text 请键入 rather than empty, which newWindowEnter and startButton
    // build on.
    QCOMPARE(exam->Text2->text(), QStringLiteral("请键入"));
    QVERIFY(exam->Text1->text().isEmpty());
    QVERIFY(exam->Text1->isVisible());
    QVERIFY(exam->List1->isHidden());
    QCOMPARE(exam->List1->count(), 0);
    for (QCheckBox *box : { exam->Check1, exam->Check2, exam->Check3 })
        QVERIFY(!box->isChecked());
    // The chooser holds one item for each title in the corpus.
    QCOMPARE(exam->Combo1->count(), corpus::titleCount);
    // Filling the chooser chooses nothing: it shows no entry until the user picks one.
    QVERIFY(exam->Combo1->text().isEmpty());
    // An index of -1 confirms that nothing is selected, not only that the text is blank.
    QCOMPARE(exam->Combo1->currentIndex(), -1);
    QVERIFY(exam->Combo1->isEnabled());
    // Timer1 is set to the normal one-second interval but stays disabled until an entry is chosen.
    QCOMPARE(exam->Timer1->interval(), 1000);
    QCOMPARE(exam->Timer1->property("interval").toInt(), 1000); // what inspection tools read
    QVERIFY(!exam->Timer1->isEnabled());
    QVERIFY(!exam->Timer1->isActive());
    // A score factor of 2 goes with normal speed; speeds expects 3 for medium and 4 for fast.
    QCOMPARE(program->gameVariables().scoreFactor, qint16(2));
    QVERIFY(!program->existingInf());
    QCOMPARE(exam->Text1->font().pointSizeF(), 12.0);
    QVERIFY(exam->Text1->font().bold());
    QCOMPARE(exam->Label6->font().pointSizeF(), 10.5);
    QVERIFY(exam->Label6->font().bold());
    QCOMPARE(exam->Text2->font().pointSizeF(), 12.0);
    // Colours are given as vbColor values and compared with the palette roles that the label and
    // text boxes paint with.
    QCOMPARE(exam->Label6->palette().color(QPalette::Window), vbColor(0x00808080));
    QCOMPARE(exam->Label6->palette().color(QPalette::WindowText), vbColor(0x00FEF4ED));
    QCOMPARE(exam->Text1->palette().color(QPalette::Text), vbColor(0x00800000));
    QCOMPARE(exam->Text2->palette().color(QPalette::Text), vbColor(0x00008000));
    // All three lamp shapes start filled with the colour value 0x00FFFFFF.
    for (VbShape *lamp : { exam->Shape3, exam->Shape4, exam->Shape5 })
        QCOMPARE(lamp->fillColor(), vbColor(0x00FFFFFF));
}

void tst_Exam::handPointer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hand");
    // Rows that expect the hand check for a bitmap cursor whose pixmap is as large as the picture
    // in Form1's Image1. The arrow rows check that no cursor was ever set.
    for (const char *name : { "Label18", "Label19", "Label11", "Label7", "Label1", "Label21",
             "Label22", "Label23", "Label24", "Check1" })
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    QTest::newRow("Label25 keeps the arrow") << "Label25" << false;
    QTest::newRow("Check2 keeps the arrow") << "Check2" << false;
}

void tst_Exam::handPointer()
{
    QFETCH(QString, name);
    QFETCH(bool, hand);
    auto *control = exam->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control);
    if (hand) {
        QCOMPARE(control->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(control->cursor().pixmap().size(),
            program->form1()->Image1->picture().deviceIndependentSize().toSize());
    } else {
        // A false WA_SetCursor means no cursor was set on the control itself.
        QVERIFY(!control->testAttribute(Qt::WA_SetCursor));
    }
}

// --- starting a round ------------------------------------------------------------------------

void tst_Exam::chooseEntry_data()
{
    QTest::addColumn<int>("titleLine");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("entryLines");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("lengthWithoutSpaces");
    // The columns are the title's corpus line, the question shown, the entry's line count, its
    // length and its length without spaces. The first entry's question has four spaces, so 54 - 4
    // = 50.
    QTest::newRow("first entry") << 101 << "dim pen as new drawing.pen(system.drawing.color.red,1)"
                                 << "3"
                                 << "54"
                                 << "50";
    // The question is compared in lower case, so capitals in the corpus text must appear lowered
    // in the display.
    QTest::newRow("capitals lowered") << 3377 << "microsoft.csharp"
                                      << "1"
                                      << "16"
                                      << "16";
    QTest::newRow("last entry closed by the end marker")
        << 5149 << "system.drawing.printing.printrange"
        << "1"
        << "34"
        << "34";
    // This line is looked up by its title, not by a number. Its question has three spaces, so 42 -
    // 3 = 39.
    QTest::newRow("one-line entry with spaces")
        << corpus::titleLookup(QStringLiteral("6.在运行时更改窗体的 Size 属性"))
        << "me.size = new system.drawing.size(640,480)"
        << "1"
        << "42"
        << "39";
    // The title runs over several lines, one of them ended by a lone line feed.
    QTest::newRow("title with line breaks") << 723 << lowerAscii(corpus::loadCorpusLine(724))
                                            << QString::number(corpus::entryLength(723)) << "109"
                                            << "98";
}

void tst_Exam::chooseEntry()
{
    QFETCH(int, titleLine);
    QFETCH(QString, question);
    QFETCH(QString, entryLines);
    QFETCH(QString, length);
    QFETCH(QString, lengthWithoutSpaces);
    // The score is set to 7 first, so that choosing an entry is seen to reset it to 0.
    exam->Label10->setCaption(QStringLiteral("7"));
    chooseEntryAt(titleLine);

    QCOMPARE(exam->Label6->caption(), line(titleLine));
    QCOMPARE(exam->Text1->text(), question);
    QCOMPARE(exam->Label9->caption(), QStringLiteral("选择式记忆"));
    QCOMPARE(exam->Label13->caption(), entryLines);
    QCOMPARE(exam->Label17->caption(), length);
    QCOMPARE(exam->Label28->caption(), lengthWithoutSpaces);
    // The countdown starts at the question's length, so entry 101 gives 54.
    QCOMPARE(exam->Label4->caption(), length);
    QCOMPARE(exam->Label10->caption(), QStringLiteral("0"));
    QVERIFY(exam->Text2->text().isEmpty());
    QVERIFY(!exam->Combo1->isEnabled());
    QVERIFY(exam->Timer1->isActive());
    QCOMPARE(exam->Timer1->interval(), 1000);
    QVERIFY(exam->Text1->isVisible());
    QVERIFY(!program->existingInf());
    QCOMPARE(program->gameVariables().selectedTitleLine, titleLine);
    // The question comes from the line after the title line, and selectedEntryLength takes the
    // line count shown in Label13.
    QCOMPARE(program->gameVariables().currentLine, titleLine + 1);
    QCOMPARE(program->gameVariables().selectedEntryLength, entryLines.toInt());
}

// The chooser says what to do while no entry is chosen; the hint is drawn only, never read.
void tst_Exam::chooserHintUntilChosen()
{
    QLineEdit *field = exam->Combo1->lineEdit();
    // The lambda counts the grey pixels in a grab of the field: red below 0xB0, with red, green
    // and blue each within 16 of the next. The hint is expected to paint many such pixels and the
    // chosen title few.
    const auto greyPixels = [field] {
        const QImage picture = field->grab().toImage();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                count += qRed(p) < 0xB0 && qAbs(qRed(p) - qGreen(p)) < 16
                        && qAbs(qGreen(p) - qBlue(p)) < 16
                    ? 1
                    : 0;
            }
        }
        return count;
    };

    QCOMPARE(field->placeholderText(), QStringLiteral("选择一项开始记忆"));
    QVERIFY(exam->Combo1->text().isEmpty());
    // More than 50 grey pixels is taken as the hint being painted, while text() stays empty
    // because the placeholder is not the field's text.
    QVERIFY2(greyPixels() > 50, "the hint is drawn");

    chooseEntryAt(corpus::firstLine);
    QCOMPARE(exam->Combo1->text(), line(corpus::firstLine));
    QCOMPARE(exam->Label6->caption(), line(corpus::firstLine));
    // Once a title is chosen, the field's text is that title and almost no grey pixels remain, so
    // the hint is no longer drawn.
    QVERIFY2(greyPixels() < 10, "the entry's title replaces the hint");
}

void tst_Exam::chooseAfterStopAndStart()
{
    // Label11 is 停止 and Label7 is 开始. After a stop, 开始 still shows the pop-up and hides the
    // question, and the chooser stays enabled so another entry can be chosen.
    chooseEntryAt(101);
    click(exam->Label11);
    click(exam->Label7);
    QVERIFY(exam->Text1->isHidden());
    QVERIFY(exam->Combo1->isEnabled());
    chooseEntryAt(3377);

    // The new question is shown for its countdown; the pop-up is left as it is.
    QVERIFY(exam->Text1->isVisible());
    QCOMPARE(exam->Text1->text(), QStringLiteral("microsoft.csharp"));
    QCOMPARE(exam->Label4->caption(), QStringLiteral("16"));
    QVERIFY(exam->Timer1->isActive());
    QVERIFY(infShown());
    QCOMPARE(program->existingInf()->Text1->text(), line(101));
}

void tst_Exam::sequentialStart_data()
{
    QTest::addColumn<bool>("fromRecall"); // an entry chosen and "开始" clicked first
    QTest::addColumn<QString>("entryLines");
    QTest::addColumn<QString>("lengthWithoutSpaces");
    QTest::newRow("new window") << false << "0"
                                << "0";
    QTest::newRow("during the recall phase of an entry") << true << "3"
                                                         << "50";
}

void tst_Exam::sequentialStart()
{
    QFETCH(bool, fromRecall);
    QFETCH(QString, entryLines);
    QFETCH(QString, lengthWithoutSpaces);
    // The window must be active for the focus check on Text2 below to hold.
    exam->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(exam));
    if (fromRecall) {
        chooseEntryAt(101);
        // A wrong answer followed by 开始 puts entry 101 into its recall phase: the question is
        // hidden and the pop-up shown.
        answer(QStringLiteral("wrong"));
        click(exam->Label7);
        QVERIFY(infShown());
        QVERIFY(exam->Text1->isHidden());
    }
    click(exam->Label19);

    QCOMPARE(exam->Label9->caption(), QStringLiteral("顺序式记忆"));
    QCOMPARE(exam->Label6->caption(), line(101));
    QCOMPARE(exam->Text1->text(), question(102));
    QCOMPARE(exam->Label17->caption(), QStringLiteral("54"));
    QCOMPARE(exam->Label4->caption(), QStringLiteral("54"));
    QCOMPARE(exam->Label10->caption(), QStringLiteral("0"));
    QVERIFY(exam->Text2->text().isEmpty());
    QVERIFY(exam->Text2->hasFocus());
    QVERIFY(!exam->Combo1->isEnabled());
    QVERIFY(exam->Timer1->isActive());
    QVERIFY(!infShown());
    QVERIFY(exam->Text1->isVisible()); // a new question is shown, also after "开始"
    // The sequential start does not refresh the line-count and no-space labels. They keep their
    // design 0 in a new window, and entry 101's 3 and 50 after the recall phase.
    QCOMPARE(exam->Label13->caption(), entryLines);
    QCOMPARE(exam->Label28->caption(), lengthWithoutSpaces);
    QCOMPARE(program->gameVariables().currentLine, 102);
}

void tst_Exam::speeds_data()
{
    QTest::addColumn<bool>("running"); // an entry chosen before the clicks
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("fast");
    QTest::addColumn<bool>("medium");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("interval");
    // Each row lists the check boxes clicked, then the expected boxes, score factor and timer
    // interval in milliseconds: fast is 4 and 1 ms, medium 3 and 600 ms, normal 2 and 1000 ms.
    const QStringList fast { QStringLiteral("Check1") }, medium { QStringLiteral("Check2") };
    QTest::newRow("fast") << false << fast << true << false << 4 << 1;
    QTest::newRow("medium") << false << medium << false << true << 3 << 600;
    // The two boxes act as a pair: checking one clears the other, and clicking a checked box again
    // returns to normal.
    QTest::newRow("fast unchecks medium") << false << (medium + fast) << true << false << 4 << 1;
    QTest::newRow("medium unchecks fast") << false << (fast + medium) << false << true << 3 << 600;
    QTest::newRow("fast off is normal") << false << (fast + fast) << false << false << 2 << 1000;
    QTest::newRow("medium off is normal")
        << false << (medium + medium) << false << false << 2 << 1000;
    QTest::newRow("fast while counting down") << true << fast << true << false << 4 << 1;
    QTest::newRow("back to normal while counting down")
        << true << (medium + fast + fast) << false << false << 2 << 1000;
}

void tst_Exam::speeds()
{
    QFETCH(bool, running);
    QFETCH(QStringList, clicks);
    QFETCH(bool, fast);
    QFETCH(bool, medium);
    QFETCH(int, factor);
    QFETCH(int, interval);
    // Running rows choose entry 101, whose countdown starts at 54; the other rows keep the design
    // countdown of 20.
    if (running)
        chooseEntryAt(101);
    for (const QString &name : clicks)
        click(exam->findChild<QCheckBox *>(name));

    QCOMPARE(exam->Check1->isChecked(), fast);
    QCOMPARE(exam->Check2->isChecked(), medium);
    QCOMPARE(int(program->gameVariables().scoreFactor), factor);
    QCOMPARE(exam->Timer1->interval(), interval);
    // A speed neither starts nor stops the countdown, nor changes its label.
    QCOMPARE(exam->Timer1->isActive(), running);
    QCOMPARE(exam->Label4->caption(), running ? QStringLiteral("54") : QStringLiteral("20"));
}

// --- the countdown, "开始" and "停止" -----------------------------------------------------------

void tst_Exam::countdownToRecall_data()
{
    QTest::addColumn<bool>("sequential");
    QTest::addColumn<int>("titleLine");
    QTest::addColumn<int>("length");
    // Each row gives the title line of the entry that runs and its question's length, which the
    // countdown starts from and counts down one per tick.
    QTest::newRow("chosen entry") << false << 3377 << 16;
    QTest::newRow("sequential walk") << true << 101 << 54;
}

void tst_Exam::countdownToRecall()
{
    QFETCH(bool, sequential);
    QFETCH(int, titleLine);
    QFETCH(int, length);
    exam->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(exam));
    if (sequential)
        click(exam->Label19);
    else
        chooseEntryAt(titleLine);
    // Text typed while the question is shown stays until the recall phase starts.
    type(QStringLiteral("peek"));

    // After length - 1 ticks, 15 of 16 for the chosen entry, the caption reads 1 and the phase has
    // not yet changed.
    tick(length - 1);
    QCOMPARE(exam->Label4->caption(), QStringLiteral("1"));
    QVERIFY(exam->Text1->isVisible());
    QVERIFY(exam->Timer1->isActive());
    QVERIFY(!program->existingInf());
    QCOMPARE(exam->Text2->text(), QStringLiteral("peek"));

    // The last tick reaches 0. The timer stops, the question is hidden and the pop-up shows the
    // title. The answer box is cleared and given the focus.
    tick();
    QCOMPARE(exam->Label4->caption(), QStringLiteral("0"));
    QVERIFY(!exam->Timer1->isActive());
    QVERIFY(exam->Text1->isHidden());
    QVERIFY(infShown());
    QCOMPARE(program->existingInf()->Text1->text(), line(titleLine));
    QVERIFY(exam->Text2->text().isEmpty());
    QVERIFY(exam->Text2->hasFocus());
    QVERIFY(!exam->Combo1->isEnabled());
    // The pop-up opens at Text1's design corner, 1560, 3240 twips, and stays on top.
    QCOMPARE(program->existingInf()->pos(), QPoint(twipsToPixels(1560), twipsToPixels(3240)));
    QVERIFY(program->existingInf()->windowFlags() & Qt::WindowStaysOnTopHint);
}

void tst_Exam::popUpKeepsTextWhenTitleDisplayIsNoTitle()
{
    inf *popUp = program->infWindow();
    popUp->Text1->setText(QStringLiteral("earlier title"));
    exam->Label4->setCaption(QStringLiteral("1")); // the design text "内容" is in the display
    // Timer1 is enabled by hand with the countdown at 1, so one tick reaches 0 without an entry
    // being chosen.
    exam->Timer1->setEnabled(true);
    tick();
    QVERIFY(popUp->isVisible());
    // The pop-up is shown, but its text is not replaced by the display's design text.
    QCOMPARE(popUp->Text1->text(), QStringLiteral("earlier title"));
}

void tst_Exam::fastCountdownRunsOnItsOwn()
{
    // Check1 sets a 1 ms interval, so the countdown of 16 runs on real time; QTRY_COMPARE waits
    // for it instead of ticking by hand.
    click(exam->Check1);
    chooseEntryAt(3377);
    QTRY_COMPARE(exam->Label4->caption(), QStringLiteral("0"));
    QVERIFY(infShown());
    QVERIFY(exam->Text1->isHidden());
}

void tst_Exam::startButton_data()
{
    QTest::addColumn<QString>("before"); // "new", "memorising" or "stopped"
    QTest::addColumn<bool>("recall");
    QTest::addColumn<bool>("chooserEnabled");
    // Rows name the state before "d" is typed and 开始 is clicked, whether the recall phase should
    // follow, and whether the chooser should then be enabled.
    QTest::newRow("new window does nothing") << "new" << false << true;
    QTest::newRow("memorising") << "memorising" << true << false;
    QTest::newRow("stopped keeps the chooser enabled") << "stopped" << true << true;
}

void tst_Exam::startButton()
{
    QFETCH(QString, before);
    QFETCH(bool, recall);
    QFETCH(bool, chooserEnabled);
    if (before != QLatin1String("new")) {
        chooseEntryAt(101);
        // Four ticks leave entry 101 mid-countdown, at 54 - 4 = 50.
        tick(4);
    }
    if (before == QLatin1String("stopped"))
        click(exam->Label11);
    type(QStringLiteral("d"));
    click(exam->Label7);

    QCOMPARE(exam->Combo1->isEnabled(), chooserEnabled);
    if (!recall) {
        // In a new window 开始 changes nothing: the countdown stays at 20, the question stays
        // visible, no pop-up opens, and the typed d follows the design text 请键入.
        QCOMPARE(exam->Label4->caption(), QStringLiteral("20"));
        QVERIFY(exam->Text1->isVisible());
        QVERIFY(!program->existingInf());
        QCOMPARE(exam->Text2->text(), QStringLiteral("请键入d"));
        return;
    }
    QCOMPARE(exam->Label4->caption(), QStringLiteral("0"));
    QVERIFY(!exam->Timer1->isActive());
    QVERIFY(exam->Text1->isHidden());
    QVERIFY(infShown());
    QCOMPARE(program->existingInf()->Text1->text(), line(101));
    QVERIFY(exam->Text2->text().isEmpty());
}

void tst_Exam::stopButton_data()
{
    QTest::addColumn<bool>("inRecall");
    QTest::addColumn<QString>("countdown");
    QTest::newRow("during the recall phase") << true << "0";
    // In the memorising row the stop leaves 54 - 3 = 51 on the countdown; in the recall row 开始 has
    // already brought it to 0.
    QTest::newRow("during the memorising phase") << false << "51";
}

void tst_Exam::stopButton()
{
    QFETCH(bool, inRecall);
    QFETCH(QString, countdown);
    chooseEntryAt(101);
    // After the wrong answer x the score reads -2 and question 102 remains, as the checks after 停止
    // show.
    answer(QStringLiteral("x"));
    type(QStringLiteral("typed"));
    tick(3);
    if (inRecall)
        click(exam->Label7);
    // The answer box is read just before 停止, so the check below shows that the stop leaves it
    // untouched.
    const QString answerBefore = exam->Text2->text();
    click(exam->Label11);

    // In both phases 停止 stops the timer, shows the question again, hides the pop-up, enables the
    // chooser and sets the mode back to 选择式记忆.
    QVERIFY(!exam->Timer1->isActive());
    QVERIFY(exam->Text1->isVisible());
    QVERIFY(exam->Combo1->isEnabled());
    QVERIFY(!infShown());
    QCOMPARE(exam->Label4->caption(), countdown);
    QCOMPARE(exam->Label9->caption(), QStringLiteral("选择式记忆"));
    QCOMPARE(exam->Text1->text(), question(102));
    QCOMPARE(exam->Label10->caption(), QStringLiteral("-2"));
    QCOMPARE(exam->Text2->text(), answerBefore);
}

// --- Enter in a new window, the pop-up's close box, leaving ----------------------------------

void tst_Exam::newWindowEnter_data()
{
    QTest::addColumn<bool>("emptyAnswer");
    QTest::addColumn<QString>("score");
    // In a new window the question is empty and the answer holds 请键入, so Enter counts a mismatch,
    // for a score of -2. Clearing the answer makes it match, for a score of 4.
    QTest::newRow("design text is a mismatch") << false << "-2";
    QTest::newRow("empty answer matches the empty question") << true << "4";
}

void tst_Exam::newWindowEnter()
{
    QFETCH(bool, emptyAnswer);
    QFETCH(QString, score);
    if (emptyAnswer)
        exam->Text2->clear();
    pressEnter();

    QCOMPARE(exam->Label10->caption(), score);
    // A match leaves the chooser enabled, the timer off and the countdown at its design 20. A
    // mismatch disables the chooser and starts the timer with the countdown at 0.
    QCOMPARE(exam->Combo1->isEnabled(), emptyAnswer);
    QCOMPARE(exam->Timer1->isActive(), !emptyAnswer);
    // Neither case opens a message box.
    QVERIFY(dialogs->messages.isEmpty());
    if (emptyAnswer) {
        QCOMPARE(exam->Label4->caption(), QStringLiteral("20"));
        return;
    }
    QCOMPARE(exam->Label4->caption(), QStringLiteral("0"));
    QVERIFY(exam->Text2->text().isEmpty());
    // Started at 0 the countdown never reaches 0 again and runs on until "停止".
    for (const char *expected : { "-1", "-2", "-3" }) {
        tick();
        QCOMPARE(exam->Label4->caption(), QString::fromLatin1(expected));
        QVERIFY(!program->existingInf());
        QVERIFY(exam->Timer1->isActive());
    }
    // 停止 ends the countdown that runs below zero and leaves its last value, -3, on the label.
    click(exam->Label11);
    QVERIFY(!exam->Timer1->isActive());
    QCOMPARE(exam->Label4->caption(), QStringLiteral("-3"));
}

void tst_Exam::closingPopUpMidExam()
{
    chooseEntryAt(101);
    click(exam->Label7);
    inf *first = program->existingInf();
    QVERIFY(first && first->isVisible());
    // Moving the pop-up before closing it lets the second show prove that its place is set anew.
    first->move(0, 0);
    // Once closed, the pop-up is expected to be gone, so existingInf returns null.
    first->close();
    QVERIFY(!program->existingInf());

    // The exam goes on; hiding the closed pop-up does not create it.
    QVERIFY(exam->isVisible());
    // The right answer to question 102 moves the exam on to 103, and the score reads 2.
    answer(question(102));
    QCOMPARE(exam->Text1->text(), question(103));
    QCOMPARE(exam->Label10->caption(), QStringLiteral("2"));
    QVERIFY(exam->Timer1->isActive());
    QVERIFY(!program->existingInf());

    // The next show creates it anew: placed and topmost again.
    tick(48);
    // After 48 more ticks the countdown reaches 0 and the pop-up returns at its design place,
    // still showing entry 101's title.
    inf *second = program->existingInf();
    QVERIFY(second && second->isVisible());
    QCOMPARE(second->pos(), QPoint(twipsToPixels(1560), twipsToPixels(3240)));
    QVERIFY(second->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(second->Text1->text(), line(101));
}

void tst_Exam::leaving_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("close box") << "close box";
    QTest::newRow("返回") << "Label1";
    QTest::newRow("退出") << "Label25";
}

void tst_Exam::leaving()
{
    QFETCH(QString, way);
    Form1 *main = program->form1();
    // A caption is put on the main window's Label3, so that leaving can be seen to clear it.
    main->Label3->setCaption(QStringLiteral("a title"));
    // Medium speed, a saved score, shown records and the recall phase give leaving as much state
    // as possible to discard.
    click(exam->Check2);
    chooseEntryAt(101);
    answer(question(102));
    click(exam->Label24);
    click(exam->Label21);
    click(exam->Label7);
    QVERIFY(infShown());
    QVERIFY(main->isHidden());

    // The close box is driven through close(), while 返回 and 退出 are clicked by their label names.
    if (way == QLatin1String("close box"))
        exam->close();
    else
        click(exam->findChild<VbLabel *>(way));

    // Every way destroys both the exam and the pop-up, shows the main window again and gives Text1
    // the focus.
    QVERIFY(!program->existingGame());
    QVERIFY(!program->existingInf());
    QVERIFY(main->isVisible());
    QCOMPARE(main->Label3->caption(), QString());
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTRY_VERIFY(main->Text1->hasFocus());
    // The current line stays at 103, moved on from 102 by the right answer, because the game
    // variables outlive the exam window.
    QCOMPARE(program->gameVariables().currentLine, 103); // the variables outlive the window

    // Reopening gives a window in its design state: score 0, selective mode, countdown 20, an
    // empty hidden list, medium unchecked and the score factor back to 2.
    exam = openExam();
    QVERIFY(exam != nullptr);
    QCOMPARE(exam->Label10->caption(), QStringLiteral("0"));
    QCOMPARE(exam->Label9->caption(), QStringLiteral("选择式记忆"));
    QCOMPARE(exam->Label4->caption(), QStringLiteral("20"));
    QCOMPARE(exam->List1->count(), 0);
    QVERIFY(exam->List1->isHidden());
    QVERIFY(!exam->Check2->isChecked());
    QCOMPARE(program->gameVariables().scoreFactor, qint16(2));
    QCOMPARE(exam->Combo1->count(), corpus::titleCount);
    QVERIFY(!exam->Timer1->isActive());
    QVERIFY(!program->existingInf());
}

QTEST_MAIN(tst_Exam)
#include "exam/gamevariables.h"
#include "tst_exam.moc"

#include <QCheckBox>
