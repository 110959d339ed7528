// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Desktop manners: the real message and input boxes (Chinese buttons, fixed size, their answers)
// and where the exam, fast reading and the exam's pop-up open.
#include "app/startup.h"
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
#include "support/guitest.h"
#include "support/modaldialog.h"

#include <QDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace tavrel;

using test::SeenDialog;
using test::whileModal;

// Each test builds the program through ProgramFixture, and cleanup tears it down after every test
// function and data row. So every row starts from a new program with no Chinese translation
// installed.
class DesktopTest : public QObject, protected test::ProgramFixture {
    Q_OBJECT

    QTranslator *translator = nullptr;

    // The program after the splash, with the main window shown at its opening place.
    Form1 *startProgram()
    {
        // The fixture's program must exist before form1() is asked for. The main window is then
        // shown where it places itself, which examAndReadingOpenOverTheMainWindow checks before it
        // moves the window.
        setUpProgram();
        Form1 *main = program->form1();
        main->show();
        return main;
    }

private slots:
    void cleanup()
    {
        // The translator is deleted and the pointer reset before the program goes, so a row that
        // installed Qt's Chinese texts leaves none behind for the next row. In rows that installed
        // nothing, the pointer is null and deleting it does nothing.
        delete translator;
        translator = nullptr;
        tearDownProgram();
    }

    // Rows pair the dialog kind with whether Qt's Chinese translation is in place. With it the
    // buttons read 确定 and 取消; without it they read Qt's English OK and Cancel. The message box has
    // one button and the input box two.
    void dialogButtonsSpeakChinese_data()
    {
        QTest::addColumn<bool>("inputBox");
        QTest::addColumn<bool>("translationInstalled");
        QTest::addColumn<QStringList>("buttons");

        QTest::newRow("message box") << false << true << QStringList { QStringLiteral("确定") };
        QTest::newRow("input box")
            << true << true << QStringList { QStringLiteral("确定"), QStringLiteral("取消") };
        QTest::newRow("message box without the translation")
            << false << false << QStringList { QStringLiteral("OK") };
        QTest::newRow("input box without the translation")
            << true << false << QStringList { QStringLiteral("OK"), QStringLiteral("Cancel") };
    }

    // The tests run with LANG=C.UTF-8: the Chinese texts must not depend on the locale.
    void dialogButtonsSpeakChinese()
    {
        QFETCH(bool, inputBox);
        QFETCH(bool, translationInstalled);
        // An empty temporary folder holds no translation file, so installQtChinese must fail on it
        // and return null, leaving Qt's English button texts.
        QTemporaryDir empty;
        if (translationInstalled) {
            const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
            // The row is skipped, not failed, when Qt's own Chinese file is absent from its
            // translations folder, since the Chinese texts cannot come from Qt then.
            if (!QFile::exists(folder + QStringLiteral("/qtbase_zh_CN.qm")))
                QSKIP("Qt's Chinese translation is missing (scripts/setup.sh installs it)");
            // The returned translator is kept so that cleanup can delete it.
            translator = installQtChinese(folder);
            QVERIFY(translator);
        } else {
            QVERIFY(!installQtChinese(empty.path()));
        }

        // whileModal runs the call, watches for the modal dialog it opens and returns what it saw
        // there. The texts passed here only have to open the box; the row checks the buttons
        // alone.
        const SeenDialog seen = whileModal([inputBox] {
            if (inputBox)
                InputBox(QStringLiteral("请输入"), QStringLiteral("标题"), QString());
            else
                MsgBox(QStringLiteral("信息"));
        });
        QTEST(seen.buttons, "buttons");
    }

    void messageBoxAsDesigned()
    {
        const SeenDialog seen = whileModal([] { MsgBox(QStringLiteral("没有找到")); });
        // A message box carries the application's title, not one of its own. It shows the text as
        // its only label, has a single button and cannot be resized.
        QCOMPARE(seen.title, applicationTitle);
        QCOMPARE(seen.labels, QStringList { QStringLiteral("没有找到") });
        QCOMPARE(seen.buttons.size(), 1);
        QVERIFY(seen.fixedSize);
    }

    void inputBoxAsDesigned_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");

