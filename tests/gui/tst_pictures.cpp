// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Picture buttons: pressed picture between mouse-down and mouse-up, store picture sizes,
// and which controls carry the hand pointer.
#include "app/form2.h"
#include "app/tavrelapp.h"
#include "exam/game.h"
#include "kit/artwork.h"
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
#include "support/guitest.h"
#include "support/storebuttons.h"

#include <QtTest>

using namespace tavrel;

using test::samePicture;

// ProgramFixture supplies the program. init builds a fresh one before each test function and
// cleanup removes it, so no test sees another's pressed buttons or opened windows.
class PicturesTest : public QObject, protected test::ProgramFixture {
    Q_OBJECT

private:
    // Any window name other than "Form1" means Form5. findChild returns null when no picture box
    // has that name, which pressAndRelease checks.
    PictureBox *button(const QString &window, const QString &name)
    {
        QWidget *host = window == QLatin1String("Form1") ? static_cast<QWidget *>(program->form1())
                                                         : static_cast<QWidget *>(program->form5());
        return host->findChild<PictureBox *>(name);
    }

    // Looks a window up by its object name through test::window.
    VbForm *windowNamed(const QString &name) { return test::window(*program, name); }

private slots:
    void init()
    {
        // A drawing that is missing from the resources, or does not parse, is a failure here
        // rather than a quiet placeholder.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^artwork: ")));
        // Registered before setUpProgram, so artwork warnings raised while the windows are built
        // fail the test as well. QtTest applies failOnWarning only to the current test function,
        // which is why it is set again in each init.
        setUpProgram();
        program->form1()->show();
    }

    void cleanup() { tearDownProgram(); }

    void everyWindowFindsItsDrawings()
    {
        // init() has made the main window, and with it the exam window and the store (whose
        // Picture19 is the splash).
        program->form5();
        program->form6();
        program->infWindow();
        // The same store indices whose sizes storePicturesHaveTheirSizes_data lists.
        for (int index : { 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19 })
            QVERIFY(!program->form2()->picture(index).isNull());
        QVERIFY(!applicationIcon().isNull());
        QVERIFY(!handPointerPicture().isNull());
    }

