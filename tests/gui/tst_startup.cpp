// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and ending: the splash hands over to the main window (sixth tick, click or
// double-click) with the title lists already built, and the main window ends the program.
#include "app/form2.h"
#include "app/start.h"
#include "app/startup.h"
#include "app/tavrelapp.h"
#include "corpus/corpus.h"
#include "exam/game.h"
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
#include "support/guitest.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>
#include <memory>
#include <optional>

using namespace tavrel;

namespace {

// The three ways the splash may give way to the main window, one per data row of
// splashHandsOverToTheMainWindow; Q_DECLARE_METATYPE below lets QTest carry the value in a data
// column.
enum class HandOver { SixthTick, Click, DoubleClick };

// Notes how full the title lists are at the moment the main window is shown.
class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(TavrelApp &program)
        : m_program(program)
    {
    }
    // Counts Show events, so the test can check that the main window is shown exactly once during
    // the hand-over.
    int shows = 0;
    // Both counts start at -1, so a watcher that never saw a Show keeps -1 and fails the
    // comparison with the title count. chooserItems also stays -1 when no exam window exists at
    // the moment of showing.
    int listItems = -1;
    int chooserItems = -1;

protected:
    // Installed only on the main window, which is why watched can be cast to Form1 without a
    // check.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            ++shows;
            listItems = static_cast<Form1 *>(watched)->List1->count();
            chooserItems
                = m_program.existingGame() ? m_program.existingGame()->Combo1->count() : -1;
        }
        // Returning false lets the Show event go on to the window, so watching does not change
        // what the window does.
        return false;
    }

private:
    TavrelApp &m_program;
};

// Runs the pending deferred deletions now. Windows scheduled for deletion are destroyed at once,
// so QPointers to them become null and the program's existing-window getters can be checked for
// null.
void destroyClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

Q_DECLARE_METATYPE(HandOver)

class StartupTest : public QObject, protected test::ProgramFixture {
    Q_OBJECT

private slots:
    // Each row gives the command line and three environment values, where "-" means unset, plus
    // whether X11 is expected. Going by the rows, X11 is chosen only when both WAYLAND_DISPLAY and
    // DISPLAY are set and no platform was picked, either by a non-empty QT_QPA_PLATFORM or by
    // -platform.
    void windowSystemChoice_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, "-" for unset
        QTest::addColumn<QString>("wayland"); // WAYLAND_DISPLAY
        QTest::addColumn<QString>("x"); // DISPLAY
        QTest::addColumn<bool>("x11");

