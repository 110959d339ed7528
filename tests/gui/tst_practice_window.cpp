// The practice window itself: its state after start-up, the title lists, the display
// options, the question pop-up and the buttons that leave the window.
#include "tst_practice.h"

#include "app/platform.h"
#include "exam/game.h"
#include "reading/form5.h"

using namespace tavrel;

class PracticeWindowTest : public QObject, protected test::PracticeFixture {
    Q_OBJECT

    void chooseFontSize(const QString &text)
    {
        const int index = form->Combo1->findText(text);
        if (index < 0) {
            // Not an item: only code can leave such a text behind a click.
            form->Combo1->setText(text);
            form->Combo1_Click();
            return;
        }
        form->Combo1->setCurrentIndex(index);
        emit form->Combo1->activated(index); // what a choice from the drop-down list sends
    }

    void chooseOptions(const QStringList &choices)
    {
        for (const QString &choice : choices)
            QTest::mouseClick(
                choice == QLatin1String("simple") ? form->Option1 : form->Option2, Qt::LeftButton);
    }

private slots:
    void init() { setUpWindow(); }
    void cleanup() { tearDownWindow(); }

    void idleAfterStartUp()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Tavrel打字员"));
        QCOMPARE(form->size(), QSize(twipsToPixels(11910), twipsToPixels(8370)));
        QVERIFY(form->windowFlags() & Qt::WindowStaysOnBottomHint);
        QVERIFY(
            !(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(form->pos(), QPoint(0, twipsToPixels(-50)));

        QCOMPARE(form->currentLine, 0);
        QCOMPARE(form->Label1->caption(), QString());
        QCOMPARE(form->Label3->caption(), QString());
        QCOMPARE(form->Label15->caption(), QStringLiteral("VB.NET"));
        QCOMPARE(form->pointsPerLine, qint16(1));
        QVERIFY(form->Timer1->isActive());
        QCOMPARE(form->Timer1->interval(), 500);
        QVERIFY(!form->Timer2->isActive());
        QCOMPARE(form->Timer2->interval(), 1000);
        QVERIFY(form->Label22->isHidden());
        QVERIFY(form->Text2->isHidden());
        QVERIFY(form->Text3->isHidden());
        QVERIFY(form->Image1->isHidden());
        QCOMPARE(form->Image1->picture().deviceIndependentSize().toSize(), QSize(32, 32));

        QCOMPARE(form->Combo1->text(), QStringLiteral("字体大小选择"));
        const QStringList sizes = { QStringLiteral("小号字体设置"), QStringLiteral("中号字体设置"),
            QStringLiteral("大号字体设置") };
        QCOMPARE(form->Combo1->count(), sizes.size());
        for (int i = 0; i < sizes.size(); ++i)
            QCOMPARE(form->Combo1->itemText(i), sizes.at(i));
        QVERIFY(!form->Option1->isChecked() && !form->Option2->isChecked());
        QVERIFY(!form->Check1->isChecked() && !form->Check2->isChecked());
    }

    void titleListsHoldEveryTitleOnce()
    {
        game *exam = program->existingGame();
        QVERIFY2(exam, "building the title lists creates the exam window");
        QVERIFY(exam->isHidden());
        QListWidget *list = form->List1;
        QCOMPARE(list->count(), corpus::titleCount);
        QCOMPARE(list->item(0)->text(), corpus::loadCorpusLine(corpus::firstLine));
        QCOMPARE(list->item(list->count() - 1)->text(), corpus::loadCorpusLine(5149));
        QVERIFY(list->findItems(QStringLiteral("1090."), Qt::MatchExactly).isEmpty());
        QCOMPARE(exam->Combo1->count(), corpus::titleCount);
        for (int i = 0; i < corpus::titleCount; ++i)
            QCOMPARE(exam->Combo1->itemText(i), form->List1->item(i)->text());
    }

    void openingTheExamAgainRefillsBothLists()
    {
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(form->Picture4, Qt::LeftButton);
            QVERIFY(program->existingGame()->isVisible());
            QCOMPARE(program->existingGame()->Combo1->count(), corpus::titleCount);
            QCOMPARE(form->List1->count(), corpus::titleCount);
            program->closeWindow(program->existingGame());
            form->show();
        }
    }

    void leavingForAnotherWindow_data()
    {
        QTest::addColumn<bool>("exam");
        QTest::newRow("记忆考场 shows the exam") << true;
        QTest::newRow("快速阅读 shows the reading window") << false;
    }

