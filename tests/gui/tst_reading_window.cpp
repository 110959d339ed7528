// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fast-reading window: its design, automatic reading with the start-line check and the
// speeds, the jump through the list, the font sizes, the code search and the way in and out.
#include "app/tavrelapp.h"
#include "core/codesearch.h"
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
#include "support/guitest.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

using namespace tavrel;

using test::line;
using test::typeInto;

namespace {

// Separator that follows every line read into the content box, as the comparisons show.
const QString crlf = QStringLiteral("\r\n");
// Heading put into the title box whenever a search button is clicked, even when a message box
// refuses the search text.
const QString heading = QStringLiteral("以下为搜索到的内容：");
// Shown for an empty search text. The two message texts are compared with what dialogs->messages
// recorded.
const QString emptyMessage = QStringLiteral("搜索栏内无内容！\r\n请输入搜索内容！");
// Shown when the search text has three characters or fewer. An empty text brings this message
// after the empty-text one.
const QString shortMessage = QStringLiteral(
    "您输入的字符数量太少，容易影响精确地搜索！\r\n请重新输入！字符数量请大于３个。");

// Characters in corpus line n. Each reading tick shows one character, so a line takes this many
// ticks.
int length(int n)
{
    return int(line(n).size());
}

// The text or caption a control shows.
QString shownText(QWidget *control)
{
    // Picks the text according to the control type. QAbstractButton covers the check box and the
    // option buttons, and a control of none of these types, such as List1, yields an empty string.
    if (auto *label = qobject_cast<VbLabel *>(control))
        return label->caption();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *box = qobject_cast<QLineEdit *>(control))
        return box->text();
    if (auto *area = qobject_cast<VbTextArea *>(control))
        return area->text();
    if (auto *combo = qobject_cast<VbComboBox *>(control))
        return combo->text();
    return QString();
}

} // namespace

class ReadingWindowTest : public QObject, protected test::ProgramFixture {
    Q_OBJECT

private:
    // Created by init and cleared by cleanup. Tests that reopen the window point it at the new
    // one.
    Form5 *reading = nullptr;

    // Calls Form5's timer handler directly, so a test advances reading by an exact number of
    // characters regardless of the interval.
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            reading->Timer1_Timer();
    }

    // A click toggles automatic reading. Ticking Check1 starts again from the start line, and
    // clearing it stops the timer.
    void clickCheck1() { QTest::mouseClick(reading->Check1, Qt::LeftButton); }

    // The start line has to be in Text4 before Check1 is ticked, because it is checked only at
    // switch-on.
    void startReadingAt(const QString &startLine)
    {
        typeInto(reading->Text4, startLine);
        clickCheck1();
        QVERIFY(reading->Check1->isChecked());
    }

    // The item is scrolled into view first, because visualItemRect gives no usable point for an
    // item outside the viewport.
    void clickListItem(int index)
    {
        QListWidgetItem *item = reading->List1->item(index);
        reading->List1->scrollToItem(item);
        QTest::mouseClick(reading->List1->viewport(), Qt::LeftButton, {},
            reading->List1->visualItemRect(item).center());
    }

    // Both search buttons read the search text from Text3, so it is typed before the click.
    void search(PictureBox *button, const QString &text)
    {
        typeInto(reading->Text3, text);
        QTest::mouseClick(button, Qt::LeftButton);
    }