    void windowBackgroundsHaveTheirSizes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Form1") << QStringLiteral("Form1") << QSize(800, 560);
        // The exam window is asked for its background without being shown. The row checks that a
        // background is made on request and not only by painting.
        QTest::newRow("game, created hidden") << QStringLiteral("game") << QSize(800, 600);
        QTest::newRow("Form5") << QStringLiteral("Form5") << QSize(800, 560);
        QTest::newRow("Form6") << QStringLiteral("Form6") << QSize(800, 85);
    }

    void windowBackgroundsHaveTheirSizes()
    {
        // A window draws its background when first painted; asked for, it is there at once.
        QFETCH(QString, window);
        QFETCH(QSize, size);
        VbForm *form = windowNamed(window);
        const QPixmap background = form->backgroundPicture();
        QVERIFY(!background.isNull());
        // deviceIndependentSize divides by the device pixel ratio, so the check holds on high-DPI
        // screens: 1600×1120 pixels at ratio 2 compare as 800×560.
        QCOMPARE(background.deviceIndependentSize().toSize(), size);
        // The same cache key on a second request means the background is kept after the first call
        // rather than drawn again.
        QCOMPARE(form->backgroundPicture().cacheKey(), background.cacheKey());
    }

    void storePicturesHaveTheirSizes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("size");
        for (int index : { 1, 2, 3, 4, 7, 8, 9, 10, 11, 12 })
            QTest::addRow("Picture%d main button", index) << index << QSize(113, 57);
        for (int index : { 13, 14, 15, 16 })
            QTest::addRow("Picture%d search button", index) << index << QSize(99, 23);
        QTest::newRow("Picture17 sprite button") << 17 << QSize(43, 43);
        QTest::newRow("Picture18 sprite button pressed") << 18 << QSize(43, 43);
        QTest::newRow("Picture19 splash") << 19 << QSize(400, 289);
    }

    void storePicturesHaveTheirSizes()
    {
        QFETCH(int, index);
        QFETCH(QSize, size);
        const QPixmap picture = program->form2()->picture(index);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.deviceIndependentSize().toSize(), size);
        // Reading pictures from the store must not show the store window.
        QVERIFY(program->form2()->isHidden());
    }

    void pairsLookDifferent()
    {
        // Each index is compared with the next: 1 with 2, 17 with 18 (the sprite button and its
        // pressed form). Every normal picture must differ from its pressed partner.
        for (int normal : { 1, 3, 7, 9, 11, 13, 15, 17 })
            QVERIFY2(!samePicture(
                         program->form2()->picture(normal), program->form2()->picture(normal + 1)),
                qPrintable(QString::number(normal)));
    }

    void pressAndRelease_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("normal");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        // Two rows per store button, one for each mouse button, so a right press must show the
        // pressed picture just as a left press does.
        for (const test::StoreButton &row : test::storeButtons) {
            for (Qt::MouseButton mouseButton : { Qt::LeftButton, Qt::RightButton }) {
                QTest::addRow("%s.%s %s", row.window, row.name,
                    mouseButton == Qt::LeftButton ? "left" : "right")
                    << QString::fromLatin1(row.window) << QString::fromLatin1(row.name)
                    << row.normal << row.pressed << mouseButton;
            }
        }
    }

    void pressAndRelease()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(int, normal);
        QFETCH(int, pressed);
        QFETCH(Qt::MouseButton, mouseButton);
        PictureBox *target = button(window, name);
        QVERIFY(target);
        QVERIFY(samePicture(target->picture(), program->form2()->picture(normal)));

        QTest::mousePress(target, mouseButton);
        QVERIFY(samePicture(target->picture(), program->form2()->picture(pressed)));
        // The button that took the mouse-down takes the mouse-up, wherever it is released.
        QTest::mouseRelease(target, mouseButton, {}, QPoint(-20, -20));
        QVERIFY(samePicture(target->picture(), program->form2()->picture(normal)));
    }

    void exitButtonsKeepTheirPicture_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::newRow("Form1 退出") << QStringLiteral("Form1") << QStringLiteral("Picture5");
        QTest::newRow("Form5 退出") << QStringLiteral("Form5") << QStringLiteral("Picture1");
    }

    // Exit buttons have no pressed picture: a left press and then a right release leave the image
    // pixel for pixel as it was.
    void exitButtonsKeepTheirPicture()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        PictureBox *target = button(window, name);
        const QImage before = target->picture().toImage();
        QVERIFY(!before.isNull());
        QTest::mousePress(target, Qt::LeftButton);
        QCOMPARE(target->picture().toImage(), before);
        QTest::mouseRelease(target, Qt::RightButton);
        QCOMPARE(target->picture().toImage(), before);
    }

    void mainButtonsNormalAfterReturning()
    {
        Form1 *main = program->form1();
        QTest::mouseClick(main->Picture4, Qt::LeftButton); // to the exam
        QVERIFY(main->isHidden());
        // Closing the exam window must bring the main window back, as the check after it requires.
        program->closeWindow(program->existingGame());
        QVERIFY(main->isVisible());
        QTest::mouseClick(main->Picture7, Qt::LeftButton); // to fast reading
        QVERIFY(main->isHidden());
        program->closeWindow(program->existingForm5());
        QVERIFY(main->isVisible());
        // Each main button paired with its normal store index; after both round trips none may
        // still show its pressed picture.
        const QList<QPair<PictureBox *, int>> buttons
            = { { main->Picture1, 1 }, { main->Picture2, 3 }, { main->Picture6, 9 },
                  { main->Picture4, 11 }, { main->Picture7, 7 } };
        for (const auto &[target, normal] : buttons)
            QVERIFY2(samePicture(target->picture(), program->form2()->picture(normal)),
                qPrintable(target->objectName()));
    }

    void handPointer_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("hand");
        for (const char *name :
            { "Picture1", "Picture2", "Picture5", "Picture6", "Picture4", "Picture7" })
            QTest::addRow("Form1.%s", name)
                << QStringLiteral("Form1") << QString::fromLatin1(name) << true;
        QTest::newRow("Form5.Picture1 退出")
            << QStringLiteral("Form5") << QStringLiteral("Picture1") << true;
        for (const char *name : { "Picture2", "Picture3", "Picture4" })
            QTest::addRow("Form5.%s small button", name)
                << QStringLiteral("Form5") << QString::fromLatin1(name) << false;
        for (const char *name : { "Label18", "Label19", "Label11", "Label7", "Label1", "Label21",
                 "Label22", "Label23", "Label24", "Check1" })
            QTest::addRow("game.%s", name)
                << QStringLiteral("game") << QString::fromLatin1(name) << true;
        QTest::newRow("game.Label25 退出 keeps the arrow")
            << QStringLiteral("game") << QStringLiteral("Label25") << false;
    }

    void handPointer()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, hand);
        // Any name other than "Form1" and "Form5" means the exam window.
        QWidget *host = window == QLatin1String("Form1") ? static_cast<QWidget *>(program->form1())
            : window == QLatin1String("Form5")           ? static_cast<QWidget *>(program->form5())
                                               : static_cast<QWidget *>(program->gameWindow());
        auto *target = host->findChild<QWidget *>(control);
        QVERIFY(target);
        // The control counts as having the hand only if it has a cursor set on itself and that
        // cursor is a bitmap. A standard shape such as Qt::PointingHandCursor, or a cursor
        // inherited from the window, does not count.
        QCOMPARE(
            target->testAttribute(Qt::WA_SetCursor) && target->cursor().shape() == Qt::BitmapCursor,
            hand);
        if (hand)
            QCOMPARE(target->cursor().hotSpot(), QPoint(11, 1));
    }
};

// QTEST_MAIN makes the application object that this test's widgets need, then runs every slot.
QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
