// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reading sprite: opening from the fast-reading window, reading, pause and continue, Go
// and First, moving the strip, the tooltip of the record pointer and the way back.
#include "app/tavrelapp.h"
#include "corpus/corpus.h"
#include "kit/picturebox.h"
#include "kit/platform.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbshape.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"
#include "practice/form1.h"
#include "reading/form5.h"
#include "reading/form6.h"
#include "reading/readingvariables.h"
#include "support/guitest.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

using namespace tavrel;

using test::line;
using test::typeInto;

namespace {

const QString crlf = QStringLiteral("\r\n");

// Number of characters in corpus line n. The tests use it as a tick count, because each timer tick
// shows one more character and a line is finished after exactly that many ticks.
int length(int n)
{
    return int(line(n).size());
}

// Which controls can be used: Timer1, Text3, Go, || and |>, in that order.
struct Controls {
    // Fields follow the order in which controls() reads them: Timer1 running, then Text3, Label1
    // (Go), Label6 (||) and Label7 (|>) enabled.
    bool timer, text3, go, pause, resume;
    // Needed so that QCOMPARE can compare two snapshots field by field.
    bool operator==(const Controls &other) const
    {
        return timer == other.timer && text3 == other.text3 && go == other.go
            && pause == other.pause && resume == other.resume;
    }
};

// While reading, the timer runs and only || can be used. The record box Text3 and Go stay disabled
// until a pause.
const Controls readingState { true, false, false, true, false };
// While paused, the timer is stopped and Text3, Go and |> can be used. || is disabled, so a second
// pause click changes nothing.
const Controls pausedState { false, true, true, false, true };

// Lets QCOMPARE print both Controls values on a mismatch. QTest::toString hands back a buffer that
// QtTest frees after printing.
char *toString(const Controls &c)
{
    return QTest::toString(QStringLiteral("timer %1 Text3 %2 Go %3 || %4 |> %5")
                               .arg(c.timer)
                               .arg(c.text3)
                               .arg(c.go)
                               .arg(c.pause)
                               .arg(c.resume));
}

} // namespace

// Registers Controls with the meta-type system so it can be a data column, as in
// pauseAndContinue_data.
Q_DECLARE_METATYPE(Controls)

class ReadingSpriteTest : public QObject, protected test::ProgramFixture {
    Q_OBJECT

private:
    // Set by init and cleared by cleanup, so each test function starts from a freshly opened pair
    // of windows.
    Form5 *reading = nullptr;
    Form6 *sprite = nullptr;

    // Calls the timer handler directly, so a test steps the sprite a known number of characters
    // instead of waiting on the 80 ms interval.
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            sprite->Timer1_Timer();
    }

    void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }

    // Snapshot in the field order of Controls. Label1, Label6 and Label7 stand for Go, || and |>.
    Controls controls() const
    {
        return { sprite->Timer1->isActive(), sprite->Text3->isEnabled(),
            sprite->Label1->isEnabled(), sprite->Label6->isEnabled(), sprite->Label7->isEnabled() };
    }

    // Pauses first, because Text3 and Go are disabled while reading and a click on them would be
    // lost. Go then starts reading from the typed record.
    void goTo(const QString &typed)
    {
        click(sprite->Label6);
        typeInto(sprite->Text3, typed);
        click(sprite->Label1);
    }

