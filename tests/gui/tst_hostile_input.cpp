// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile text in every box whose text is read as a number or searched for: the free-practice
// input box, the reading window's start line and search box, and the sprite's Go box. Each row
// states what the program does with that text; no row may bring a message that is not specified,
// stop the program or leave a counter that does not read as a number.
#include "app/tavrelapp.h"
#include "core/textrules.h"
#include "core/vbnumber.h"
#include "corpus/corpus.h"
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
#include "support/hostile.h"
#include "support/monkey.h"
#include "support/userevents.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

using namespace tavrel;
namespace hostile = test::hostile;

namespace {

const QString searchHeading = QStringLiteral("以下为搜索到的内容：");
const QString separator = QStringLiteral("--------------------");

// Where free practice starts for a stored start value: its line, or the next one after a title.
int freeStartLine(int offset)
{
    const int line = offset + corpus::firstLine;
    return corpus::isTitleLine(corpus::loadCorpusLine(line)) ? line + 1 : line;
}

// What a single-line box keeps of a paste.
QString kept(const QString &text)
{
    return text.left(hostile::lineEditLimit);
}

} // namespace

class HostileInputTest : public QObject, protected test::ProgramFixture {
    Q_OBJECT


    static void paste(QWidget *box, const QString &text) { test::user::replaceByPaste(box, text); }

    void verifySane()
    {
        const QString broken = test::brokenInvariant(*program);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }

    Form5 *openReading()
    {
        program->form1()->Picture7_Click();
        return program->existingForm5();
    }

private slots:
    void initTestCase() { test::user::muteOffscreenLimits(); }

    void init()
    {
        setUpProgram();
        program->form1()->show();
    }

    void cleanup() { tearDownProgram(); }

