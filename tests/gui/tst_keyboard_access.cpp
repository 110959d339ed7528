// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole program from the keyboard and to a screen reader: a walk with no mouse event, the
// Tab order of every window, picture and label buttons worked by keys, Enter in the title
// lists, and what Qt's accessibility interface tells of every control.
#include "app/form2.h"
#include "app/start.h"
#include "app/tavrelapp.h"
#include "core/textrules.h"
#include "corpus/corpus.h"
#include "exam/game.h"
#include "exam/gamevariables.h"
#include "kit/keyboard.h"
#include "kit/picturebox.h"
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
#include "support/storebuttons.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

using namespace tavrel;
using test::samePicture;

namespace {

// Counts every mouse button event the application sees.
class MouseWatch : public QObject {
public:
    // Installing the filter on the application object lets the watch see button events for every
    // widget and window; the destructor removes it, so a watch lives only as long as the test
    // scope that makes it.
    MouseWatch() { qApp->installEventFilter(this); }
    ~MouseWatch() override { qApp->removeEventFilter(this); }
    // keyboardOnlyWalk expects this to still be 0 at its end, which proves no step of the walk
    // needed a press, release or double click.
    int buttonEvents = 0;

protected:
    // The target object is ignored; only the event type matters for the count.
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            ++buttonEvents;
            break;
        default:
            break;
        }
        // Returning false lets every event go on to its receiver, so the watch only counts and
        // changes nothing the program sees.
        return false;
    }
};

QWindow *activeWindowHandle()
{
    // Null when no window of the application is active, for example between closing one window and
    // activating the next.
    QWidget *active = QApplication::activeWindow();
    return active ? active->windowHandle() : nullptr;
}

// Keys as a keyboard sends them: to the active window, which hands them to its focus widget.
void key(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A failed QVERIFY here records the failure and returns from this helper only; the key is then
    // not sent, and the caller's next comparison shows where the walk broke.
    QWindow *window = activeWindowHandle();
    QVERIFY(window);
    QTest::keyClick(window, code, modifiers);
}

void type(const QString &text)
{
    QWindow *window = activeWindowHandle();
    QVERIFY(window);
    // Each character goes out as Key_unknown with the character as its text, so what arrives
    // depends only on the text; this also types characters that have no key code, such as the
    // Chinese search text.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    // The placeholder keeps failure messages readable when no widget has the focus.
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// Tab until `target` has the focus; fails after a full round without reaching it.
void tabTo(QWidget *target)
{
    // The cap of 30 presses ends the loop when the target is never reached; any Tab order in
    // tabOrder_data is shorter than that.
    for (int tabs = 0; tabs < 30 && QApplication::focusWidget() != target; ++tabs)
        key(Qt::Key_Tab);
    QVERIFY2(QApplication::focusWidget() == target,
        qPrintable(QStringLiteral("Tab does not reach %1; focus on %2")
                       .arg(target->objectName(), focusName())));
}

// The offscreen platform activates every window it shows, also the exam's pop-up, which is
// shown without activation: on a desktop the exam keeps the keyboard, as here afterwards.
void giveTheExamBackItsActivation(QWidget *exam)
{
    // Processing pending events first lets the pop-up's own show and activation finish, so they
    // cannot take the activation back after the next line.
    QCoreApplication::processEvents();
    exam->activateWindow();
    // Not qWaitForWindowActive: a window counts as active while a pop-up of its own is.
    QTRY_COMPARE(QApplication::activeWindow(), exam);
}

QAccessibleInterface *accessible(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control);
}

QString spokenName(QWidget *control)
{
    // Reads the Name text that a screen reader speaks for the control.
    return accessible(control)->text(QAccessible::Name);
}

} // namespace