private slots:
    // The window is shown but automatic reading is off until a test ticks Check1.
    void init()
    {
        setUpProgram();
        reading = program->form5();
        reading->show();
        QVERIFY(QTest::qWaitForWindowExposed(reading));
    }

    void cleanup()
    {
        tearDownProgram();
        reading = nullptr;
    }

    void openingState()
    {
        QCOMPARE(reading->windowTitle(), QStringLiteral("快速阅读"));
        QCOMPARE(reading->size(), QSize(twipsToPixels(11880), twipsToPixels(8595)));
        QCOMPARE(reading->Text1->text(), line(101));
        QCOMPARE(reading->Text2->text(), line(102));
        QCOMPARE(reading->Text4->text(), QStringLiteral("101"));
        QVERIFY(!reading->Check1->isChecked());
        QVERIFY(reading->Option2->isChecked());
        // 100 matches Option2, the medium speed that is chosen on opening.
        QCOMPARE(reading->readingInterval, 100);
        // Enabled with interval 0: nothing moves until reading is switched on.
        QVERIFY(reading->Timer1->isEnabled());
        QCOMPARE(reading->Timer1->interval(), 0);
        QVERIFY(!reading->Timer1->isActive());

        QCOMPARE(reading->Combo1->text(), QStringLiteral("字体大小选择"));
        QStringList fontItems;
        for (int i = 0; i < reading->Combo1->count(); ++i)
            fontItems.append(reading->Combo1->itemText(i));
        QCOMPARE(fontItems,
            QStringList({ QStringLiteral("小号字体设置"), QStringLiteral("中号字体设置"),
                QStringLiteral("大号字体设置") }));
    }

    void listHoldsEveryTitleInLineOrder()
    {
        QStringList titles;
        for (int i = 0; i < reading->List1->count(); ++i)
            titles.append(reading->List1->item(i)->text());
        QCOMPARE(titles.size(), corpus::titleCount);
        QCOMPARE(titles.first(), line(101));
        QCOMPARE(titles.at(1), line(105));
        QCOMPARE(titles.last(), line(5149));
        QVERIFY(!titles.contains(line(5151)));
        QVERIFY(reading->List1->selectedItems().isEmpty());
    }

    // One row per control: the geometry in twips, the text from shownText, and the tooltip, which
    // is empty unless given.
    void controlsFollowTheDesign_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");

        const auto row
            = [](const char *name, QRect twips, const QString &text, const QString &tip = {}) {
                  QTest::newRow(name) << QString::fromLatin1(name) << twips << text << tip;
              };
        row("Text1", { 2640, 1340, 8880, 1080 }, line(101), QStringLiteral("标题"));
        row("Text2", { 2640, 2400, 8880, 3135 }, line(102), QStringLiteral("内容"));
        row("Label1", { 2640, 5640, 8880, 180 }, QStringLiteral(" 请选择并双击列表内容"));
        row("List1", { 2640, 5840, 8895, 2040 }, QString());
        row("Label3", { 5040, 5640, 900, 180 }, QStringLiteral("阅读起始行"));
        row("Text4", { 6120, 5600, 855, 270 }, QStringLiteral("101"));
        row("Check1", { 7080, 5640, 1095, 200 }, QStringLiteral("自动阅读"));
        row("Option1", { 320, 5760, 1815, 255 }, QStringLiteral("慢速自动阅读设置"));
        row("Option2", { 320, 6000, 1815, 255 }, QStringLiteral("中速自动阅读设置"));
        row("Option3", { 320, 6240, 1815, 255 }, QStringLiteral("快速自动阅读设置"));
        row("Combo1", { 260, 6480, 1935, 300 }, QStringLiteral("字体大小选择"));
        row("Picture1", { 360, 6840, 1695, 855 }, QString());
        row("Label2", { 6960, 430, 975, 255 }, QStringLiteral("搜索条件："));
        row("Text3", { 7920, 380, 2655, 270 }, QString());
        row("Label4", { 6980, 765, 615, 255 }, QStringLiteral("方式："));
        row("Picture2", { 7560, 680, 1485, 345 }, QString(),
            QStringLiteral("查找符合条件的语句例程"));
        row("Picture3", { 9090, 680, 1485, 345 }, QString());
        row("Picture4", { 10800, 380, 645, 645 }, QString());
    }

    void controlsFollowTheDesign()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        auto *control = reading->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(control);
        QCOMPARE(
            control->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        QTEST(shownText(control), "text");
        QTEST(control->toolTip(), "toolTip");
    }

    // Rows hold the typed start line, Text4 after switch-on, the line used, and the first
    // character after one tick. Out-of-range or unreadable entries are replaced by 101 in Text4.
    // Valid entries keep their typed text even when rounded, as 101.5 is to 102, and &H96 reads as
    // hexadecimal 150.
    void startLineIsCheckedAtSwitchOn_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("startLineAfter");
        QTest::addColumn<int>("lineNumber");
        QTest::addColumn<QString>("titleAfterTick");
        QTest::addColumn<QString>("contentAfterTick");

        const QString reset = QStringLiteral("101");
        QTest::newRow("101 starts with the first title") << reset << reset << 101 << "1"
                                                         << "";
        QTest::newRow("text that is no number becomes 101") << "abc" << reset << 101 << "1"
                                                            << "";
        QTest::newRow("0 becomes 101") << "0" << reset << 101 << "1"
                                       << "";
        // 100.6 is refused as below 101 rather than rounded up to 101, which shows up only in
        // Text4 being rewritten to "101".
        QTest::newRow("100.6 is below the range, not rounded into it")
            << "100.6" << reset << 101 << "1"
            << "";
        QTest::newRow("101.5 goes to the even neighbour 102")
            << "101.5"
            << "101.5" << 102 << "" << line(102).left(1);
        QTest::newRow("5150 is the last start line") << "5150"
                                                     << "5150" << 5150 << ""
                                                     << "S";
        QTest::newRow("5150.4 is above the range") << "5150.4" << reset << 101 << "1"
                                                   << "";
        QTest::newRow("6000 becomes 101") << "6000" << reset << 101 << "1"
                                          << "";
        QTest::newRow("text after the number is ignored") << "105 号"
                                                          << "105 号" << 105 << "2"
                                                          << "";
        QTest::newRow("hexadecimal start line") << "&H96"
                                                << "&H96" << 150 << "8"
                                                << "";
    }

    // A switch-on clears both boxes and sets character 1 of the chosen line. Reading starts at the
    // medium interval of 100 without any message.
    void startLineIsCheckedAtSwitchOn()
    {
        QFETCH(QString, typed);
        startReadingAt(typed);

        QTEST(reading->Text4->text(), "startLineAfter");
        QTEST(reading->readingPosition.lineNumber, "lineNumber");
        QCOMPARE(reading->readingPosition.charPos, 1);
        QCOMPARE(reading->Text1->text(), QString());
        QCOMPARE(reading->Text2->text(), QString());
        QVERIFY(reading->Timer1->isActive());
        QCOMPARE(reading->Timer1->interval(), 100);
        QVERIFY(dialogs->messages.isEmpty());

        tick();
        QTEST(reading->Text1->text(), "titleAfterTick");
        QTEST(reading->Text2->text(), "contentAfterTick");
    }

    // A title fills the title box one character per tick, keeping its end in view. The code lines
    // that follow go to the content box, each ending in a CRLF.
    void titleThenItsCode()
    {
        startReadingAt(QStringLiteral("101"));
        tick(length(101) - 1);
        QCOMPARE(reading->Text1->text(), line(101).chopped(1));
        QVERIFY(reading->Text1->textCursor().atEnd()); // the box shows its end
        tick();
        QCOMPARE(reading->Text1->text(), line(101));
        QCOMPARE(reading->Text2->text(), QString());
        tick(length(102) + length(103) + length(104));
        QCOMPARE(reading->Text1->text(), QString()); // emptied on reaching the next title
        QCOMPARE(reading->Text2->text(), line(102) + crlf + line(103) + crlf + line(104) + crlf);
    }

    void startInsideAnEntryLeavesTheTitleEmpty()
    {
        startReadingAt(QStringLiteral("151"));
        tick(length(151) + length(152));
        QCOMPARE(reading->Text1->text(), QString());
        QCOMPARE(reading->Text2->text(), line(151) + crlf + line(152) + crlf);
    }

    void lastLineRepeatsForEver()
    {
        startReadingAt(QStringLiteral("5150"));
        tick(2 * length(5150));
        QCOMPARE(reading->Text1->text(), QString());
        QCOMPARE(reading->Text2->text(), line(5150) + crlf + line(5150) + crlf);
        QCOMPARE(reading->readingPosition.lineNumber, 5150);
    }

    void wrapReadsTheStartLineAtThatMoment_data()
    {
        QTest::addColumn<QString>("editedStartLine");
        QTest::addColumn<int>("lineAfterWrap");
        QTest::addColumn<QString>("startLineAfterWrap");

        QTest::newRow("a valid line is used") << "3377" << 3377 << "3377";
        QTest::newRow("a half goes to the even neighbour") << "150.5" << 150 << "150.5";
        QTest::newRow("text that is no number restarts at 101") << "abc" << 101 << "101";
        QTest::newRow("the end marker restarts at 101") << "5151" << 101 << "101";
        QTest::newRow("an emptied box restarts at 101") << "" << 101 << "101";
    }

    // Two ticks in, the start line is edited. The remaining length(5150) - 2 ticks finish the line
    // and trigger the wrap, so the new text is read only at that moment.
    void wrapReadsTheStartLineAtThatMoment()
    {
        startReadingAt(QStringLiteral("5150"));
        tick(2);
        QFETCH(QString, editedStartLine);
        typeInto(reading->Text4, editedStartLine);
        tick(length(5150) - 2);

        QTEST(reading->readingPosition.lineNumber, "lineAfterWrap");
        QTEST(reading->Text4->text(), "startLineAfterWrap");
        QCOMPARE(reading->Text2->text(), line(5150) + crlf);
        QVERIFY(reading->Timer1->isActive());
        QVERIFY(dialogs->messages.isEmpty());
    }

    // Intervals in ms: Option1 gives 1000, Option3 gives 1 and Option2 gives 100.
    void speedAppliesAtTheNextSwitchOn_data()
    {
        QTest::addColumn<QStringList>("clicked");
        QTest::addColumn<int>("interval");

        QTest::newRow("slow") << QStringList { QStringLiteral("Option1") } << 1000;
        QTest::newRow("fast") << QStringList { QStringLiteral("Option3") } << 1;
        QTest::newRow("fast, then medium again")
            << QStringList { QStringLiteral("Option3"), QStringLiteral("Option2") } << 100;
    }

    // Choosing a speed while reading changes neither the running interval nor the text. Switching
    // off keeps the text, and switching on applies the new interval and clears the boxes.
    void speedAppliesAtTheNextSwitchOn()
    {
        QFETCH(QStringList, clicked);
        QFETCH(int, interval);
        startReadingAt(QStringLiteral("101"));
        tick(5);

        for (const QString &name : clicked)
            QTest::mouseClick(reading->findChild<QRadioButton *>(name), Qt::LeftButton);
        QCOMPARE(reading->Timer1->interval(), 100);
        QVERIFY(reading->Timer1->isActive());
        QCOMPARE(reading->Text1->text(), line(101).left(5)); // nothing restarted

        clickCheck1();
        QVERIFY(!reading->Timer1->isActive());
        QCOMPARE(reading->Text1->text(), line(101).left(5)); // the boxes keep their text
        clickCheck1();
        QCOMPARE(reading->Timer1->interval(), interval);
        QVERIFY(reading->Timer1->isActive());
        QCOMPARE(reading->Text1->text(), QString()); // a switch-on starts again
    }

    void listJumpWhileReading()
    {
        startReadingAt(QStringLiteral("101"));
        tick(3);
        const int index
            = reading->List1->row(reading->List1->findItems(line(150), Qt::MatchExactly).first());
        clickListItem(index);

        QCOMPARE(reading->Text1->text(), line(150));
        QString entry;
        for (int n = 151; n <= 158; ++n)
            entry += crlf + line(n);
        QCOMPARE(reading->Text2->text(), entry);
        QCOMPARE(reading->Text4->text(), QStringLiteral("150"));
        QVERIFY(reading->Timer1->isActive());

        // The reader finishes the title it was typing into the boxes just filled ...
        tick();
        QCOMPARE(reading->Text1->text(), line(150) + line(101).mid(3, 1));
        tick(length(101) - 4);
        QCOMPARE(reading->Text2->text(), QString());
        // ... and goes on after the chosen title.
        tick(length(151));
        QCOMPARE(reading->Text2->text(), line(151) + crlf);
        QCOMPARE(reading->readingPosition.lineNumber, 152);
    }

    void lastTitleOfTheList()
    {
        clickListItem(reading->List1->count() - 1);
        QCOMPARE(reading->Text1->text(), line(5149));
        QCOMPARE(reading->Text2->text(), crlf + line(5150));
        QCOMPARE(reading->Text4->text(), QStringLiteral("5149"));

        clickCheck1();
        tick();
        QCOMPARE(reading->Text1->text(), QStringLiteral("1"));
        QCOMPARE(reading->readingPosition.lineNumber, 5149);
    }

    // Down in the list chooses the next title and updates Text1 and Text4 just as a click does.
    void listChoiceByKeyboardAndByClickingAgain()
    {
        clickListItem(0);
        QCOMPARE(reading->Text4->text(), QStringLiteral("101"));
        QTest::keyClick(reading->List1, Qt::Key_Down);
        QCOMPARE(reading->Text1->text(), line(105));
        QCOMPARE(reading->Text4->text(), QStringLiteral("105"));

        // A click on the title already chosen shows its entry again.
        reading->Text2->setText(QStringLiteral("changed"));
        clickListItem(1);
        QCOMPARE(reading->Text1->text(), line(105));
        QVERIFY(reading->Text2->text().startsWith(crlf + line(106)));
    }

    void fontSizeChoice()
    {
        // Gives the common point size of the two boxes, or -1 when they differ, so one comparison
        // covers both boxes.
        const auto pointsOfBoxes = [this] {
            const int title = reading->Text1->font().pointSize();
            return title == reading->Text2->font().pointSize() ? title : -1;
        };
        const int before = pointsOfBoxes();

        // Text that is not one of the three items changes nothing, even when the click handler
        // runs.
        reading->Combo1->setText(QStringLiteral("中号"));
        reading->Combo1_Click();
        QCOMPARE(pointsOfBoxes(), before); // only the three items count

        // The arrow keys pick the next or previous item, as a user's choice.
        reading->Combo1->setFocus();
        // Starting from the placeholder text, the first Down picks the first item. The sizes are
        // 9, 18 and 28 points for small, medium and large.
        const struct {
            Qt::Key key;
            const char *item;
            int points;
        } steps[] = { { Qt::Key_Down, "小号字体设置", 9 }, { Qt::Key_Down, "中号字体设置", 18 },
            { Qt::Key_Down, "大号字体设置", 28 }, { Qt::Key_Up, "中号字体设置", 18 } };
        for (const auto &step : steps) {
            QTest::keyClick(reading->Combo1, step.key);
            QCOMPARE(reading->Combo1->text(), QString::fromUtf8(step.item));
            QCOMPARE(pointsOfBoxes(), step.points);
        }
    }

    void search_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("result");

        QTest::newRow("empty text brings both messages, by record")
            << "Picture2"
            << "" << QStringList { emptyMessage, shortMessage } << QString();
        QTest::newRow("empty text brings both messages, by title")
            << "Picture3"
            << "" << QStringList { emptyMessage, shortMessage } << QString();
        QTest::newRow("three characters are too few")
            << "Picture2"
            << "Dim" << QStringList { shortMessage } << QString();
        QTest::newRow("three Chinese characters are too few")
            << "Picture3"
            << "随机数" << QStringList { shortMessage } << QString();
        // Expected results come from searchByRecord and searchByTitle, which are given the same
        // text.
        QTest::newRow("by record shows every code line with Dim and a blank")
            << "Picture2"
            << "Dim " << QStringList() << searchByRecord(QStringLiteral("Dim "));
        QTest::newRow("lower-case dim finds another line")
            << "Picture2"
            << "dim " << QStringList() << line(102) + crlf + QString(20, u'-') + crlf;
        QTest::newRow("text found only in titles, by record")
            << "Picture2"
            << "Random产生" << QStringList() << QString();
        QTest::newRow("by title shows whole entries")
            << "Picture3"
            << "Random产生" << QStringList() << searchByTitle(QStringLiteral("Random产生"));
        // A search that finds nothing shows no message, only the heading and an empty content box.
        QTest::newRow("nothing found shows no message") << "Picture3"
                                                        << "qqqqzzzz" << QStringList() << QString();
    }

    // Every row ends with the heading in Text1 and the search text left in Text3, whether or not a
    // message refused it.
    void search()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        search(reading->findChild<PictureBox *>(button), text);

        QTEST(dialogs->messages, "messages");
        QCOMPARE(reading->Text1->text(), heading);
        QTEST(reading->Text2->text(), "result");
        QCOMPARE(reading->Text3->text(), text);
    }

    void searchStopsReadingButKeepsCheck1_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");

        QTest::newRow("by record") << "Picture2"
                                   << "PrintRange";
        QTest::newRow("by title") << "Picture3"
                                  << "指定要打印的文档部分";
        QTest::newRow("too short a text stops it before the message") << "Picture2"
                                                                      << "Dim";
        QTest::newRow("empty text stops it before the messages") << "Picture3"
                                                                 << "";
    }

    // Reading is started at 3377 and four characters are shown, so the position is character 5
    // when the search is made.
    void searchStopsReadingButKeepsCheck1()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        startReadingAt(QStringLiteral("3377"));
        tick(4);
        // The slow speed is chosen during reading. It only takes effect at the next switch-on,
        // which lets this test check that the search leaves it alone.
        QTest::mouseClick(reading->Option1, Qt::LeftButton); // for the next switch-on
        search(reading->findChild<PictureBox *>(button), text);

        // A search stops and disables the timer but leaves Check1 ticked. This holds even for
        // texts that a message refuses.
        QVERIFY(!reading->Timer1->isActive());
        QVERIFY(!reading->Timer1->isEnabled());
        QVERIFY(reading->Check1->isChecked());
        QCOMPARE(reading->Text1->text(), heading);
        QCOMPARE(reading->Text4->text(), QStringLiteral("3377"));
        // The reader's place and the chosen speed are left alone.
        QCOMPARE(reading->readingPosition.lineNumber, 3377);
        QCOMPARE(reading->readingPosition.charPos, 5);
        QCOMPARE(reading->readingInterval, 1000);

        clickCheck1(); // clears it: reading stays off
        QVERIFY(!reading->Check1->isChecked());
        QVERIFY(!reading->Timer1->isActive());
        QCOMPARE(reading->Text1->text(), heading);
        clickCheck1(); // starts again from the start line
        QVERIFY(reading->Timer1->isActive());
        QCOMPARE(reading->Timer1->interval(), 1000);
        QCOMPARE(reading->Text1->text(), QString());
        tick();
        QCOMPARE(reading->Text1->text(), QStringLiteral("2"));
    }

    void timerTicksDriveTheReader()
    {
        startReadingAt(QStringLiteral("101")); // medium: the title takes seconds to show
        QTRY_VERIFY(!reading->Text1->text().isEmpty());
        QVERIFY(line(101).startsWith(reading->Text1->text()));
    }

    void leavingShowsTheMainWindow_data()
    {
        QTest::addColumn<bool>("byExitPicture");
        QTest::newRow("退出 picture") << true;
        QTest::newRow("close box") << false;
    }

    void leavingShowsTheMainWindow()
    {
        QFETCH(bool, byExitPicture);
        startReadingAt(QStringLiteral("150"));
        QPointer<Form5> closing = reading;
        if (byExitPicture)
            QTest::mouseClick(reading->Picture1, Qt::LeftButton);
        else
            reading->close();

        Form1 *main = program->form1();
        QVERIFY(!program->existingForm5());
        QVERIFY(main->isVisible());
        // The window is deleted, possibly after the close returns, so the QPointer is polled until
        // it is null.
        QTRY_VERIFY(!closing); // destroyed, and its reading with it

        // The main window's "快速阅读" opens a fresh window and hides the main window.
        QTest::mouseClick(main->Picture7, Qt::LeftButton);
        reading = program->existingForm5();
        QVERIFY(reading);
        QVERIFY(reading->isVisible());
        QVERIFY(main->isHidden());
        QCOMPARE(reading->Text1->text(), line(101));
        QCOMPARE(reading->Text4->text(), QStringLiteral("101"));
        QVERIFY(!reading->Check1->isChecked());
        QVERIFY(!reading->Timer1->isActive());
    }

    void spriteButtonHidesTheWindowAndStopsReading()
    {
        startReadingAt(QStringLiteral("101"));
        tick(2);
        QTest::mouseClick(reading->Picture4, Qt::LeftButton);

        QVERIFY(program->existingForm6());
        QVERIFY(program->existingForm6()->isVisible());
        QVERIFY(reading->isHidden());
        // The timer is disabled as well as stopped while Check1 stays ticked, and the title box
        // keeps the characters already shown.
        QVERIFY(!reading->Timer1->isEnabled());
        QVERIFY(!reading->Timer1->isActive());
        QVERIFY(reading->Check1->isChecked());
        QCOMPARE(reading->Text1->text(), QStringLiteral("1."));
    }
};

QTEST_MAIN(ReadingWindowTest)
#include "tst_reading_window.moc"
