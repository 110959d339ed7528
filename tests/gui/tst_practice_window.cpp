// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice window itself: its state after start-up, the title lists, the display
// options, the question pop-up and the buttons that leave the window.
#include "tst_practice.h"

#include "exam/game.h"
#include "kit/platform.h"
#include "reading/form5.h"

using namespace tavrel;

namespace {

// Marks a data column as not to be checked. Every design colour listed has a zero top byte, so no
// design colour can equal this value.
constexpr quint32 noColor = 0xFFFFFFFFu;

} // namespace

// init builds a fresh window for every test row and cleanup tears it down afterwards.
class PracticeWindowTest : public QObject, protected test::PracticeFixture {
    Q_OBJECT

    void chooseFontSize(const QString &text)
    {
        // A text found among the items is chosen by index. A text not in the list is set directly
        // and Combo1_Click is called by hand, since a user click cannot produce such a text.
        const int index = form->Combo1->findText(text);
        if (index < 0) {
            // Not an item: only code can leave such a text behind a click.
            form->Combo1->setText(text);
            form->Combo1_Click();
            return;
        }
        form->Combo1->setCurrentIndex(index);
        // Setting the index alone does not run the choice. Emitting activated does, as a pick from
        // the list would.
        emit form->Combo1->activated(index); // what a choice from the drop-down list sends
    }

    void chooseOptions(const QStringList &choices)
    {
        // "simple" clicks Option1 and any other choice clicks Option2. Clicking the same option
        // twice leaves it checked.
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
        // Sizes and positions are given in twips, as in the design, and converted to pixels for
        // the compare.
        QCOMPARE(form->size(), QSize(twipsToPixels(11910), twipsToPixels(8370)));
        // Put at the bottom once, not kept there: a click raises it like any window.
        QVERIFY(!(form->windowFlags() & Qt::WindowStaysOnBottomHint));
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint); // to the taskbar
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(form->pos(), QPoint(0, twipsToPixels(-50)));
        QCOMPARE(form->palette().color(QPalette::Window), vbColor(0x00FABB52));