class KeyboardAccessTest : public QObject, public test::ProgramFixture {
    Q_OBJECT

private:
    // Unlike a hard failure, a window that does not become active only brings a warning, so the
    // test goes on and its own comparisons report what follows from that.
    VbForm *shown(const QString &name)
    {
        VbForm *form = test::window(*program, name);
        form->show();
        if (!QTest::qWaitForWindowActive(form))
            qWarning("window %s not active", qPrintable(name));
        return form;
    }

private slots:
    void init() { setUpProgram(); }
    void cleanup()
    {
        tearDownProgram();
        // Windows removed with deleteLater are destroyed here, before the next test builds a new
        // program, so no old window or its filters remain.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The walk goes through the practice, the exam, both searches, the sprite and the exit by keys
    // only, checking after each step where the focus landed.
    void keyboardOnlyWalk()
    {
        MouseWatch mouse;
        // The spy counts programEnded; the exit through Picture5 at the end must emit it exactly
        // once.
        QSignalSpy ended(program, &TavrelApp::programEnded);
        program->startUp();
        // The splash's timer is ticked by hand six times; after that the main window must be
        // active with the focus in its typing box.
        for (int tick = 0; tick < 6; ++tick)
            program->existingStart()->Timer1_Timer();
        Form1 *main = program->form1();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(QApplication::focusWidget(), main->Text1);

        // A VB.NET practice: one line typed and accepted.
        tabTo(main->Picture1);
        key(Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), main->Text1);
        QCOMPARE(main->Label1->caption(), lowerAscii(test::line(102)));
        type(lowerAscii(test::line(102)));
        key(Qt::Key_Return);
        QCOMPARE(main->Label17->caption(), QStringLiteral("1"));
        QCOMPARE(main->Label1->caption(), lowerAscii(test::line(103)));

        // The exam: choose the first entry, start the recall at once, type the line.
        tabTo(main->Picture4);
        key(Qt::Key_Return);
        game *exam = program->existingGame();
        QVERIFY(exam);
        QVERIFY(QTest::qWaitForWindowActive(exam));
        QCOMPARE(QApplication::focusWidget(), exam->Text2); // the exam opens ready for the answer
        tabTo(exam->Combo1);
        key(Qt::Key_Down);
        QCOMPARE(exam->Label6->caption(), test::line(101));
        QVERIFY(exam->Timer1->isEnabled());
        tabTo(exam->Label7);
        // Space on Label7 starts the recall at once; its pop-up takes the activation, so it is
        // handed back to the exam before typing.
        key(Qt::Key_Space);
        giveTheExamBackItsActivation(exam);
        QCOMPARE(QApplication::focusWidget(), exam->Text2);
        QVERIFY(exam->Text1->isHidden());
        type(lowerAscii(test::line(102)));
        key(Qt::Key_Return);
        // 2 × 2 for the answer, less 2 for the next question not yet typed.
        QCOMPARE(exam->Label10->caption(), QStringLiteral("2"));
        tabTo(exam->Label1);
        // Return on Label1 leaves the exam and must give the main window the activation again with
        // the focus back in Text1.
        key(Qt::Key_Return);
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(QApplication::focusWidget(), main->Text1);

        // Fast reading: both searches.
        tabTo(main->Picture7);
        key(Qt::Key_Space);
        Form5 *reading = program->existingForm5();
        QVERIFY(reading);
        QVERIFY(QTest::qWaitForWindowActive(reading));
        QCOMPARE(QApplication::focusWidget(), reading->Text3);
        // The reading window opens with the focus in its search box, so this text goes straight
        // into Text3.
        type(QStringLiteral("drawing.pen"));
        tabTo(reading->Picture2);
        key(Qt::Key_Space);
        QCOMPARE(reading->Text1->text(), QStringLiteral("以下为搜索到的内容："));
        QVERIFY(reading->Text2->text().contains(lowerAscii(test::line(102)), Qt::CaseInsensitive));
        tabTo(reading->Text3); // Tab selects the whole search text: typing replaces it
        type(QStringLiteral("在窗体上画"));
        QCOMPARE(reading->Text3->text(), QStringLiteral("在窗体上画"));
        tabTo(reading->Picture3);
        key(Qt::Key_Return);
        QVERIFY(reading->Text2->text().startsWith(test::line(101)));
        QVERIFY(dialogs->messages.isEmpty());

        // The sprite: pause, read from line 106, and back.
        tabTo(reading->Picture4);
        key(Qt::Key_Return);
        Form6 *sprite = program->existingForm6();
        QVERIFY(sprite);
        QVERIFY(QTest::qWaitForWindowActive(sprite));
        // The sprite opens with the focus on its pause button, so the next Space pauses the
        // reading and stops Timer1.
        QCOMPARE(QApplication::focusWidget(), sprite->Label6);
        key(Qt::Key_Space);
        QVERIFY(!sprite->Timer1->isEnabled());
        tabTo(sprite->Text3);
        // Ctrl+A selects the whole record pointer so that typing "106" replaces it instead of
        // adding to it.
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("106"));
        tabTo(sprite->Label1);
        key(Qt::Key_Return);
        QVERIFY(sprite->Timer1->isEnabled());
        QCOMPARE(sprite->spritePosition.lineNumber, 106);
        tabTo(sprite->Label3);
        // Return on Label3 closes the sprite: the reading window is active again and no sprite
        // window exists afterwards.
        key(Qt::Key_Return);
        QVERIFY(QTest::qWaitForWindowActive(reading));
        QVERIFY(!program->existingForm6());

