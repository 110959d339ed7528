// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a real window manager makes of the windows: which actions it offers for each of them
// (_NET_WM_ALLOWED_ACTIONS, read with xprop), their titles and taskbar entries, their stacking
// and where they end up. Runs on X11 under scripts/with-wm.sh, which CTest does with openbox,
// xfwm4 and i3 (named in TAVREL_WM); elsewhere every test skips.
#include "app/start.h"
#include "app/tavrelapp.h"
#include "exam/game.h"
#include "exam/inf.h"
#include "kit/dialogs.h"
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
#include "support/modaldialog.h"

#include <QDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <QtTest>
#include <algorithm>
#include <xcb/xcb.h>

using namespace tavrel;

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// The X11 window. QWidget::winId() can name a window that is gone: Qt makes a new native
// window when the flags of a shown window change, and only the QWindow knows it.
QString nativeId(QWidget *window)
{
    return QString::number(window->windowHandle()->winId());
}

QString xprop(QWidget *window, const QString &property)
{
    return run(QStringLiteral("xprop"), { QStringLiteral("-id"), nativeId(window), property });
}

// The values of a window property, as xprop lists them after "=": atoms or numbers.
QStringList values(QWidget *window, const QString &property)
{
    const QString text = xprop(window, property);
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {};
    QStringList names = text.mid(equals + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &name : names)
        name = name.trimmed();
    return names;
}

bool hasProperty(QWidget *window, const QString &property)
{
    return !xprop(window, property).contains(QStringLiteral("not found"));
}

QString windowManager()
{
    return qEnvironmentVariable("TAVREL_WM");
}

// i3 lists no allowed actions and no frame extents: it draws its own borders around clients.
bool listsActionsAndFrames()
{
    return windowManager() != QLatin1String("i3");
}