    // The input box of free practice ("随意"), after a first start from 300. Cancel and text
    // that does not begin with a number that fits 32 bits keep 300; a number below 0 or from
    // 5049 on is stored but refused, and the practice goes on where it was.
    void freePracticeAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("refused");
        const int previous = 300;
        const struct {
            const char *name;
            int stored;
            bool refused;
        } rows[] = { { "empty", previous, false }, { "blank", previous, false }, { "-1", -1, true },
            { "0", 0, false }, { "5049", 5049, true }, { "5150", 5150, true },
            { "1e400", previous, false }, { "-1e400", previous, false },
            { "&HFFFFFFFF", previous, false }, { "&O777777777777", previous, false },
            { "2147483648", previous, false }, { "-2147483649", previous, false },
            { "1.5", 2, false }, { "full-width 23", previous, false }, { "NaN", previous, false },
            { "10,000 digits", previous, false }, { "lone surrogate", previous, false },
            { "right-to-left mark before digits", previous, false },
            { "tab before digits", 200, false }, { "100,000 characters", previous, false } };
        for (const auto &row : rows) {
            const auto input = std::find_if(hostile::inputs().cbegin(), hostile::inputs().cend(),
                [&row](const hostile::Input &in) { return qstrcmp(in.name, row.name) == 0; });
            QVERIFY(input != hostile::inputs().cend());
            QTest::newRow(row.name) << input->text << row.stored << row.refused;
        }
        QCOMPARE(int(std::size(rows)), int(hostile::inputs().size()));
    }

    void freePracticeAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(int, stored);
        QFETCH(bool, refused);
        Form1 *main = program->form1();
        dialogs->inputAnswers = { QStringLiteral("300") };
        main->Picture6_Click();
        main->Timer2_Timer();
        const int lineBefore = main->currentLine;

        dialogs->inputAnswers = { answer };
        main->Picture6_Click();

        QCOMPARE(main->freeStartOffset, stored);
        QCOMPARE(main->Label15->caption(), QStringLiteral("专门练习项目"));
        QCOMPARE(main->currentLine, refused ? lineBefore : freeStartLine(stored));
        QCOMPARE(main->Label24->caption(), refused ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(main->Label1->caption(), lowerAscii(test::line(main->currentLine)));
        QVERIFY(dialogs->messages.isEmpty());
        verifySane();

        main->Picture6_Click(); // the next input box offers the stored number
        QCOMPARE(dialogs->inputPrompts.last(),
            QStringLiteral("共计5049行|请输入起始行号|") + numberText(stored));
    }

    // The reading window's start line, read when 自动阅读 is ticked: a text that does not
    // begin with a number from 101 to 5150 is replaced by "101", silently.
    void startLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("startLine"); // the text of Text4 afterwards
        QTest::addColumn<int>("line"); // the line read first
        for (const hostile::Input &input : hostile::inputs()) {
            const QString name = QString::fromLatin1(input.name);
            if (name == QLatin1String("5049") || name == QLatin1String("5150"))
                QTest::newRow(input.name) << input.text << input.text << input.text.toInt();
            else if (name == QLatin1String("tab before digits"))
                QTest::newRow(input.name) << input.text << input.text << 200;
            else
                QTest::newRow(input.name) << input.text << QStringLiteral("101") << 101;
        }
    }

    void startLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, startLine);
        QFETCH(int, line);
        Form5 *reading = openReading();
        paste(reading->Text4, text);
        QCOMPARE(reading->Text4->text(), kept(text));

        test::user::click(reading->Check1, QPoint(4, 4));

        QVERIFY(reading->Check1->isChecked());
        QCOMPARE(reading->Text4->text(), startLine);
        QCOMPARE(program->form5Variables().readingPosition.lineNumber, line);
        reading->Timer1_Timer();
        const QString first = test::line(line).left(1);
        QCOMPARE((corpus::isTitleLine(test::line(line)) ? reading->Text1 : reading->Text2)->text(),
            first);
        QVERIFY(dialogs->messages.isEmpty());
        verifySane();
    }

    // The search box: an empty text brings both messages, 1 to 3 characters the short-text
    // message, and from 4 characters on the search runs without a message. Either search
    // stops the reader and shows only lines that hold the text.
    void searchText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("messages"); // per search
        for (const hostile::Input &input : hostile::inputs()) {
            const int length = int(kept(input.text).size());
            QTest::newRow(input.name) << input.text << (length == 0 ? 2 : length < 4 ? 1 : 0);
        }
    }

    void searchText()
    {
        QFETCH(QString, text);
        QFETCH(int, messages);
        Form5 *reading = openReading();
        reading->Option3->setChecked(true);
        reading->Check1->setChecked(true);
        paste(reading->Text3, text);
        const QString needle = reading->Text3->text();
        QCOMPARE(needle, kept(text));

        for (PictureBox *button : { reading->Picture2, reading->Picture3 }) {
            dialogs->messages.clear();
            reading->Timer1->setEnabled(true);
            test::user::click(button, QPoint(4, 4));

            QCOMPARE(dialogs->messages.size(), messages);
            QVERIFY(!reading->Timer1->isActive());
            QVERIFY(reading->Check1->isChecked());
            QCOMPARE(reading->Text1->text(), searchHeading);
            const QStringList lines = reading->Text2->text().split(QStringLiteral("\r\n"));
            for (int i = 0; i < lines.size(); ++i) {
                const QString &shown = lines.at(i);
                if (button == reading->Picture2)
                    QVERIFY(i % 2 == 1 ? shown == separator
                                       : shown.contains(needle) || shown.isEmpty());
                else if (corpus::isTitleLine(shown))
                    QVERIFY2(shown.contains(needle), qPrintable(shown));
            }
            verifySane();
        }
    }

    // The sprite's record pointer, read by Go while paused: a number from 101 to 5150 starts
    // reading at that line; anything else is ignored, without a message.
    void spriteGo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line"); // 0: ignored
        for (const hostile::Input &input : hostile::inputs()) {
            const QString name = QString::fromLatin1(input.name);
            if (name == QLatin1String("5049") || name == QLatin1String("5150"))
                QTest::newRow(input.name) << input.text << input.text.toInt();
            else if (name == QLatin1String("tab before digits"))
                QTest::newRow(input.name) << input.text << 200;
            else
                QTest::newRow(input.name) << input.text << 0;
        }
    }

    void spriteGo()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        Form5 *reading = openReading();
        reading->Picture4_Click();
        Form6 *sprite = program->existingForm6();
        for (int i = 0; i < 3; ++i)
            sprite->Timer1_Timer();
        test::user::click(sprite->Label6, QPoint(2, 2)); // pause
        paste(sprite->Text3, text);
        QCOMPARE(sprite->Text3->text(), kept(text));
        test::user::hover(sprite->Text3, QPoint(2, 2));
        QVERIFY(sprite->Text3->toolTip().startsWith(QStringLiteral("目前记录指针序号为：")));

        test::user::click(sprite->Label1, QPoint(2, 2)); // Go

        QCOMPARE(sprite->Timer1->isActive(), line != 0);
        QCOMPARE(sprite->Label1->isEnabled(), line == 0);
        QCOMPARE(program->module1().spritePosition.lineNumber, line != 0 ? line : 101);
        if (line != 0) {
            sprite->Timer1_Timer();
            QCOMPARE(sprite->Text3->text(), QString::number(line));
        }
        QVERIFY(dialogs->messages.isEmpty());
        verifySane();
    }
};

QTEST_MAIN(HostileInputTest)
#include "tst_hostile_input.moc"