        QCOMPARE(form->currentLine, 0);
        QCOMPARE(form->Label1->caption(), QString());
        QCOMPARE(form->Label3->caption(), QString());
        QCOMPARE(form->Label15->caption(), QStringLiteral("VB.NET"));
        // At start-up, each accepted line is worth one point.
        QCOMPARE(form->pointsPerLine, qint16(1));
        // Timer1 runs from start-up every 500 ms. Timer2 is set to 1000 ms but stays stopped.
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
        // No option or check box is set at start-up. This matches the "neither chosen" row of
        // simpleHintAndFullQuestion.
        QVERIFY(!form->Option1->isChecked() && !form->Option2->isChecked());
        QVERIFY(!form->Check1->isChecked() && !form->Check2->isChecked());
    }

    void controlsFromTheirDesign_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("place"); // width and height 0: left open by the design
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("fore"); // noColor: the window's own colour
        QTest::addColumn<quint32>("back");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<bool>("hidden");

        const QString label = QStringLiteral("tavrel::VbLabel");
        const QString check = QStringLiteral("QCheckBox");
        const QString option = QStringLiteral("QRadioButton");
        const QString picture = QStringLiteral("tavrel::PictureBox");
        // Text2 and Text3 share this pop-up tooltip.
        const QString popUpTip = QStringLiteral("双击可关闭并还原");
        // In each row, kind is a class name checked with inherits and place is in twips. A nullptr
        // text becomes an empty string, and toolTip {} expects no tooltip.
        const struct {
            const char *name;
            QString kind;
            QRect place;
            const char16_t *text;
            quint32 fore, back;
            QString toolTip;
            bool hidden;
        } controls[] = {
            { "Label1", label, QRect(3000, 1680, 6375, 2535), u"", noColor, noColor, {}, false },
            { "Label21", label, QRect(3000, 1680, 6375, 2655), u"键入内容列表", 0x00FEF4ED, noColor,
                {}, false },
            { "Text1", QStringLiteral("tavrel::VbTextBox"), QRect(3000, 4320, 6375, 270), u"",
                0x00008000, 0x00FEF4ED, {}, false },
            { "Label3", label, QRect(3000, 4860, 6375, 320), u"", noColor, noColor,
                QStringLiteral("如发现由于标题太长情况，可选取“列表完整显示”"), false },
            { "Label12", label, QRect(2880, 5880, 6600, 660), u"", 0x000080FF, noColor, {}, false },
            { "Label13", label, QRect(2880, 5880, 6600, 780), u"", 0x000080FF, noColor, {}, false },
            { "List1", QStringLiteral("QListWidget"), QRect(2780, 6660, 6735, 1110), nullptr,
                0x00808000, 0x00FEF4ED, {}, false },
            { "Label22", label, QRect(3960, 240, 2895, 255), u"Label22", noColor, noColor, {},
                true },
            { "Text2", QStringLiteral("tavrel::VbTextArea"), QRect(2760, 1200, 3855, 270), u"",
                noColor, 0x00EEF9F8, popUpTip, true },
            { "Text3", QStringLiteral("tavrel::VbTextArea"), QRect(2760, 5280, 4335, 270), u"",
                noColor, 0x00EEF9F8, popUpTip, true },
            { "Label15", label, QRect(10080, 765, 555, 180), u"VB.NET", 0x0080FFFF, 0x00FFCC98, {},
                false },
            { "Label6", label, QRect(10200, 1410, 0, 0), u"问题长度", noColor, noColor, {}, false },
            { "Label7", label, QRect(11160, 1410, 0, 0), u"0", noColor, noColor, {}, false },
            { "Label16", label, QRect(10200, 1680, 0, 0), u"共得分：", noColor, noColor, {},
                false },
            { "Label17", label, QRect(11160, 1680, 0, 0), u"0", noColor, noColor, {}, false },
            { "Label4", label, QRect(10200, 1920, 0, 0), u"此题共", noColor, noColor, {}, false },
            { "Label5", label, QRect(10800, 1920, 0, 0), u"0", noColor, noColor, {}, false },
            { "Label14", label, QRect(11400, 1920, 0, 0), u"行", noColor, noColor, {}, false },
            { "Label20", label, QRect(10200, 2160, 0, 0), u"正确度", noColor, noColor, {}, false },
            { "Shape3", QStringLiteral("tavrel::VbShape"), QRect(10800, 2160, 0, 0), nullptr,
                noColor, noColor, {}, false },
            { "Shape4", QStringLiteral("tavrel::VbShape"), QRect(11040, 2160, 0, 0), nullptr,
                noColor, noColor, {}, false },
            { "Shape5", QStringLiteral("tavrel::VbShape"), QRect(11280, 2160, 0, 0), nullptr,
                noColor, noColor, {}, false },
            { "Label31", label, QRect(10200, 2400, 0, 0), u"速度评价：", noColor, noColor, {},
                false },
            { "Label32", label, QRect(11160, 2400, 0, 0), u"无", noColor, noColor, {}, false },
            { "Combo1", QStringLiteral("tavrel::VbComboBox"), QRect(10200, 3020, 1455, 300),
                nullptr, 0x0080C0FF, 0x00000080, {}, false },
            { "Check2", check, QRect(10200, 3338, 1455, 255), u"键入忽略空格", noColor, noColor, {},
                false },
            { "Check1", check, QRect(10200, 3611, 1455, 255), u"列表完整显示", noColor, noColor, {},
                false },
            { "Option1", option, QRect(10200, 3884, 1455, 255), u"简单提示", noColor, noColor, {},
                false },
            { "Option2", option, QRect(10200, 4160, 1455, 255), u"完整出题", noColor, noColor, {},
                false },
            { "Label10", label, QRect(10400, 4800, 0, 0), u"下一字符提示", noColor, noColor, {},
                false },
            { "Label11", label, QRect(10680, 5130, 450, 840), u"", 0x00FFFFFF, 0x00800000, {},
                false },
            { "Shape1", QStringLiteral("tavrel::VbShape"), QRect(10575, 5025, 660, 1035), nullptr,
                noColor, noColor, {}, false },
            { "Shape2", QStringLiteral("tavrel::VbShape"), QRect(11480, 5280, 135, 135), nullptr,
                noColor, noColor, {}, false },
            { "Label8", label, QRect(10200, 6600, 0, 0), u"已键入长度", noColor, noColor, {},
                false },
            { "Label9", label, QRect(11160, 6600, 0, 0), u"0", noColor, noColor, {}, false },
            { "Label23", label, QRect(10200, 6840, 0, 0), u"键入行号", noColor, noColor, {},
                false },
            { "Label30", label, QRect(10920, 6840, 0, 0), u"0", noColor, noColor, {}, false },
            { "Label28", label, QRect(10200, 7080, 0, 0), u"总键入", noColor, noColor, {}, false },
            { "Label29", label, QRect(10800, 7080, 0, 0), u"0", noColor, noColor, {}, false },
            { "Label19", label, QRect(10200, 7320, 0, 0), u"秒数：", noColor, noColor, {}, false },
            { "Label24", label, QRect(10800, 7320, 0, 0), u"0", noColor, noColor, {}, false },
            { "Label25", label, QRect(10200, 7560, 0, 0), u"速度：", noColor, noColor, {}, false },
            { "Label26", label, QRect(10800, 7560, 0, 0), u"0", noColor, noColor, {}, false },
            { "Label27", label, QRect(11160, 7560, 0, 0), u"字／分", noColor, noColor, {}, false },
            { "Picture1", picture, QRect(400, 1440, 1695, 855), nullptr, noColor, noColor, {},
                false },
            { "Picture2", picture, QRect(400, 2350, 1695, 855), nullptr, noColor, noColor,
                QStringLiteral("所有命名空间、类、委托、接口、枚举的练习"), false },
            { "Picture6", picture, QRect(400, 4170, 1695, 855), nullptr, noColor, noColor, {},
                false },
            { "Picture4", picture, QRect(400, 5080, 1695, 855), nullptr, noColor, noColor, {},
                false },
            { "Picture7", picture, QRect(400, 5990, 1695, 855), nullptr, noColor, noColor, {},
                false },
            { "Picture5", picture, QRect(400, 6900, 1695, 855), nullptr, noColor, noColor, {},
                false },
            { "Image1", picture, QRect(720, 120, 480, 480), nullptr, noColor, noColor, {}, true },
        };
        // Each control becomes one data row, named after the control.
        for (const auto &c : controls) {
            QTest::newRow(c.name) << QString::fromLatin1(c.name) << c.kind << c.place
                                  << (c.text ? QString::fromUtf16(c.text) : QString()) << c.fore
                                  << c.back << c.toolTip << c.hidden;
        }
    }

    void controlsFromTheirDesign()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(quint32, fore);
        QFETCH(quint32, back);
        QFETCH(QString, toolTip);
        QFETCH(bool, hidden);
        // Only direct children of the window count, so a control with the same name nested deeper
        // fails the check.
        QWidget *control = form->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(control);
        // On failure, the message shows the class actually found.
        QVERIFY2(control->inherits(kind.toLatin1()), control->metaObject()->className());
        // The position is always compared. The size is compared only when the design gives one
        // (see the place column).
        const QRect expected = twipsRect(place.x(), place.y(), place.width(), place.height());
        QCOMPARE(control->pos(), expected.topLeft());
        if (!place.size().isEmpty())
            QCOMPARE(control->size(), expected.size());
        // Labels hold their text in "caption" and other controls in "text". The text is compared
        // only where the property exists, so shapes and list widgets skip the check.
        const char *textProperty = control->inherits("tavrel::VbLabel") ? "caption" : "text";
        if (control->property(textProperty).isValid())
            QCOMPARE(control->property(textProperty).toString(), text);
        if (fore != noColor)
            QCOMPARE(control->palette().color(QPalette::WindowText), vbColor(fore));
        // A background colour has an effect only when the control fills its background, so
        // autoFillBackground is required alongside the palette colour.
        if (back != noColor) {
            QVERIFY(control->autoFillBackground());
            QCOMPARE(control->palette().color(QPalette::Window), vbColor(back));
        }
        QCOMPARE(control->toolTip(), toolTip);
        QCOMPARE(control->isHidden(), hidden);
    }

    void fontsFromTheirDesign_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("points");
        QTest::newRow("question") << "Label1" << 10.5;
        QTest::newRow("next character") << "Label11" << 42.0;
        QTest::newRow("question pop-up") << "Text2" << 10.5;
        QTest::newRow("title pop-up") << "Text3" << 10.5;
    }

    void fontsFromTheirDesign()
    {
        QFETCH(QString, name);
        QFETCH(double, points);
        // The font family is taken from songFont at the same size. All four are bold at their
        // design point size.
        const QFont font = form->findChild<QWidget *>(name)->font();
        QCOMPARE(font.family(), songFont(points).family());
        QCOMPARE(font.pointSizeF(), points);
        QVERIFY(font.bold());
    }

    void titleListsHoldEveryTitleOnce()
    {
        // Building the title lists at start-up already creates the exam window, which stays hidden
        // until it is opened.
        game *exam = program->existingGame();
        QVERIFY2(exam, "building the title lists creates the exam window");
        QVERIFY(exam->isHidden());
        QListWidget *list = form->List1;
        // List1 holds one item per title: the first is the title at corpus::firstLine and the last
        // is the title at 5149. A line reading exactly "1090." is not listed.
        QCOMPARE(list->count(), corpus::titleCount);
        QCOMPARE(list->item(0)->text(), corpus::loadCorpusLine(corpus::firstLine));
        QCOMPARE(list->item(list->count() - 1)->text(), corpus::loadCorpusLine(5149));
        QVERIFY(list->findItems(QStringLiteral("1090."), Qt::MatchExactly).isEmpty());
        // The exam's drop-down holds the same titles in the same order as List1.
        QCOMPARE(exam->Combo1->count(), corpus::titleCount);
        for (int i = 0; i < corpus::titleCount; ++i)
            QCOMPARE(exam->Combo1->itemText(i), form->List1->item(i)->text());
    }

    void openingTheExamAgainRefillsBothLists()
    {
        // Opening the exam twice checks that each opening refills both lists to titleCount, rather
        // than adding a second copy.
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
        // Both branches are cast to QWidget so the conditional has a single type.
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
        // With no choice, Label1 keeps its design size of 10.5. The three items give 9, 18 and 28
        // points, and a later choice replaces an earlier one.
        QTest::newRow("design size") << QStringList() << 10.5;
        QTest::newRow("small") << QStringList { QStringLiteral("小号字体设置") } << 9.0;
        QTest::newRow("medium") << QStringList { QStringLiteral("中号字体设置") } << 18.0;
        QTest::newRow("large") << QStringList { QStringLiteral("大号字体设置") } << 28.0;
        QTest::newRow("large then small")
            << QStringList { QStringLiteral("大号字体设置"), QStringLiteral("小号字体设置") }
            << 9.0;
        // A text that is not one of the items leaves the last size, 28, in place.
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
        // The question pop-up keeps 10.5 points whatever the choice.
        QCOMPARE(form->Text2->font().pointSizeF(), 10.5);
    }

    void simpleHintAndFullQuestion_data()
    {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<int>("widthTwips");
        QTest::addColumn<int>("points");
        // Option1 narrows Label1 to 200 twips and sets five points per line. Option2 restores 6375
        // twips and one point, and the last click decides.
        QTest::newRow("neither chosen") << QStringList() << 6375 << 1;
        QTest::newRow("simple hint") << QStringList { QStringLiteral("simple") } << 200 << 5;
        QTest::newRow("simple then full")
            << QStringList { QStringLiteral("simple"), QStringLiteral("full") } << 6375 << 1;
        QTest::newRow("simple twice")
            << QStringList { QStringLiteral("simple"), QStringLiteral("simple") } << 200 << 5;
        QTest::newRow("full then simple")
            << QStringList { QStringLiteral("full"), QStringLiteral("simple") } << 200 << 5;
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
        // One accepted line shows the points per line as the score.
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
        // Double-clicking the question swaps Label1 for Text2 at the same geometry, showing the
        // lower-cased question. Focus moves to Text1 even from List1.
        QTest::mouseDClick(form->Label1, Qt::LeftButton);
        QVERIFY(form->Text2->isVisible());
        QVERIFY(form->Label1->isHidden());
        QCOMPARE(form->Text2->text(), lowered(102));
        QCOMPARE(form->Text2->geometry(), form->Label1->geometry());
        QCOMPARE(form->focusWidget(), form->Text1);

        form->List1->setFocus();
        // The double click goes to the viewport, where the text area receives mouse events.
        // Closing brings back Label1 with the 28-point size chosen earlier and returns focus to
        // Text1.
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
        // Moving to a different point makes this hover a new mouse move, so the tooltip is read
        // again for the new question.
        QTest::mouseMove(form->Label1, QPoint(5, 5));
        QCOMPARE(form->Label1->toolTip(), QStringLiteral("该句为：\r\n") + lowered(103));
    }

    void inputBoxHasTheFocusWhenShown()
    {
        // Showing the window again puts focus back in Text1, even when List1 had it before.
        form->List1->setFocus();
        form->hide();
        form->show();
        QCOMPARE(form->focusWidget(), form->Text1);
    }
};

QTEST_MAIN(PracticeWindowTest)
#include "tst_practice_window.moc"