    void leavingForAnotherWindow()
    {
        QFETCH(bool, exam);
        QTest::mouseClick(exam ? form->Picture4 : form->Picture7, Qt::LeftButton);
        QWidget *opened = exam ? static_cast<QWidget *>(program->existingGame())
                               : static_cast<QWidget *>(program->existingForm5());
        QVERIFY(opened && opened->isVisible());
        QVERIFY(form->isHidden());
        QVERIFY(form->Timer1->isActive()); // the statistics keep ticking while hidden
    }

    void fontSize_data()
    {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<double>("points");
        QTest::newRow("design size") << QStringList() << 10.5;
        QTest::newRow("small") << QStringList { QStringLiteral("小号字体设置") } << 9.0;
        QTest::newRow("medium") << QStringList { QStringLiteral("中号字体设置") } << 18.0;
        QTest::newRow("large") << QStringList { QStringLiteral("大号字体设置") } << 28.0;
        QTest::newRow("large then small")
            << QStringList { QStringLiteral("大号字体设置"), QStringLiteral("小号字体设置") }
            << 9.0;
        QTest::newRow("another text keeps the size")
            << QStringList { QStringLiteral("大号字体设置"), QStringLiteral("字体大小选择") }
            << 28.0;
    }

    void fontSize()
    {
        QFETCH(QStringList, choices);
        QFETCH(double, points);
        for (const QString &choice : choices)
            chooseFontSize(choice);
        QCOMPARE(form->Label1->font().pointSizeF(), points);
        QVERIFY(form->Label1->font().bold());
        QCOMPARE(form->Text2->font().pointSizeF(), 10.5);
    }

    void simpleHintAndFullQuestion_data()
    {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<int>("widthTwips");
        QTest::addColumn<int>("points");
        QTest::newRow("neither chosen") << QStringList() << 6375 << 1;
        QTest::newRow("simple hint") << QStringList { "simple" } << 200 << 5;
        QTest::newRow("simple then full") << QStringList { "simple", "full" } << 6375 << 1;
        QTest::newRow("simple twice") << QStringList { "simple", "simple" } << 200 << 5;
        QTest::newRow("full then simple") << QStringList { "full", "simple" } << 200 << 5;
    }

    void simpleHintAndFullQuestion()
    {
        QFETCH(QStringList, choices);
        QFETCH(int, widthTwips);
        QFETCH(int, points);
        chooseOptions(choices);
        QCOMPARE(form->Label1->width(), twipsToPixels(widthTwips));
        QCOMPARE(form->pointsPerLine, qint16(points));

        startVbNet();
        typeLine(lowered(102));
        QCOMPARE(form->Label17->caption(), QString::number(points));
        // The width stays across a set start, and the pop-up takes it over.
        QTest::mouseDClick(form->Label1, Qt::LeftButton);
        QCOMPARE(form->Text2->width(), twipsToPixels(widthTwips));
    }

    void questionPopUpOpensAndCloses()
    {
        startVbNet();
        chooseFontSize(QStringLiteral("大号字体设置"));
        form->List1->setFocus();
        QTest::mouseDClick(form->Label1, Qt::LeftButton);
        QVERIFY(form->Text2->isVisible());
        QVERIFY(form->Label1->isHidden());
        QCOMPARE(form->Text2->text(), lowered(102));
        QCOMPARE(form->Text2->geometry(), form->Label1->geometry());
        QCOMPARE(form->focusWidget(), form->Text1);

        form->List1->setFocus();
        QTest::mouseDClick(form->Text2->viewport(), Qt::LeftButton);
        QVERIFY(form->Text2->isHidden());
        QVERIFY(form->Label1->isVisible());
        QCOMPARE(form->Label1->font().pointSizeF(), 28.0);
        QCOMPARE(form->focusWidget(), form->Text1);
    }

    void questionTooltipFollowsTheQuestion()
    {
        startVbNet();
        QTest::mouseMove(form->Label1);
        QCOMPARE(form->Label1->toolTip(), QStringLiteral("该句为：\r\n") + lowered(102));
        typeLine(lowered(102));
        QTest::mouseMove(form->Label1, QPoint(5, 5));
        QCOMPARE(form->Label1->toolTip(), QStringLiteral("该句为：\r\n") + lowered(103));
    }

    void inputBoxHasTheFocusWhenShown()
    {
        form->List1->setFocus();
        form->hide();
        form->show();
        QCOMPARE(form->focusWidget(), form->Text1);
    }
};

QTEST_MAIN(PracticeWindowTest)
#include "tst_practice_window.moc"