// The actions the window manager offers for the window, once it manages it.
QStringList allowedActions(QWidget *window)
{
    const auto read
        = [window] { return values(window, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")); };
    if (!QTest::qWaitFor([&] { return !read().isEmpty(); }))
        return {};
    QTest::qWait(100); // flags changed after the first show reach the manager a moment later
    return read();
}

// Fixed size, so never resize or maximise; minimise where the window has a minimise box. Full
// screen may be offered (openbox and xfwm4 offer it to every normal window): the window comes
// straight back, which requestsToEnlargeAreUndone checks.
void checkActions(QWidget *window, bool minimizable)
{
    if (!listsActionsAndFrames())
        return;
    const QStringList actions = allowedActions(window);
    QVERIFY2(!actions.isEmpty(), "the window manager does not manage the window");
    QVERIFY2(actions.contains(QStringLiteral("_NET_WM_ACTION_MOVE")),
        qPrintable(actions.join(QLatin1Char(' '))));
    for (const char *never :
        { "_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT" })
        QVERIFY2(
            !actions.contains(QLatin1String(never)), qPrintable(actions.join(QLatin1Char(' '))));
    if (minimizable)
        QVERIFY2(actions.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")),
            qPrintable(actions.join(QLatin1Char(' '))));
}

// Managers that keep a transient or stay-on-top window above a clicked owner; i3 raises any
// clicked floating window above all others.
bool keepsPopUpsAbove()
{
    return windowManager() != QLatin1String("i3");
}

// The window's ancestor among the root's children: its frame, or itself when it has none.
xcb_window_t topLevel(xcb_connection_t *connection, xcb_window_t window)
{
    for (;;) {
        xcb_query_tree_reply_t *tree
            = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (!tree)
            return window;
        const bool atRoot = tree->parent == tree->root;
        const xcb_window_t parent = tree->parent;
        free(tree);
        if (atRoot)
            return window;
        window = parent;
    }
}

// The X server's own stacking order of the root's children, from bottom to top: what the
// screen shows, whatever the manager lists.
bool isAbove(QWidget *upper, QWidget *lower)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_window_t up = topLevel(connection, upper->windowHandle()->winId());
    const xcb_window_t down = topLevel(connection, lower->windowHandle()->winId());
    xcb_query_tree_reply_t *tree
        = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    if (!tree)
        return false;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    const auto place = [&](xcb_window_t window) {
        return int(std::find(children, children + count, window) - children);
    };
    const bool above = place(up) < count && place(down) < count && place(up) > place(down);
    free(tree);
    return above;
}

// A left click through the X server at a point of the window, as a user clicks.
void clickOn(QWidget *window, QPoint local)
{
    const QPoint global = window->mapToGlobal(local);
    run(QStringLiteral("xdotool"),
        { QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
            QStringLiteral("click"), QStringLiteral("1") });
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, qstrlen(name), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return value;
}

// Asks the window manager to add states to the window, as a pager or a key binding does.
void requestStates(QWidget *window, const char *first, const char *second)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11->connection();
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window->windowHandle()->winId();
    message.type = atom(connection, "_NET_WM_STATE");
    message.data.data32[0] = 1; // add
    message.data.data32[1] = atom(connection, first);
    message.data.data32[2] = second ? atom(connection, second) : 0;
    message.data.data32[3] = 1; // from an application
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, false, root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

// The window's frame where the window manager put it: the client area on the screen, grown by
// the frame extents. Qt's own frameGeometry() is not to be trusted here: now and then it never
// learns the frame at all.
QRect managedFrame(QWidget *window)
{
    const QString info
        = run(QStringLiteral("xwininfo"), { QStringLiteral("-id"), nativeId(window) });
    const auto field = [&info](const char *name) {
        const QRegularExpression pattern(QLatin1String(name) + QStringLiteral(":\\s*(-?\\d+)"));
        return pattern.match(info).captured(1).toInt();
    };
    const QRect client(field("Absolute upper-left X"), field("Absolute upper-left Y"),
        field("Width"), field("Height"));
    const QStringList extents = values(window, QStringLiteral("_NET_FRAME_EXTENTS"));
    if (extents.size() != 4)
        return client;
    // left, right, top, bottom
    return client.adjusted(
        -extents[0].toInt(), -extents[2].toInt(), extents[1].toInt(), extents[3].toInt());
}

// Waits until the window manager shows the window, framed unless it is frameless.
bool settled(QWidget *window)
{
    const bool frameless = window->windowFlags() & Qt::FramelessWindowHint;
    const QString managed = frameless || !listsActionsAndFrames()
        ? QStringLiteral("WM_STATE")
        : QStringLiteral("_NET_FRAME_EXTENTS");
    const bool shown = QTest::qWaitForWindowExposed(window)
        && QTest::qWaitFor([window, managed] { return hasProperty(window, managed); });
    QTest::qWait(100);
    return shown;
}

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

    TavrelApp *program = nullptr;

    // Walks the way a user does to the window with this name, from the start of the program.
    QWidget *openWindow(const QString &name)
    {
        if (name == QLatin1String("start"))
            return program->existingStart();
        program->existingStart()->Form_Click();
        Form1 *main = program->form1();
        if (name == QLatin1String("Form1"))
            return main;
        if (name == QLatin1String("game") || name == QLatin1String("inf")) {
            main->Picture4_Click();
            game *exam = program->existingGame();
            if (name == QLatin1String("game"))
                return exam;
            exam->Combo1->setCurrentIndex(0);
            exam->Combo1_Click();
            exam->Label7_Click(); // 开始: the entry's title goes to the pop-up
            return program->existingInf();
        }
        main->Picture7_Click();
        Form5 *reading = program->existingForm5();
        if (name == QLatin1String("Form5"))
            return reading;
        reading->Picture4_Click();
        return program->existingForm6();
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs X11 and a window manager: run it through scripts/with-wm.sh");
        for (const char *tool : { "xprop", "xwininfo", "xdotool" })
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP("xprop, xwininfo or xdotool is missing (scripts/setup.sh installs them)");
    }

    void init()
    {
        program = new TavrelApp;
        program->startUp();
    }

    void cleanup()
    {
        delete program;
        program = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void windowsAsTheManagerShowsThem_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("minimizable");
        QTest::addColumn<QString>("title");

        QTest::newRow("main window") << "Form1" << true << "Tavrel打字员";
        QTest::newRow("exam") << "game" << true << "记忆考场";
        QTest::newRow("pop-up inf") << "inf" << false << "内容";
        QTest::newRow("fast reading") << "Form5" << false << "快速阅读";
        QTest::newRow("sprite: borderless, named by its drawn caption")
            << "Form6" << false << "阅读精灵";
        QTest::newRow("splash: borderless, named after the program")
            << "start" << false << "Tavrel打字员";
    }

    // The allowed actions, the title that taskbars and Alt+Tab show, and a taskbar entry for
    // every window but the exam's pop-up, which belongs to the exam.
    void windowsAsTheManagerShowsThem()
    {
        QFETCH(QString, window);
        QFETCH(bool, minimizable);
        QFETCH(QString, title);
        QWidget *shown = openWindow(window);
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->objectName(), window);

        checkActions(shown, minimizable);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(xprop(shown, QStringLiteral("_NET_WM_NAME")),
            QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"%1\"").arg(title));
        if (window == QLatin1String("inf")) {
            const QString owner = xprop(shown, QStringLiteral("WM_TRANSIENT_FOR"));
            QVERIFY2(owner.endsWith(QStringLiteral("# 0x%1").arg(
                         program->existingGame()->windowHandle()->winId(), 0, 16)),
                qPrintable(owner));
            return;
        }
        // What taskbars go by: a normal window that is no one's transient and does not skip them.
        QVERIFY(!values(shown, QStringLiteral("_NET_WM_STATE"))
                     .contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));
        QVERIFY(!hasProperty(shown, QStringLiteral("WM_TRANSIENT_FOR")));
        // The first standard type counts (Qt puts KDE's override type for borderless windows
        // before it); none at all is a normal window too.
        const QStringList types = values(shown, QStringLiteral("_NET_WM_WINDOW_TYPE"))
                                      .filter(QRegularExpression(QStringLiteral("^_NET_WM_")));
        QVERIFY2(types.value(0, QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL"))
                == QLatin1String("_NET_WM_WINDOW_TYPE_NORMAL"),
            qPrintable(types.join(QLatin1Char(' '))));
    }

    void requestsToEnlargeAreUndone_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<QByteArray>("secondState");

        QTest::newRow("main window made full screen")
            << "Form1" << QByteArray("_NET_WM_STATE_FULLSCREEN") << QByteArray();
        QTest::newRow("main window maximised")
            << "Form1" << QByteArray("_NET_WM_STATE_MAXIMIZED_VERT")
            << QByteArray("_NET_WM_STATE_MAXIMIZED_HORZ");
        QTest::newRow("fast reading made full screen")
            << "Form5" << QByteArray("_NET_WM_STATE_FULLSCREEN") << QByteArray();
        QTest::newRow("sprite made full screen")
            << "Form6" << QByteArray("_NET_WM_STATE_FULLSCREEN") << QByteArray();
    }

    // Whatever a manager grants, a fixed-size window is back at its own size and place at once.
    void requestsToEnlargeAreUndone()
    {
        QFETCH(QString, window);
        QFETCH(QByteArray, state);
        QFETCH(QByteArray, secondState);
        QWidget *shown = openWindow(window);
        QVERIFY(settled(shown));
        const QRect before = managedFrame(shown);

        requestStates(
            shown, state.constData(), secondState.isEmpty() ? nullptr : secondState.constData());
        QTest::qWait(300);
        QTRY_COMPARE(managedFrame(shown), before);
        const QStringList states = values(shown, QStringLiteral("_NET_WM_STATE"));
        QVERIFY2(!states.contains(QLatin1String(state)), qPrintable(states.join(QLatin1Char(' '))));
        QCOMPARE(shown->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen),
            Qt::WindowStates());
    }

    // Put at the bottom once when it is created, the main window rises like any other when
    // the user clicks it.
    void mainWindowRisesOnAClick()
    {
        program->existingStart()->Form_Click();
        Form1 *main = program->form1();
        QVERIFY(settled(main));
        QWidget other;
        other.setWindowTitle(QStringLiteral("another program"));
        other.setFixedSize(main->size());
        other.move(main->pos() + QPoint(150, 150));
        other.show();
        QVERIFY(settled(&other));
        QTRY_VERIFY(isAbove(&other, main));
        QTest::qWait(200);

        clickOn(main, QPoint(30, 60)); // away from the other window
        QTRY_VERIFY2(isAbove(main, &other), "stacked below");
    }

    void popUpStaysAboveTheExam_data()
    {
        QTest::addColumn<bool>("countdown"); // else shown by 开始
        QTest::addColumn<bool>("clickExam");

        QTest::newRow("shown by 开始") << false << false;
        QTest::newRow("shown when the countdown ends") << true << false;
        QTest::newRow("shown by 开始, then the exam clicked") << false << true;
        QTest::newRow("shown when the countdown ends, then the exam clicked") << true << true;
    }

    // The pop-up opens above the exam without taking the keyboard from the answer box, and,
    // where the manager keeps a pop-up above its owner, stays above after a click on the exam.
    void popUpStaysAboveTheExam()
    {
        QFETCH(bool, countdown);
        QFETCH(bool, clickExam);
        if (clickExam && !keepsPopUpsAbove())
            QSKIP("this manager raises any clicked floating window above all others");
        program->existingStart()->Form_Click();
        program->form1()->Picture4_Click();
        game *exam = program->existingGame();
        QVERIFY(settled(exam));
        exam->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), exam->windowHandle());
        exam->Combo1->setCurrentIndex(0);
        exam->Combo1_Click();
        if (countdown) {
            for (int tick = 0; tick < 1000 && !program->existingInf(); ++tick)
                exam->Timer1_Timer();
        } else {
            exam->Label7_Click();
        }
        inf *popUp = program->existingInf();
        QVERIFY(popUp && popUp->isVisible());
        QVERIFY(settled(popUp));
        if (!keepsPopUpsAbove()) {
            // Measured: i3 restacks the focused exam over a pop-up that leaves it the focus.
            QTest::qWait(300);
            QEXPECT_FAIL("", "i3 keeps the focused floating window on top", Continue);
            QVERIFY(isAbove(popUp, exam));
        } else {
            QTRY_VERIFY2(isAbove(popUp, exam), "stacked below");
        }
        if (clickExam) {
            // The exam's lower right corner, away from the pop-up.
            clickOn(exam, QPoint(exam->width() - 10, exam->height() - 10));
            QTest::qWait(300);
            QVERIFY2(isAbove(popUp, exam), "stacked below");
        }
        QCOMPARE(QGuiApplication::focusWindow(), exam->windowHandle());
        QVERIFY(exam->Text2->hasFocus());
    }

    void dialogsAreFixedSize_data()
    {
        QTest::addColumn<bool>("inputBox");
        QTest::newRow("message box") << false;
        QTest::newRow("input box") << true;
    }

    void dialogsAreFixedSize()
    {
        QFETCH(bool, inputBox);
        program->existingStart()->Form_Click();
        program->form1()->activateWindow();
        QDialog *seen = nullptr;
        test::whileModal(
            [inputBox] {
                if (inputBox)
                    InputBox(QStringLiteral("输入起始序号"), QStringLiteral("自由练习"),
                        QStringLiteral("101"));
                else
                    MsgBox(QStringLiteral("没有找到"));
            },
            [&seen](QDialog *dialog) {
                seen = dialog;
                checkActions(dialog, false);
            });
        QVERIFY(seen);
    }

    void examAndReadingOpenOverTheMainWindow_data()
    {
        QTest::addColumn<bool>("exam"); // else fast reading
        QTest::addColumn<bool>("mainMoved"); // else at its opening place, the top left corner

        QTest::newRow("exam over the main window at its opening place") << true << false;
        QTest::newRow("exam over a main window moved by the user") << true << true;
        QTest::newRow("fast reading over the main window at its opening place") << false << false;
        QTest::newRow("fast reading over a main window moved by the user") << false << true;
    }

    // The windows are taller than the main window: from its opening place at the top left
    // corner they open at the top of the screen, centred across it.
    void examAndReadingOpenOverTheMainWindow()
    {
        if (!listsActionsAndFrames())
            QSKIP("i3 reports no frame extents: places are checked where frames are known");
        QFETCH(bool, exam);
        QFETCH(bool, mainMoved);
        program->existingStart()->Form_Click();
        Form1 *main = program->form1();
        QVERIFY(settled(main));
        if (mainMoved) {
            const QRect before = managedFrame(main);
            main->move(200, 150);
            QTRY_VERIFY(managedFrame(main) != before);
        }
        const QRect owner = managedFrame(main);

        if (exam)
            main->Picture4_Click();
        else
            main->Picture7_Click();
        QWidget *opened = exam ? static_cast<QWidget *>(program->existingGame())
                               : static_cast<QWidget *>(program->existingForm5());
        QVERIFY(settled(opened));
        const QRect area = opened->screen()->availableGeometry();
        const QRect frame = managedFrame(opened);
        const QString where = QStringLiteral("frame %1,%2 %3x%4 over %5,%6 %7x%8")
                                  .arg(frame.x())
                                  .arg(frame.y())
                                  .arg(frame.width())
                                  .arg(frame.height())
                                  .arg(owner.x())
                                  .arg(owner.y())
                                  .arg(owner.width())
                                  .arg(owner.height());
        const QPoint offCentre = frame.center() - owner.center();
        QVERIFY2(area.contains(frame), qPrintable(where));
        QVERIFY2(qAbs(offCentre.x()) <= 1, qPrintable(where));
        if (mainMoved)
            QVERIFY2(qAbs(offCentre.y()) <= 1, qPrintable(where));
        else
            QVERIFY2(frame.top() == area.top(), qPrintable(where));
    }

    void popUpKeepsItsDesignedPlace()
    {
        if (!listsActionsAndFrames())
            QSKIP("i3 reports no frame extents: places are checked where frames are known");
        QWidget *popUp = openWindow(QStringLiteral("inf"));
        QVERIFY(settled(popUp));
        QCOMPARE(managedFrame(popUp).topLeft(), twipsRect(1560, 3240, 0, 0).topLeft());
    }

    void fastReadingComesBackFromTheSpriteWhereItWas()
    {
        if (!listsActionsAndFrames())
            QSKIP("i3 reports no frame extents: places are checked where frames are known");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is missing (scripts/setup.sh installs it)");
        auto *reading = static_cast<Form5 *>(openWindow(QStringLiteral("Form5")));
        QVERIFY(settled(reading));
        // Moved through the window manager, as a drag by its title bar does.
        const QRect opening = managedFrame(reading);
        run(QStringLiteral("xdotool"),
            { QStringLiteral("windowmove"), nativeId(reading), QStringLiteral("300"),
                QStringLiteral("200") });
        QTRY_VERIFY(managedFrame(reading) != opening);
        const QRect before = managedFrame(reading);

        reading->Picture4_Click();
        Form6 *sprite = program->existingForm6();
        QVERIFY(settled(sprite));
        QVERIFY(reading->isHidden());
        sprite->Label3_Click(); // End
        QVERIFY(settled(reading));
        QCOMPARE(managedFrame(reading), before);
    }
};

QTEST_MAIN(WindowManagerTest)
#include "tst_window_manager.moc"