        const QStringList plain { QStringLiteral("tavrel") };
        QTest::newRow("Wayland session with XWayland: X11") << plain << "-"
                                                            << "wayland-0"
                                                            << ":0" << true;
        QTest::newRow("Wayland alone: left to Qt") << plain << "-"
                                                   << "wayland-0"
                                                   << "-" << false;
        QTest::newRow("X11 alone: left to Qt") << plain << "-"
                                               << "-"
                                               << ":0" << false;
        QTest::newRow("an empty variable counts as unset") << plain << ""
                                                           << "wayland-0"
                                                           << ":0" << true;
        QTest::newRow("the user chose a platform") << plain << "wayland"
                                                   << "wayland-0"
                                                   << ":0" << false;
        QTest::newRow("the user chose on the command line")
            << QStringList { QStringLiteral("tavrel"), QStringLiteral("-platform"),
                   QStringLiteral("wayland") }
            << "-"
            << "wayland-0"
            << ":0" << false;
    }

    void windowSystemChoice()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(QString, wayland);
        QFETCH(QString, x);
        QFETCH(bool, x11);
        std::vector<std::string> values;
        for (const QString &argument : arguments)
            values.push_back(argument.toStdString());
        // Maps "-" to nullopt, which reaches choosesX11 as nullptr for an unset variable. An empty
        // string stays an empty string, so the "empty variable" row checks that choosesX11 itself
        // treats "" as unset.
        const auto variable = [](const QString &value) -> std::optional<std::string> {
            if (value == QLatin1String("-"))
                return std::nullopt;
            return value.toStdString();
        };
        // The optionals own their strings until the end of the test, so the c_str() pointers
        // passed below stay valid through the call.
        const auto p = variable(platform), w = variable(wayland), d = variable(x);
        QCOMPARE(ApplicationArguments::choosesX11(values, p ? p->c_str() : nullptr,
                     w ? w->c_str() : nullptr, d ? d->c_str() : nullptr),
            x11);
    }

    // Each test function gets a program of its own, set up before it runs and torn down after it.
    void init() { setUpProgram(); }
    void cleanup() { tearDownProgram(); }

    void splashHandsOverToTheMainWindow_data()
    {
        QTest::addColumn<HandOver>("way");
        QTest::newRow("sixth tick") << HandOver::SixthTick;
        QTest::newRow("click") << HandOver::Click;
        QTest::newRow("double-click") << HandOver::DoubleClick;
    }

    void splashHandsOverToTheMainWindow()
    {
        QFETCH(HandOver, way);
        program->startUp();
        start *splash = program->existingStart();
        QVERIFY(splash && splash->isVisible());
        Form1 *main = program->form1(); // created by the splash's start-up, not shown
        QVERIFY(main->isHidden());
        ShowWatcher watcher(*program);
        // The filter is installed after startUp, so only a Show that comes from the hand-over is
        // counted.
        main->installEventFilter(&watcher);

        switch (way) {
        case HandOver::SixthTick:
            // The timer handler is called directly rather than by waiting: at the 1000 ms interval
            // checked below, six real ticks would take six seconds.
            for (int tick = 1; tick <= 5; ++tick)
                splash->Timer1_Timer();
            QVERIFY(splash->isVisible());
            QVERIFY(main->isHidden());
            splash->Timer1_Timer();
            break;
        case HandOver::Click:
            QTest::mouseClick(splash, Qt::LeftButton);
            break;
        case HandOver::DoubleClick:
            QTest::mouseDClick(splash, Qt::LeftButton);
            break;
        }

        QVERIFY(main->isVisible());
        QVERIFY(splash->isHidden());
        // A single Show whose list counts already equal corpus::titleCount proves that both title
        // lists were filled before the main window appeared, not after it.
        QCOMPARE(watcher.shows, 1);
        QCOMPARE(watcher.listItems, corpus::titleCount);
        QCOMPARE(watcher.chooserItems, corpus::titleCount);
        // Once the splash is actually deleted, the main window must stay visible: destroying the
        // splash must not take the main window with it.
        destroyClosedWindows();
        QVERIFY(!program->existingStart());
        QVERIFY(main->isVisible());
    }

    void splashAsItsStartUpLeavesIt()
    {
        program->startUp();
        start *splash = program->existingStart();
        QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash->size(), QSize(twipsToPixels(6015), twipsToPixels(4290)));
        QCOMPARE(splash->pos(), QPoint(twipsToPixels(3000), twipsToPixels(2000)));
        // Equal cache keys mean the splash draws the same pixmap data as form2's picture, not a
        // separately loaded copy.
        QCOMPARE(splash->backgroundPicture().cacheKey(), program->form2()->picture(19).cacheKey());
        QCOMPARE(splash->splashTicks, 1);
        QVERIFY(splash->Timer1->isActive());
        QCOMPARE(splash->Timer1->interval(), 1000);

        VbLabel *label = splash->Label1;
        QCOMPARE(label->objectName(), QStringLiteral("Label1"));
        QCOMPARE(label->caption(), QStringLiteral("正启动"));
        QCOMPARE(label->geometry(), twipsRect(5160, 1920, 615, 255));
        QCOMPARE(label->palette().color(QPalette::WindowText), vbColor(0x00FF0000));
        QVERIFY(!label->autoFillBackground()); // the splash picture shows through
    }

    // A click on the label reaches the label, not the splash form, so it must not trigger the
    // click hand-over.
    void clickOnTheSplashLabelDoesNotHandOver()
    {
        program->startUp();
        start *splash = program->existingStart();
        VbLabel *label = splash->Label1;
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(splash->isVisible());
        QVERIFY(program->form1()->isHidden());
    }

    // Crosses the two ways of ending the program with the two other windows that can be open
    // beside the main window.
    void mainWindowEndsTheProgram_data()
    {
        QTest::addColumn<bool>("exitButton");
        QTest::addColumn<bool>("exam"); // else the reading window is open
        QTest::newRow("退出 with the exam open") << true << true;
        QTest::newRow("close box with the exam open") << false << true;
        QTest::newRow("退出 with the reading window open") << true << false;
        QTest::newRow("close box with the reading window open") << false << false;
    }

    void mainWindowEndsTheProgram()
    {
        QFETCH(bool, exitButton);
        QFETCH(bool, exam);
        program->startUp();
        QTest::mouseClick(program->existingStart(), Qt::LeftButton);
        destroyClosedWindows();
        // A QPointer, so that the final checks can see the main window destroyed instead of
        // holding a dangling pointer.
        QPointer<Form1> main = program->form1();
        QTest::mouseClick(main->Picture1, Qt::LeftButton); // a practice with a title under way
        // The practice title is saved so that ending the program can be shown to leave it
        // untouched.
        const QString title = main->Label3->caption();
        QVERIFY(!title.isEmpty());
        QTest::mouseClick(exam ? main->Picture4 : main->Picture7, Qt::LeftButton);
        QPointer<QWidget> other = exam ? static_cast<QWidget *>(program->existingGame())
                                       : static_cast<QWidget *>(program->existingForm5());
        QVERIFY(other && other->isVisible());
        main->show(); // both windows open
        // Exactly one programEnded emission is expected, whichever way the program ends.
        QSignalSpy ended(program, &TavrelApp::programEnded);

        if (exitButton)
            QTest::mouseClick(main->Picture5, Qt::LeftButton);
        else
            main->close();

        QCOMPARE(ended.count(), 1);
        // The other window's closing handler would show the main window again (and the
        // exam's would empty its title label): neither may run.
        QVERIFY(main->isHidden());
        QCOMPARE(main->Label3->caption(), title);
        // The other window is hidden too, as part of ending the program, without its own closing
        // handler running.
        QVERIFY(other->isHidden());
        destroyClosedWindows();
        // Both pointers become null only after the deferred deletions run, which shows that ending
        // the program scheduled both windows for deletion.
        QVERIFY(!main);
        QVERIFY(!other);
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