        // Typed text replaces the default 101 in the line edit, and OK returns it.
        QTest::newRow("OK returns the text typed") << true << "3377"
                                                   << "3377";
        // An empty typed text leaves the box's field untouched, so OK returns the default 101
        // passed to InputBox.
        QTest::newRow("OK on the default text") << true << ""
                                                << "101";
        // Without accept the box is not confirmed, and the answer is expected to be empty even
        // though 3377 was typed.
        QTest::newRow("Cancel returns an empty text") << false << "3377"
                                                      << "";
    }

    void inputBoxAsDesigned()
    {
        QFETCH(bool, accept);
        QFETCH(QString, typed);
        QString answer;
        const SeenDialog seen = whileModal(
            [&answer] {
                answer = InputBox(QStringLiteral("输入起始序号"), QStringLiteral("自由练习"),
                    QStringLiteral("101"));
            },
            [&](QDialog *dialog) {
                // The line edit is looked up among the dialog's children; if it is absent the test
                // fails before any text is set.
                auto *box = dialog->findChild<QLineEdit *>();
                QVERIFY(box);
                if (!typed.isEmpty())
                    box->setText(typed);
                if (accept)
                    dialog->accept();
            });
        QCOMPARE(seen.title, QStringLiteral("自由练习"));
        QCOMPARE(seen.labels, QStringList { QStringLiteral("输入起始序号") });
        QVERIFY(seen.fixedSize);
        QTEST(answer, "answer");
    }

    void centredPlace_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("place");

        // Each row gives the owner's rectangle, the frame size and the screen's available area.
        // The place is the owner's centre less half the frame, then pulled inside the area.
        // Centred: x = 100 + (800 - 400) / 2 = 300 and y = 100 + (600 - 300) / 2 = 250.
        const QRect screen(0, 0, 1920, 1080);
        QTest::newRow("centred") << QRect(100, 100, 800, 600) << QSize(400, 300) << screen
                                 << QPoint(300, 250);
        // 801 - 400 = 401 halves to 200, and 601 - 300 = 301 halves to 150: the half pixel is
        // dropped on the owner's top-left side.
        QTest::newRow("odd difference rounds towards the owner's corner")
            << QRect(0, 0, 801, 601) << QSize(400, 300) << screen << QPoint(200, 150);
        // Centred, the frame would sit at 1500 + (400 - 600) / 2 = 1400 and 800 + (300 - 400) / 2
        // = 750. Its far edge must stay in, so x is at most 1920 - 600 = 1320 and y at most 1080 -
        // 400 = 680.
        QTest::newRow("pulled in from the right and bottom")
            << QRect(1500, 800, 400, 300) << QSize(600, 400) << screen << QPoint(1320, 680);
        // The centred place -300, -150 is pulled up to the area's left and top edges.
        QTest::newRow("pulled in from the left and top")
            << QRect(-200, -100, 400, 300) << QSize(600, 400) << screen << QPoint(0, 0);
        // The centred y of 0 lies above the available area, which starts at 30, so y becomes 30.
        QTest::newRow("below a panel at the top") << QRect(0, 0, 800, 600) << QSize(800, 600)
                                                  << QRect(0, 30, 1920, 1050) << QPoint(0, 30);
        // The area's own left edge of 1920 is used, not 0; 2000 + 200 = 2200 lies inside it and
        // stays.
        QTest::newRow("on a second screen to the right")
            << QRect(2000, 100, 800, 600) << QSize(400, 300) << QRect(1920, 0, 1280, 1024)
            << QPoint(2200, 250);
        // Centred x = (800 - 1000) / 2 = -100, and the right-edge limit is 800 - 1000 = -200; both
        // fall short of the left edge. The expected 0, 0 shows that the left and top edges win
        // over the right and bottom ones.
        QTest::newRow("larger than the area keeps its top-left corner in")
            << QRect(0, 0, 800, 600) << QSize(1000, 700) << QRect(0, 0, 800, 600) << QPoint(0, 0);
    }

    void centredPlace()
    {
        QFETCH(QRect, owner);
        QFETCH(QSize, frame);
        QFETCH(QRect, available);
        QTEST(tavrel::centredPlace(owner, frame, available), "place");
    }

    // The test screen is 800 × 800 and frames are 2 pixels wide: the windows hardly fit.
    void examAndReadingOpenOverTheMainWindow_data()
    {
        // The main frame is 798 × 562 and the exam frame 796 × 581. The exam's x is main x + (798
        // - 796) / 2 = main x + 1, and its y is main y + (562 - 581) / 2 = main y - 9. Fast
        // reading's height of 577 gives main y - 7. At the opening place, -3 - 9 lies above the
        // screen and is raised to 0.
        QTest::addColumn<bool>("exam"); // else fast reading
        QTest::addColumn<QPoint>("mainAt");
        QTest::addColumn<QPoint>("place");

        // Frames: main window 798 × 562, exam 796 × 581, fast reading 796 × 577.
        QTest::newRow("exam over the main window at its opening place")
            << true << QPoint(0, -3) << QPoint(1, 0);
        QTest::newRow("exam centred on a main window moved down")
            << true << QPoint(2, 100) << QPoint(3, 91);
        // The centred place 301, 491 is pulled back to 800 - 796 = 4 and 800 - 581 = 219.
        QTest::newRow("exam kept on the screen at the bottom right")
            << true << QPoint(300, 500) << QPoint(4, 219);
        QTest::newRow("fast reading over the main window at its opening place")
            << false << QPoint(0, -3) << QPoint(1, 0);
        QTest::newRow("fast reading centred on a main window moved down")
            << false << QPoint(2, 100) << QPoint(3, 93);
        QTest::newRow("fast reading kept on the screen at the top left")
            << false << QPoint(-300, -200) << QPoint(0, 0);
    }

    void examAndReadingOpenOverTheMainWindow()
    {
        QFETCH(bool, exam);
        QFETCH(QPoint, mainAt);
        Form1 *main = startProgram();
        // The rows' arithmetic holds only on this 800 × 800 area, so a different screen fails here
        // rather than on a wrong place.
        QCOMPARE(main->screen()->availableGeometry(), QRect(0, 0, 800, 800));
        // -50 twips is the -3 pixels that the opening-place rows give as mainAt.
        QCOMPARE(main->pos(), QPoint(0, twipsToPixels(-50))); // its own opening place
        main->move(mainAt);

        // Picture4 opens the exam and Picture7 opens fast reading; the opened window is then
        // fetched from the program.
        QTest::mouseClick(exam ? main->Picture4 : main->Picture7, Qt::LeftButton);
        QWidget *opened = exam ? static_cast<QWidget *>(program->existingGame())
                               : static_cast<QWidget *>(program->existingForm5());
        QVERIFY(opened && opened->isVisible());
        QTEST(opened->pos(), "place");
    }

    void examIsPlacedAgainWhenOpenedAgain()
    {
        Form1 *main = startProgram();
        QTest::mouseClick(main->Picture4, Qt::LeftButton);
        // The exam is moved away before 返回 closes it. The check below then shows that reopening
        // centres it anew on the main window instead of reusing 200, 100.
        program->existingGame()->move(200, 100);
        program->existingGame()->Label1_Click(); // 返回
        main->move(2, 100);
        QTest::mouseClick(main->Picture4, Qt::LeftButton);
        // This is the place of the row "exam centred on a main window moved down": 2 + 1 and 100 -
        // 9.
        QCOMPARE(program->existingGame()->pos(), QPoint(3, 91));
    }

    void popUpKeepsItsDesignedPlace()
    {
        Form1 *main = startProgram();
        // The main window is moved first, so the pop-up's expected place can be seen not to follow
        // it.
        main->move(5, 30);
        QTest::mouseClick(main->Picture4, Qt::LeftButton);
        game *exam = program->existingGame();
        // Choosing the first entry and then clicking 开始 brings the exam to the point where it
        // shows its pop-up.
        exam->Combo1->setCurrentIndex(0);
        exam->Combo1_Click();
        exam->Label7_Click(); // 开始: the title goes to the pop-up
        inf *popUp = program->existingInf();
        QVERIFY(popUp && popUp->isVisible());
        // The pop-up opens at 1560, 3240 twips, the same numbers as the exam's Text1 design
        // corner, wherever the main window stands.
        QCOMPARE(popUp->pos(), QPoint(twipsToPixels(1560), twipsToPixels(3240)));
    }

    void fastReadingComesBackFromTheSpriteWhereItWas()
    {
        Form1 *main = startProgram();
        QTest::mouseClick(main->Picture7, Qt::LeftButton);
        Form5 *reading = program->existingForm5();
        // Picture4 hides fast reading and opens Form6; Label3 there ends it and shows the same
        // Form5 again.
        reading->move(3, 12); // dragged by the user

        QTest::mouseClick(reading->Picture4, Qt::LeftButton);
        QVERIFY(reading->isHidden());
        QCOMPARE(program->existingForm5(), reading); // hidden, not closed
        QTest::mouseClick(program->existingForm6()->Label3, Qt::LeftButton); // End

        QCOMPARE(program->existingForm5(), reading);
        QVERIFY(reading->isVisible());
        // The place from before the hiding is kept, not computed anew over the main window.
        QCOMPARE(reading->pos(), QPoint(3, 12));
    }
};

QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
