// What a real window manager makes of the windows: which actions openbox offers for each of
// them (_NET_WM_ALLOWED_ACTIONS, read with xprop) and where the windows end up. Runs on X11
// under scripts/with-openbox.sh, which CTest does; elsewhere every test skips.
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
#include <QtTest>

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

// Fixed size, so never resize, maximise or full screen; minimise only where it is offered.
void checkActions(QWidget *window, bool minimizable)
{
    const QStringList actions = allowedActions(window);
    QVERIFY2(!actions.isEmpty(), "the window manager does not manage the window");
    QVERIFY2(
        actions.contains(QStringLiteral("_NET_WM_ACTION_MOVE")), qPrintable(actions.join(' ')));
    for (const char *never : { "_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
             "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_FULLSCREEN" })
        QVERIFY2(!actions.contains(QLatin1String(never)), qPrintable(actions.join(' ')));
    QCOMPARE(actions.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")), minimizable);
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
    const bool shown
        = QTest::qWaitForWindowExposed(window) && (frameless || QTest::qWaitFor([window] {
              return hasProperty(window, QStringLiteral("_NET_FRAME_EXTENTS"));
          }));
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
            QSKIP("needs X11 and a window manager: run it through scripts/with-openbox.sh");
        if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
            QSKIP("xprop is missing (scripts/setup.sh installs it)");
    }

    void recognisesOpenbox() { QVERIFY(runsUnderOpenbox()); }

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

    void windowsOfferNoMaximiseOrFullScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("minimizable");
        QTest::addColumn<bool>("inTaskbar");

        QTest::newRow("main window goes to the taskbar") << "Form1" << true << true;
        QTest::newRow("exam goes to the taskbar") << "game" << true << true;
        QTest::newRow("pop-up inf") << "inf" << false << false;
        QTest::newRow("fast reading") << "Form5" << false << false;
        QTest::newRow("sprite") << "Form6" << false << false;
        QTest::newRow("splash") << "start" << false << false;
    }

    void windowsOfferNoMaximiseOrFullScreen()
    {
        QFETCH(QString, window);
        QFETCH(bool, minimizable);
        QFETCH(bool, inTaskbar);
        QWidget *shown = openWindow(window);
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->objectName(), window);

        checkActions(shown, minimizable);
        if (QTest::currentTestFailed())
            return;
        if (inTaskbar) {
            // What taskbars go by: a window that is no one's transient and does not skip them.
            QVERIFY(!values(shown, QStringLiteral("_NET_WM_STATE"))
                         .contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));
            QVERIFY(!hasProperty(shown, QStringLiteral("WM_TRANSIENT_FOR")));
        }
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
        QWidget *popUp = openWindow(QStringLiteral("inf"));
        QVERIFY(settled(popUp));
        QCOMPARE(managedFrame(popUp).topLeft(), twipsRect(1560, 3240, 0, 0).topLeft());
    }

    void fastReadingComesBackFromTheSpriteWhereItWas()
    {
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