private slots:
    // Check1 is ticked before Picture4 is clicked, so the sprite opens already reading.
    // openingState expects exactly that.
    void init()
    {
        setUpProgram();
        reading = program->form5();
        reading->show();
        click(reading->Check1); // reading when the sprite is opened
        click(reading->Picture4);
        sprite = program->existingForm6();
        QVERIFY(sprite);
        QVERIFY(QTest::qWaitForWindowExposed(sprite));
    }

    // Clearing the pointers keeps a later test from touching windows that tearDownProgram has
    // already removed.
    void cleanup()
    {
        tearDownProgram();
        reading = nullptr;
        sprite = nullptr;
    }

    // The sprite replaces the reading window as a frameless, always-on-top strip. Its place and
    // size are given in twips and converted, so the comparisons hold at any screen scale.
    void openingState()
    {
        QVERIFY(sprite->isVisible());
        QVERIFY(reading->isHidden());
        QVERIFY(sprite->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(sprite->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(sprite->pos(), QPoint(twipsToPixels(1), twipsToPixels(1)));
        QCOMPARE(sprite->size(), QSize(twipsToPixels(12000), twipsToPixels(1230)));
        QCOMPARE(sprite->Text1->text(), QString());
        QCOMPARE(sprite->Text2->text(), QString());
        QCOMPARE(sprite->Text3->text(), QStringLiteral("101"));
        QCOMPARE(sprite->Timer1->interval(), 80);
        QCOMPARE(controls(), readingState);
        // First, End, Up and Down stay enabled in both states, unlike the controls that Controls
        // tracks.
        for (VbLabel *always : { sprite->Label2, sprite->Label3, sprite->Label4, sprite->Label5 })
            QVERIFY(always->isEnabled());
        QCOMPARE(program->module1().spritePosition.lineNumber, 101);
        QCOMPARE(program->module1().spritePosition.charPos, 1);

        tick();
        QCOMPARE(sprite->Text1->text(), QStringLiteral("1"));
        QCOMPARE(sprite->Text3->text(), QStringLiteral("101"));
    }

    void timerTicksDriveTheSprite()
    {
        QTRY_VERIFY(!sprite->Text1->text().isEmpty());
        QVERIFY(line(101).startsWith(sprite->Text1->text()));
    }

    // One row per control: its geometry in twips, its caption or text, and its tooltip. Text1 and
    // Text2 start empty and Text3 shows 101.
    void controlsFollowTheDesign_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("toolTip");

        const auto row = [](const char *name, QRect twips, const char *caption, const char *tip) {
            QTest::newRow(name) << QString::fromLatin1(name) << twips << QString::fromUtf8(caption)
                                << QString::fromUtf8(tip);
        };
        row("Text1", { 2160, 140, 9680, 495 }, "", "");
        row("Text2", { 2160, 640, 9680, 495 }, "", "");
        row("Text3", { 240, 600, 1335, 270 }, "101", "");
        row("Label1", { 1720, 615, 255, 255 }, "Go", "从左侧数据序号开始读");
        row("Label2", { 240, 915, 450, 180 }, "First", "从头读");
        row("Label6", { 913, 915, 180, 180 }, "||",
            "暂停，以便于复制和粘贴，并可使用上面的输入框。");
        row("Label7", { 1316, 915, 180, 180 }, "|>", "继续阅读");
        row("Label3", { 1720, 915, 270, 180 }, "End", "返回");
        row("Label4", { 1440, 240, 180, 180 }, "Up", "将窗口向上移动");
        row("Label5", { 1720, 240, 360, 180 }, "Down", "将窗口向下移动");
    }

    void controlsFollowTheDesign()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        // Only direct children are searched, so a control nested inside another widget under the
        // same name would not match.
        auto *control = sprite->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(control);
        QCOMPARE(
            control->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        // The shown text is read according to the control type. Anything that is neither a label
        // nor a line edit is taken to be a VbTextArea.
        if (auto *label = qobject_cast<VbLabel *>(control))
            QTEST(label->caption(), "caption");
        else if (auto *box = qobject_cast<QLineEdit *>(control))
            QTEST(box->text(), "caption");
        else
            QTEST(qobject_cast<VbTextArea *>(control)->text(), "caption");
        QTEST(control->toolTip(), "toolTip");
    }

    // Each row is a sequence of label clicks made from the opening reading state, followed by the
    // state expected afterwards.
    void pauseAndContinue_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<Controls>("expected");

        QTest::newRow("|| pauses") << QStringList { QStringLiteral("Label6") } << pausedState;
        QTest::newRow("|> continues")
            << QStringList { QStringLiteral("Label6"), QStringLiteral("Label7") } << readingState;
        QTest::newRow("First from paused reads")
            << QStringList { QStringLiteral("Label6"), QStringLiteral("Label2") } << readingState;
        QTest::newRow("First while reading keeps reading")
            << QStringList { QStringLiteral("Label2") } << readingState;
        // Disabled labels ignore clicks, so |> and Go leave reading untouched.
        QTest::newRow("disabled |> and Go do nothing while reading")
            << QStringList { QStringLiteral("Label7"), QStringLiteral("Label1") } << readingState;
        QTest::newRow("disabled || does nothing while paused")
            << QStringList { QStringLiteral("Label6"), QStringLiteral("Label6") } << pausedState;
    }

    // Labels are found by object name. A name with no matching label would give a null pointer to
    // click.
    void pauseAndContinue()
    {
        QFETCH(QStringList, clicks);
        for (const QString &name : clicks)
            click(sprite->findChild<VbLabel *>(name));
        QTEST(controls(), "expected");
    }

    void continueGoesOnWhereReadingStopped()
    {
        tick(4);
        click(sprite->Label6);
        typeInto(sprite->Text3, QStringLiteral("3377"));
        click(sprite->Label7);
        tick();
        QCOMPARE(sprite->Text1->text(), line(101).left(5));
        QCOMPARE(sprite->Text3->text(), QStringLiteral("101")); // written back over the typed text
    }

    // Rows hold the typed record, the line it leads to (0 when Go refuses it), and the first
    // character expected after one tick in the title box or the content box. Fractions round half
    // to even: 150.5 becomes 150 and 151.5 becomes 152. Only 101 to 5150 is accepted.
    void goStartsAtATypedLine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("lineNumber"); // 0: ignored, the sprite stays paused
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("content");

        QTest::newRow("100 is ignored") << "100" << 0 << ""
                                        << "";
        QTest::newRow("101 starts at the first title") << "101" << 101 << "1"
                                                       << "";
        QTest::newRow("105 is a title line") << "105" << 105 << "2"
                                             << "";
        QTest::newRow("106 is a code line, typed into the content box")
            << "106" << 106 << "" << line(106).left(1);
        QTest::newRow("150.5 goes to the even neighbour 150") << "150.5" << 150 << "8"
                                                              << "";
        QTest::newRow("151.5 goes to the even neighbour 152") << "151.5" << 152 << ""
                                                              << "D";
        QTest::newRow("5150 is the last line") << "5150" << 5150 << ""
                                               << "S";
        QTest::newRow("5150.4 is beyond the last line") << "5150.4" << 0 << ""
                                                        << "";
        QTest::newRow("5151, the end marker, is ignored") << "5151" << 0 << ""
                                                          << "";
        QTest::newRow("abc is ignored") << "abc" << 0 << ""
                                        << "";
    }

    void goStartsAtATypedLine()
    {
        QFETCH(QString, typed);
        QFETCH(int, lineNumber);
        // Three characters are shown before Go, so a refused record can be recognised by the title
        // box still holding them.
        tick(3); // "1.在" in the title box
        goTo(typed);

        // A refused record leaves the sprite paused. The shown text is kept, the typed text stays
        // in Text3, and no message box appears.
        if (lineNumber == 0) {
            QCOMPARE(controls(), pausedState);
            QCOMPARE(sprite->Text1->text(), line(101).left(3));
            QCOMPARE(sprite->Text3->text(), typed);
            QVERIFY(dialogs->messages.isEmpty());
            return;
        }
        // An accepted record switches back to reading at once and empties both boxes. The first
        // tick then puts the line's first character into the title box for a title line, or into
        // the content box for a code line.
        QCOMPARE(controls(), readingState);
        QCOMPARE(program->module1().spritePosition.lineNumber, lineNumber);
        QCOMPARE(sprite->Text1->text(), QString());
        QCOMPARE(sprite->Text2->text(), QString());
        tick();
        QTEST(sprite->Text1->text(), "title");
        QTEST(sprite->Text2->text(), "content");
        QCOMPARE(sprite->Text3->text(), QString::number(lineNumber));
    }

    // Counts the ticks needed for every code line from 106 up to the next title line, since each
    // line costs its length in ticks.
    void codeLineStartKeepsTheTitleEmptyUntilTheNextTitle()
    {
        goTo(QStringLiteral("106"));
        int nextTitle = 106;
        int ticks = 0;
        for (; !corpus::isTitleLine(line(nextTitle)); ++nextTitle)
            ticks += length(nextTitle);
        tick(ticks);
        QCOMPARE(sprite->Text1->text(), QString());
        QVERIFY(sprite->Text2->text().startsWith(line(106) + crlf));
        // Two more ticks show the first two characters of the next title, and the record box moves
        // on to that title's number.
        tick(2);
        QCOMPARE(sprite->Text1->text(), line(nextTitle).left(2));
        QCOMPARE(sprite->Text3->text(), QString::number(nextTitle));
    }

    void firstRestartsAtOnce()
    {
        goTo(QStringLiteral("3377"));
        tick(length(3377) + 3);
        QVERIFY(!sprite->Text2->text().isEmpty());
        click(sprite->Label2);
        QCOMPARE(sprite->Text1->text(), QString());
        QCOMPARE(sprite->Text2->text(), QString());
        QCOMPARE(program->module1().spritePosition.lineNumber, 101);
        QCOMPARE(program->module1().spritePosition.charPos, 1);
        tick();
        QCOMPARE(sprite->Text1->text(), QStringLiteral("1"));
    }

    void afterTheLastLineReadingGoesOnAt101()
    {
        goTo(QStringLiteral("5150"));
        tick(length(5150));
        QCOMPARE(sprite->Text2->text(), line(5150) + crlf);
        QCOMPARE(sprite->Text3->text(), QStringLiteral("101"));
        tick();
        QCOMPARE(sprite->Text1->text(), QStringLiteral("1"));
    }

    // Rows hold the sequence of clicks (U for Up, D for Down) and the expected top in twips. Each
    // accepted move shifts the strip by 200 twips from its opening top of 1.
    void upAndDown_data()
    {
        QTest::addColumn<QString>("moves"); // U: Up, D: Down
        QTest::addColumn<int>("topTwips");

        // The strip moves unless the button that moves it back (Down after Up, Up after Down,
        // both 240 to 420 twips below its top) would leave the 800 × 800 pixel test screen.
        QTest::newRow("Up goes 200 twips above the screen") << "U" << 1 - 200;
        QTest::newRow("Down brings it back") << "UD" << 1;
        QTest::newRow("Down from the opening place") << "D" << 1 + 200;
        // Every move is a fixed 200 twips, so three Downs and three Ups end exactly at 1 twip
        // again.
        QTest::newRow("no drift from rounding") << "DDDUUU" << 1;
        // The first Up puts the top at -199. A second Up would put the Down button at -159 to 21
        // twips, partly above the screen, so it is refused.
        QTest::newRow("second Up would take Down off the top") << "UU" << 1 - 200;
        QTest::newRow("Up stays refused") << "UUUUUUUUUU" << 1 - 200;
        // On the 800 × 800 pixel screen, 57 Downs are accepted and the remaining 13 are refused.
        QTest::newRow("Down stops while Up is on the screen") << QString(70, u'D') << 1 + 57 * 200;
        // One Up from the lowest place goes back a single step, to 1 + 56 × 200 twips.
        QTest::newRow("Up from the lowest place") << QString(70, u'D') + u'U' << 1 + 56 * 200;
    }

    void upAndDown()
    {
        QFETCH(QString, moves);
        QFETCH(int, topTwips);
        // The expected limits in the data depend on this screen size, so it is checked first.
        QCOMPARE(sprite->screen()->availableGeometry(), QRect(0, 0, 800, 800));
        const int left = sprite->x();
        for (QChar move : moves)
            click(move == u'U' ? sprite->Label4 : sprite->Label5);
        QCOMPARE(sprite->y(), twipsToPixels(topTwips));
        // Up and Down change only the vertical place.
        QCOMPARE(sprite->x(), left);
    }

    // The number in the tooltip is the typed text read as a number. 150.5 keeps its fraction,
    // while text that is not a number and an empty box both read 0.
    void tooltipOfTheRecordPointer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("number");

        QTest::newRow("line number") << "101"
                                     << "101";
        QTest::newRow("fraction kept") << "150.5"
                                       << "150.5";
        QTest::newRow("no number reads 0") << "abc"
                                           << "0";
        QTest::newRow("empty box reads 0") << ""
                                           << "0";
    }

    void tooltipOfTheRecordPointer()
    {
        QFETCH(QString, typed);
        QFETCH(QString, number);
        click(sprite->Label6); // Text3 takes the mouse only while paused
        typeInto(sprite->Text3, typed);
        // Two moves to different points inside Text3 make sure a mouse move reaches the box, which
        // is when the tooltip is compared.
        QTest::mouseMove(sprite->Text3, QPoint(5, 5));
        QTest::mouseMove(sprite->Text3, QPoint(8, 6));
        QCOMPARE(sprite->Text3->toolTip(),
            QStringLiteral("目前记录指针序号为：") + number
                + QStringLiteral("，可输入范围应为：101-5150之间，如输入范围之外应为无效输入"));
    }

    // Leaving by the End label and leaving by a plain close must behave the same.
    void leavingReturnsToTheReadingWindow_data()
    {
        QTest::addColumn<bool>("byEnd");
        QTest::newRow("End") << true;
        QTest::newRow("system close command") << false;
    }

    void leavingReturnsToTheReadingWindow()
    {
        QFETCH(bool, byEnd);
        // Moving to 3377 first means the later reopen can show that the old position was not kept.
        goTo(QStringLiteral("3377"));
        // QPointer becomes null once the sprite object is deleted, which may happen after the
        // close returns, hence the QTRY_VERIFY below.
        QPointer<Form6> closing = sprite;
        if (byEnd)
            click(sprite->Label3);
        else
            sprite->close();

        QVERIFY(!program->existingForm6());
        QTRY_VERIFY(!closing);
        QCOMPARE(program->existingForm5(), reading);
        QVERIFY(reading->isVisible());
        // The reading window comes back with its timer stopped even though Check1 stays ticked.
        QVERIFY(!reading->Timer1->isActive());
        QVERIFY(reading->Check1->isChecked());

        // Opened again, the sprite starts again at line 101.
        click(reading->Picture4);
        sprite = program->existingForm6();
        QVERIFY(sprite);
        QCOMPARE(program->module1().spritePosition.lineNumber, 101);
        QCOMPARE(sprite->Text3->text(), QStringLiteral("101"));
        QCOMPARE(controls(), readingState);
    }

    // Both windows are closed first so that the main window is shown. Then the whole chain is
    // walked: Picture7 opens reading, Picture4 opens the sprite, Label3 returns, and Picture1 goes
    // back to the main window.
    void wholeWayFromTheMainWindowAndBack()
    {
        program->closeWindow(sprite);
        program->closeWindow(reading);
        Form1 *main = program->form1();
        QVERIFY(main->isVisible());

        click(main->Picture7);
        reading = program->existingForm5();
        QVERIFY(reading && reading->isVisible() && main->isHidden());
        click(reading->Picture4);
        sprite = program->existingForm6();
        QVERIFY(sprite && sprite->isVisible() && reading->isHidden() && main->isHidden());
        click(sprite->Label3);
        QVERIFY(reading->isVisible() && main->isHidden());
        click(reading->Picture1);
        QVERIFY(main->isVisible());
        // Returning to the main window leaves neither reading window in existence.
        QVERIFY(!program->existingForm5());
        QVERIFY(!program->existingForm6());
    }
};

QTEST_MAIN(ReadingSpriteTest)
#include "tst_reading_sprite.moc"