        // Leaving: the reading window's exit, then the main window's.
        tabTo(reading->Picture1);
        key(Qt::Key_Return);
        QVERIFY(QTest::qWaitForWindowActive(main));
        tabTo(main->Picture5);
        key(Qt::Key_Return);
        QCOMPARE(ended.count(), 1);

        // Checked last, after every window has been opened and closed by keys.
        QCOMPARE(mouse.buttonEvents, 0);
    }

    void tabOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("stops");
        // Hidden and disabled controls are passed over; the order wraps round. Option buttons
        // are left out here: which of a group Tab stops at is the group's own rule.
        QTest::newRow("Form1, before any practice")
            << QStringLiteral("Form1")
            << QStringList { QStringLiteral("Text1"), QStringLiteral("Picture1"),
                   QStringLiteral("Picture2"), QStringLiteral("Picture6"), QStringLiteral("List1"),
                   QStringLiteral("Combo1"), QStringLiteral("Check2"), QStringLiteral("Check1"),
                   QStringLiteral("Picture4"), QStringLiteral("Picture7"),
                   QStringLiteral("Picture5") };
        QTest::newRow("game, new")
            << QStringLiteral("game")
            << QStringList { QStringLiteral("Text2"), QStringLiteral("Text1"),
                   QStringLiteral("Label24"), QStringLiteral("Label18"), QStringLiteral("Label21"),
                   QStringLiteral("Label22"), QStringLiteral("Label23"), QStringLiteral("Label1"),
                   QStringLiteral("Label25"), QStringLiteral("Combo1"), QStringLiteral("Check1"),
                   QStringLiteral("Check2"), QStringLiteral("Check3"), QStringLiteral("Label19"),
                   QStringLiteral("Label7"), QStringLiteral("Label11") };
        QTest::newRow("Form5") << QStringLiteral("Form5")
                               << QStringList { QStringLiteral("Text3"), QStringLiteral("Picture2"),
                                      QStringLiteral("Picture3"), QStringLiteral("Picture4"),
                                      QStringLiteral("Text1"), QStringLiteral("Text2"),
                                      QStringLiteral("List1"), QStringLiteral("Text4"),
                                      QStringLiteral("Check1"), QStringLiteral("Combo1"),
                                      QStringLiteral("Picture1") };
        QTest::newRow("Form6, reading")
            << QStringLiteral("Form6")
            << QStringList { QStringLiteral("Label6"), QStringLiteral("Label2"),
                   QStringLiteral("Label4"), QStringLiteral("Label5"), QStringLiteral("Label3"),
                   QStringLiteral("Text1"), QStringLiteral("Text2") };
    }

    // The opened window must give the first stop the focus; the test then presses Tab until the
    // focus comes back to it.
    void tabOrder()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, stops);
        shown(window);
        QCOMPARE(focusName(), stops.first()); // the first stop has the focus on opening
        QStringList visited { focusName() };
        // The cap of 40 presses ends the loop when the order never returns to the first stop; e.g.
        // Form6 with 7 stops needs 7 presses and records 8 names.
        for (int tabs = 0; tabs < 40; ++tabs) {
            key(Qt::Key_Tab);
            // Option buttons are passed over without recording, so the expected lists need not say
            // which button of a group Tab reaches.
            if (qobject_cast<QRadioButton *>(QApplication::focusWidget()))
                continue;
            visited.append(focusName());
            if (focusName() == stops.first())
                break;
        }
        // The expected list ends with the first stop again, which proves the order wraps round
        // instead of leaving the window.
        QCOMPARE(visited, stops + QStringList { stops.first() });
    }

    void pictureButtonIsPressedWhileTheKeyIsDown_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("normal");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<Qt::Key>("pressKey");
        // Each row of storeButtons yields two data rows, one pressed with Space and one with
        // Enter.
        for (const test::StoreButton &row : test::storeButtons) {
            for (Qt::Key pressKey : { Qt::Key_Space, Qt::Key_Return }) {
                QTest::addRow(
                    "%s.%s %s", row.window, row.name, pressKey == Qt::Key_Space ? "Space" : "Enter")
                    << QString::fromLatin1(row.window) << QString::fromLatin1(row.name)
                    << row.normal << row.pressed << pressKey;
            }
        }
    }

    void pictureButtonIsPressedWhileTheKeyIsDown()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(int, normal);
        QFETCH(int, pressed);
        QFETCH(Qt::Key, pressKey);
        program->form1()->show();
        VbForm *form = shown(window);
        auto *button = form->findChild<PictureBox *>(name);
        QVERIFY(button);
        QSignalSpy clicks(button, &PictureBox::click);
        tabTo(button);

        // While the key is down the button must show the form2 picture numbered `pressed`, before
        // any click has run.
        QTest::keyPress(activeWindowHandle(), pressKey);
        QVERIFY(samePicture(button->picture(), program->form2()->picture(pressed)));
        // A second press without release stands for auto-repeat while the key is held; it must not
        // click.
        QTest::keyPress(activeWindowHandle(), pressKey); // auto-repeat while held
        QCOMPARE(clicks.count(), 0);
        // The release alone runs the click, exactly once, and restores the picture numbered
        // `normal`.
        QTest::keyRelease(activeWindowHandle(), pressKey);
        QVERIFY(samePicture(button->picture(), program->form2()->picture(normal)));
        QCOMPARE(clicks.count(), 1);
    }

    void keyLetGoWhenFocusLeavesDoesNotClick()
    {
        Form1 *main = program->form1();
        shown(QStringLiteral("Form1"));
        QSignalSpy clicks(main->Picture1, &PictureBox::click);
        tabTo(main->Picture1);
        QTest::keyPress(activeWindowHandle(), Qt::Key_Space);
        // Moving the focus away while Space is held must leave picture 1 on Picture1, and the
        // later release must not click.
        main->Text1->setFocus();
        QVERIFY(samePicture(main->Picture1->picture(), program->form2()->picture(1)));
        QTest::keyRelease(activeWindowHandle(), Qt::Key_Space);
        QCOMPARE(clicks.count(), 0);
    }

    void enterInTheMainTitleListStartsSelectivePractice()
    {
        Form1 *main = program->form1();
        shown(QStringLiteral("Form1"));
        tabTo(main->List1);
        key(Qt::Key_Down);
        // The arrows only move the current row: Label15 still shows VB.NET, so no practice has
        // started yet.
        key(Qt::Key_Down); // arrows move as usual: the second title
        QCOMPARE(main->Label15->caption(), QStringLiteral("VB.NET"));
        const QString chosen = main->List1->currentItem()->text();
        // Return starts the selective practice with the chosen title in Label3 and puts the focus
        // in Text1.
        key(Qt::Key_Return);
        QCOMPARE(main->Label15->caption(), QStringLiteral("选择性练习"));
        QCOMPARE(main->Label3->caption(), chosen);
        QCOMPARE(QApplication::focusWidget(), main->Text1);
    }

    void enterInTheReadingListChoosesTheEntry()
    {
        auto *reading = static_cast<Form5 *>(shown(QStringLiteral("Form5")));
        tabTo(reading->List1);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        const QString chosen = reading->List1->currentItem()->text();
        // Text1 is emptied first, so the comparison below proves that Return wrote the chosen
        // title.
        reading->Text1->setText(QString());
        key(Qt::Key_Return);
        QCOMPARE(reading->Text1->text(), chosen);
        // Text4 must then hold the line number that corpus::titleLookup gives for the chosen
        // title.
        QCOMPARE(reading->Text4->text(), QString::number(corpus::titleLookup(chosen)));
    }

    void everyFocusableOrClickableControlIsNamed_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("buttons");
        QTest::newRow("splash") << QStringLiteral("start") << QStringLiteral("Tavrel打字员") << 0;
        QTest::newRow("Form1") << QStringLiteral("Form1") << QStringLiteral("Tavrel打字员") << 6;
        QTest::newRow("game") << QStringLiteral("game") << QStringLiteral("记忆考场") << 10;
        QTest::newRow("inf") << QStringLiteral("inf") << QStringLiteral("内容") << 0;
        QTest::newRow("Form5") << QStringLiteral("Form5") << QStringLiteral("快速阅读") << 4;
        QTest::newRow("Form6") << QStringLiteral("Form6") << QStringLiteral("阅读精灵") << 7;
    }

    void everyFocusableOrClickableControlIsNamed()
    {
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(int, buttons);
        // The window is looked up, not shown: the accessibility interface is read without
        // activating it.
        VbForm *form = test::window(*program, window);
        QAccessibleInterface *frame = accessible(form);
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), title);

        int buttonsSeen = 0;
        // Only direct children of the form are checked; controls nested inside other widgets are
        // not visited.
        const auto controls = form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *control : controls) {
            const bool button = isKeyButton(control);
            // A control is checked when isKeyButton accepts it or when Tab can reach it; the rest
            // are skipped.
            if (!button && !(control->focusPolicy() & Qt::TabFocus))
                continue;
            const QByteArray where = control->objectName().toUtf8();
            QAccessibleInterface *iface = accessible(control);
            QVERIFY2(iface, where);
            // NoRole and Client are what a screen reader gets for an unknown widget, so both count
            // as missing.
            QVERIFY2(iface->role() != QAccessible::NoRole && iface->role() != QAccessible::Client,
                where);
            QVERIFY2(!iface->text(QAccessible::Name).trimmed().isEmpty(), where);
            if (!button)
                continue;
            ++buttonsSeen;
            QCOMPARE(iface->role(), QAccessible::Button);
            // Exact equality: a key button takes the focus by Tab but not by a mouse click.
            QCOMPARE(control->focusPolicy(), Qt::TabFocus); // Tab, not a click
            // The spoken description must be the control's tooltip, so the two cannot drift apart.
            QCOMPARE(iface->text(QAccessible::Description), control->toolTip());
            QAccessibleActionInterface *actions = iface->actionInterface();
            QVERIFY2(actions
                    && actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
                where);
        }
        // The count of key buttons must match the row, e.g. 7 for Form6 and 0 for the splash and
        // inf.
        QCOMPARE(buttonsSeen, buttons);
    }

    void buttonsAreNamedByTheirCaptions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // Picture2's name is the text drawn on its picture; its description is its tooltip.
        QTest::newRow("picture: the text drawn on it")
            << "Form1"
            << "Picture2"
            << "命名空间与类"
            << "所有命名空间、类、委托、接口、枚举的练习";
        // An empty description is expected for Form5's exit picture.
        QTest::newRow("own picture") << "Form5"
                                     << "Picture1"
                                     << "退出"
                                     << "";
        QTest::newRow("label button") << "game"
                                      << "Label19"
                                      << "按顺序出题"
                                      << "顺序式记忆";
        QTest::newRow("sprite label button") << "Form6"
                                             << "Label3"
                                             << "End"
                                             << "返回";
    }

    void buttonsAreNamedByTheirCaptions()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QWidget *target = test::window(*program, window)->findChild<QWidget *>(control);
        QVERIFY(target);
        QCOMPARE(spokenName(target), name);
        QCOMPARE(accessible(target)->text(QAccessible::Description), description);
    }

    void pressActionRunsTheClick()
    {
        auto *sprite = static_cast<Form6 *>(test::window(*program, QStringLiteral("Form6")));
        // The press action works without keyboard focus or a mouse: on the pause button it stops
        // the sprite's timer and disables the button.
        accessible(sprite->Label6)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!sprite->Timer1->isEnabled()); // paused
        QVERIFY(!sprite->Label6->isEnabled());
        // A disabled button does nothing.
        accessible(sprite->Label6)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // The second press, on the now disabled pause button, must leave Text3 enabled.
        QVERIFY(sprite->Text3->isEnabled());
    }

    void practiceLampsAndCountsInWords_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("typedCount");
        const QString question = lowerAscii(test::line(102));
        QTest::newRow("exact") << question << "正确度：完全正确"
                               << "已键入 54／共 54";
        QTest::newRow("spaces left out")
            << QString(question).remove(QLatin1Char(' ')) << "正确度：忽略空格后正确"
            << "已键入 50／共 54";
        QTest::newRow("a wrong letter") << QStringLiteral("dim pan") << "正确度：不正确"
                                        << "已键入 7／共 54";
    }

    void practiceLampsAndCountsInWords()
    {
        QFETCH(QString, typed);
        QFETCH(QString, verdict);
        QFETCH(QString, typedCount);
        Form1 *main = program->form1();
        shown(QStringLiteral("Form1"));
        main->Picture1_Click();
        QCOMPARE(main->Text1->accessibleDescription(), lowerAscii(test::line(102)));
        type(typed);
        // The statistics tick is run by hand so the captions and lamp descriptions are updated
        // before they are read.
        main->Timer1_Timer();
        QCOMPARE(spokenName(main->Label20), verdict);
        QCOMPARE(spokenName(main->Label13), typedCount);
        QCOMPARE(spokenName(main->Label7), QStringLiteral("问题长度 54"));
        QCOMPARE(spokenName(main->Label9), QStringLiteral("已键入长度 %1").arg(typed.size()));
        QCOMPARE(spokenName(main->Label26), QStringLiteral("速度：0 字／分"));
        // Each lamp's name starts with "正确度：" and exactly one of the three is described as lit.
        int lit = 0;
        for (VbShape *lamp : { main->Shape3, main->Shape4, main->Shape5 }) {
            QVERIFY(spokenName(lamp).startsWith(QStringLiteral("正确度：")));
            lit += accessible(lamp)->text(QAccessible::Description) == QStringLiteral("亮");
        }
        QCOMPARE(lit, 1);
        // The lit lamp is named by the verdict: Shape5 for an exact line, Shape3 for a wrong one
        // and Shape4 for a line right once spaces are ignored.
        QCOMPARE(spokenName(verdict.endsWith(QStringLiteral("完全正确")) ? main->Shape5
                         : verdict.endsWith(QStringLiteral("不正确"))    ? main->Shape3
                                                                         : main->Shape4),
            verdict);
    }

    void theInputBoxDescribesTheCurrentQuestion()
    {
        Form1 *main = program->form1();
        shown(QStringLiteral("Form1"));
        main->Picture1_Click();
        type(lowerAscii(test::line(102)));
        key(Qt::Key_Return);
        QCOMPARE(
            accessible(main->Text1)->text(QAccessible::Description), lowerAscii(test::line(103)));
        QCOMPARE(spokenName(main->Text1), QStringLiteral("键入题目"));
    }

    void examLampsFollowEveryKeyInWords()
    {
        game *exam = program->gameWindow();
        program->form1()->Picture4_Click();
        exam = program->existingGame();
        QVERIFY(QTest::qWaitForWindowActive(exam));
        exam->Combo1->setCurrentIndex(0);
        // Choosing index 0 and running Combo1_Click starts a round on the first entry; Label7 then
        // starts the recall, whose pop-up takes the activation.
        exam->Combo1_Click();
        exam->Label7_Click();
        giveTheExamBackItsActivation(exam);
        type(QStringLiteral("dim"));
        QCOMPARE(spokenName(exam->Label30), QStringLiteral("正确度：不正确"));
        type(lowerAscii(test::line(102)).mid(3));
        QCOMPARE(spokenName(exam->Label30), QStringLiteral("正确度：完全正确"));
        QCOMPARE(spokenName(exam->Label4), QStringLiteral("倒计时：0 秒"));
        QCOMPARE(spokenName(exam->Label17), QStringLiteral("长度 54"));
    }
};

// QTEST_MAIN makes the test's main function with a QApplication, which the widget windows require.
QTEST_MAIN(KeyboardAccessTest)
#include "tst_keyboard_access.moc"
