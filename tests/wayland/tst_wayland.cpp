// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on a Wayland compositor (a private headless weston, started by
// scripts/with-weston.sh): on Wayland alone it runs natively, opens every window and survives
// a request to maximise one; with an X display beside it, it chooses X11.
#include "app/start.h"
#include "app/startup.h"
#include "app/tavrelapp.h"
#include "exam/game.h"
#include "exam/inf.h"
#include "kit/vbcombobox.h"
#include "kit/vbtextbox.h"
#include "practice/form1.h"
#include "reading/form5.h"
#include "reading/form6.h"

#include <QApplication>
#include <QWindow>
#include <QtTest>

using namespace tavrel;

class WaylandTest : public QObject {
    Q_OBJECT

    TavrelApp *program = nullptr;

    bool onWayland() const
    {
        return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    }

    // What the title bar's maximise button asks: a fixed-size window comes back at once, and
    // the compositor does not end the program for a surface that keeps its size.
    void maximise(QWidget *window)
    {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QSize size = window->size();
        window->windowHandle()->setWindowStates(Qt::WindowMaximized);
        QTest::qWait(300);
        QTRY_COMPARE(window->windowState() & Qt::WindowMaximized, Qt::WindowStates());
        QTRY_COMPARE(window->size(), size);
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("TAVREL_EXPECT_PLATFORM"))
            QSKIP("needs a Wayland compositor: run it through scripts/with-weston.sh");
    }

    void choosesThePlatform()
    {
        QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("TAVREL_EXPECT_PLATFORM"));
    }

    void opensEveryWindowAndSurvivesMaximising()
    {
        if (!onWayland())
            QSKIP("runs on X11 here");
        adaptToWayland();
        program = new TavrelApp;
        program->startUp();
        start *splash = program->existingStart();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        splash->Form_Click();
        Form1 *main = program->form1();
        maximise(main);

        main->Picture4_Click();
        game *exam = program->existingGame();
        maximise(exam);
        exam->Combo1->setCurrentIndex(0);
        exam->Combo1_Click();
        exam->Label7_Click(); // 开始: the title goes to the pop-up
        inf *popUp = program->existingInf();
        QVERIFY(popUp && QTest::qWaitForWindowExposed(popUp));
        // The keyboard stays with the answer box: the pop-up is a surface of the exam that
        // takes no keyboard (headless weston has no keyboard to give, so this checks where).
        QCOMPARE(exam->focusWidget(), exam->Text2);
        QVERIFY(QGuiApplication::focusWindow() != popUp->windowHandle());
        QCOMPARE(popUp->windowHandle()->transientParent(), exam->windowHandle());
        exam->Label1_Click(); // 返回

        main->Picture7_Click();
        Form5 *reading = program->existingForm5();
        maximise(reading);
        reading->Picture4_Click();
        Form6 *sprite = program->existingForm6();
        QVERIFY(QTest::qWaitForWindowExposed(sprite));
        sprite->Label5_Click(); // Down: no place to move to on Wayland, and no harm
        sprite->Label3_Click(); // End
        QVERIFY(QTest::qWaitForWindowExposed(program->existingForm5()));
        delete program;
    }
};

int main(int argc, char *argv[])
{
    ApplicationArguments arguments(argc, argv);
    QApplication application(arguments.count(), arguments.values());
    WaylandTest test;
    return QTest::qExec(&test, arguments.count(), arguments.values());
}

#include "tst_wayland.moc"
