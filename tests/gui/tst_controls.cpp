// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The control kinds and platform helpers every window is built from.
#include "kit/platform.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"

#include <QInputMethodEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>
#include <type_traits>

using namespace tavrel;

namespace {
// How an input-method composition ends before the keys arrive.
enum class Ending { LeftOpen, CommittedOnThreeLines, ProgramAppends };

// Whether QTimer's own start, setInterval or stop can be called on a T.
template <typename T, typename = void> struct hasStart : std::false_type {
};
// Chosen only when start(5) is well-formed on a T&; otherwise the primary template gives false.
template <typename T>
struct hasStart<T, std::void_t<decltype(std::declval<T &>().start(5))>> : std::true_type {
};
template <typename T, typename = void> struct hasSetInterval : std::false_type {
};
template <typename T>
struct hasSetInterval<T, std::void_t<decltype(std::declval<T &>().setInterval(5))>>
    : std::true_type {
};
template <typename T, typename = void> struct hasStop : std::false_type {
};
template <typename T>
struct hasStop<T, std::void_t<decltype(std::declval<T &>().stop())>> : std::true_type {
};
// All three detectors are true on QTimer itself, so a false on VbTimer means the member cannot be
// reached, not that a detector is broken.
static_assert(hasStart<QTimer>::value && hasSetInterval<QTimer>::value && hasStop<QTimer>::value);
} // namespace
// Registered so that Ending can serve as a QTest data column.
Q_DECLARE_METATYPE(Ending)

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void keyPressComesBeforeTheCharacter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        // The code is the character's own value: 'a' is 97, Enter 13, Backspace 8, and the CJK
        // character 0x4E2D.
        QTest::newRow("letter") << int(Qt::Key_A) << QStringLiteral("a") << int('a');
        QTest::newRow("Enter") << int(Qt::Key_Return) << QStringLiteral("\r") << 13;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << QStringLiteral("\b") << 8;
        QTest::newRow("Chinese character")
            << int(Qt::Key_unknown) << QStringLiteral("中") << 0x4E2D;
    }

    // keyPress fires once with the code before the character is applied (the text still reads
    // "ab"), and keyUp fires once on release.
    void keyPressComesBeforeTheCharacter()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, code);
        VbTextBox box;
        box.setText(QStringLiteral("ab"));
        QList<int> codes;
        QStringList textsSeen;
        int keyUps = 0;
        connect(&box, &VbTextBox::keyPress, &box, [&](int c) {
            codes.append(c);
            textsSeen.append(box.text());
        });
        connect(&box, &VbTextBox::keyUp, &box, [&] { ++keyUps; });
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key(key), text, Qt::NoModifier);
        QCOMPARE(codes, QList<int> { code });
        // "ab" for Backspace as well shows that the handler also runs before a deletion.
        QCOMPARE(textsSeen, QStringList { QStringLiteral("ab") });
        QCOMPARE(keyUps, 1);
    }

    // Left and Delete carry no text, so they raise no keyPress, yet each still raises keyUp.
    void keysWithoutTextGiveNoKeyPress()
    {
        VbTextBox box;
        int presses = 0, keyUps = 0;
        connect(&box, &VbTextBox::keyPress, &box, [&] { ++presses; });
        connect(&box, &VbTextBox::keyUp, &box, [&] { ++keyUps; });
        QTest::keyClick(&box, Qt::Key_Left);
        QTest::keyClick(&box, Qt::Key_Delete);
        QCOMPARE(presses, 0);
        QCOMPARE(keyUps, 2);
    }

    void inputMethodCommitIsOneKeyPressPerCharacter()
    {
        VbTextBox box;
        box.setText(QStringLiteral("x"));
        QStringList textsSeen;
        connect(&box, &VbTextBox::keyPress, &box, [&](int) { textsSeen.append(box.text()); });
        QInputMethodEvent commit(QString(), {});
        commit.setCommitString(QStringLiteral("中文"));
        QCoreApplication::sendEvent(&box, &commit);
        QCOMPARE(box.text(), QStringLiteral("x中文"));
        // Each committed character raises its own keyPress before that character is inserted:
        // first "x", then "x中".
        QCOMPARE(textsSeen, (QStringList { QStringLiteral("x"), QStringLiteral("x中") }));
    }

    void timerWithIntervalZeroNeverTicks()
    {
        VbTimer timer;
        // Enabled alone does not run the timer; it runs only while it is enabled and its interval
        // is above zero.
        timer.setEnabled(true);
        QVERIFY(timer.isEnabled());
        QVERIFY(!timer.isActive());
        timer.setIntervalMs(100);
        QVERIFY(timer.isActive());
        timer.setIntervalMs(0);
        QVERIFY(!timer.isActive());
        timer.setIntervalMs(1);
        timer.setEnabled(false);
        QVERIFY(!timer.isActive());
    }

    void timerTicksAtMostEvery16Ms_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("effective"); // 0: no ticks
        // The effective interval is 0 for zero or negative asks, 16 for asks from 1 to 15, and the
        // ask itself from 16 upward.
        QTest::newRow("zero never ticks") << 0 << 0;
        QTest::newRow("negative never ticks") << -5 << 0;
        QTest::newRow("1 ms runs at the floor") << 1 << 16;
        QTest::newRow("15 ms runs at the floor") << 15 << 16;
        QTest::newRow("16 ms as asked") << 16 << 16;
        QTest::newRow("17 ms as asked") << 17 << 17;
        QTest::newRow("sprite's 80 ms") << 80 << 80;
        QTest::newRow("countdown's 600 ms") << 600 << 600;
        QTest::newRow("one second") << 1000 << 1000;
    }

    void timerTicksAtMostEvery16Ms()
    {
        QFETCH(int, asked);
        QFETCH(int, effective);
        QCOMPARE(VbTimer::effectiveInterval(asked), effective);
        VbTimer timer;
        timer.setEnabled(true);
        timer.setIntervalMs(asked);
        // interval() and the property report the ask (1 stays 1), while runningInterval reports
        // the clamped period.
        QCOMPARE(timer.interval(), asked);
        QCOMPARE(timer.property("interval").toInt(), asked);
        QCOMPARE(timer.isActive(), effective > 0);
        if (effective > 0)
            QCOMPARE(timer.runningInterval(), effective);
    }

    // QTimer's start, setInterval and stop would run a timer outside the rule: they cannot
    // be reached through a VbTimer at all.
    void timerRuleHoldsAgainstQTimersOwnSetters()
    {
        static_assert(!std::is_base_of_v<QTimer, VbTimer>);
        static_assert(!hasStart<VbTimer>::value);
        static_assert(!hasSetInterval<VbTimer>::value);
        static_assert(!hasStop<VbTimer>::value);

        VbTimer timer;
        int ticks = 0;
        connect(&timer, &VbTimer::timeout, &timer, [&ticks] { ++ticks; });
        auto deliverTick = [&timer] {
            // No running timer has id 0, so a VbTimer that counted any timer event would tick
            // here.
            QTimerEvent tick(0); // the id of a timer that does not run
            QCoreApplication::sendEvent(&timer, &tick);
        };

        deliverTick(); // never enabled
        QCOMPARE(ticks, 0);
        QVERIFY(!timer.isActive());

        timer.setIntervalMs(1);
        timer.setEnabled(true);
        deliverTick();
        QCOMPARE(ticks, 0);
        // Asked 1 ms, the timer runs at the floor.
        QCOMPARE(timer.runningInterval(), VbTimer::shortestInterval);
        // QTRY_VERIFY spins the event loop until the condition holds or its timeout passes.
        QTRY_VERIFY(ticks >= 1); // its own ticks arrive
        timer.setEnabled(false);
        QCOMPARE(timer.runningInterval(), 0);
        const int ticksWhenDisabled = ticks;
        // Waits three running periods after disabling; the count must not move.
        QTest::qWait(3 * VbTimer::shortestInterval);
        QCOMPARE(ticks, ticksWhenDisabled);
    }

    void textAreaKeepsLineBreaks()
    {
        VbTextArea area;
        // The CR LF pair is kept as given, not turned into a bare LF.
        area.setText(QStringLiteral("a\r\nb"));
        QCOMPARE(area.text(), QStringLiteral("a\r\nb"));
        // A reader appends CR and LF one tick apart: still one line break.
        area.appendText(QStringLiteral("c"));
        area.appendText(QStringLiteral("\r"));
        area.appendText(QStringLiteral("\n"));
        area.appendText(QStringLiteral("d"));
        QCOMPARE(area.text(), QStringLiteral("a\r\nbc\r\nd"));
        area.clearText();
        QCOMPARE(area.text(), QString());
    }

    // A composition wider than the box is laid out on lines of its own. Qt 6.4 let the caret
    // onto those lines, past the end of the text, when the composition was still open on a key
    // or had been left behind on another line of the text; the next key then crashed.
    void keyAfterAWrappedCompositionStaysInTheText_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("after");
        const QList<int> downAndType { Qt::Key_Down, Qt::Key_A };
        // The composition was never committed, so after Down only the typed "a" remains.
        QTest::newRow("left open, Down")
            << QString() << Ending::LeftOpen << downAndType << QStringLiteral("a");
        QTest::newRow("left open, PageDown")
            << QStringLiteral("Úme Mc") << Ending::LeftOpen
            << QList<int> { Qt::Key_PageDown, Qt::Key_A } << QStringLiteral("Úme Mca");
        // The committed LFs read back as CR LF. Up, PageUp and End bring the caret to the end of
        // the first line, and Backspace removes the "x", leaving "\r\ny\r\nz".
        QTest::newRow("committed on three lines")
            << QString() << Ending::CommittedOnThreeLines
            << QList<int> { Qt::Key_Up, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Backspace }
            << QStringLiteral("\r\ny\r\nz");
        // The program's write and the caret move happen while the composition is still open; Up
        // then types "a" at the start of the first line.
        QTest::newRow("program writes a line")
            << QString() << Ending::ProgramAppends << QList<int> { Qt::Key_Up, Qt::Key_A }
            << QStringLiteral("a\r\nmore");
    }

    void keyAfterAWrappedCompositionStaysInTheText()
    {
        QFETCH(QString, before);
        QFETCH(Ending, ending);
        QFETCH(QList<int>, keys);
        QFETCH(QString, after);
        VbTextArea area;
        // This narrow box makes the composition wrap onto lines of its own.
        area.resize(289, 18);
        area.setText(before);
        area.moveCaretToEnd();
        area.show();
        QInputMethodEvent composition(
            QStringLiteral("abc def ghi jkl mno pqr stu vwx yz 0123456789 lorem ipsum"), {});
        QCoreApplication::sendEvent(&area, &composition);
        switch (ending) {
        case Ending::LeftOpen:
            break;
        case Ending::CommittedOnThreeLines: {
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("x\ny\nz"));
            QCoreApplication::sendEvent(&area, &commit);
            break;
        }
        case Ending::ProgramAppends:
            area.appendText(QStringLiteral("\r\nmore"));
            area.moveCaretToEnd();
            break;
        }
        for (int key : keys)
            QTest::keyClick(&area, Qt::Key(key), Qt::NoModifier);
        // A composition never committed is not text: only what was committed and typed is.
        QCOMPARE(area.text(), after);
        // characterCount includes the closing paragraph separator, so the last valid caret
        // position is characterCount() - 1.
        QVERIFY(area.textCursor().position() < area.document()->characterCount());
    }

    void programWritesLeaveTheCompositionOpen_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("writes"); // each appended, then the caret to the end
        QTest::addColumn<QString>("after"); // the program's text and the commit, nothing else

        // Three writes while the user composes; the commit must land after "Dim as".
        QTest::newRow("reader appends letters while the user composes")
            << QStringLiteral("Dim")
            << QStringList { QStringLiteral(" "), QStringLiteral("a"), QStringLiteral("s") }
            << QStringLiteral("Dim as中文输入");
        QTest::newRow("reader ends the line: the composition follows the caret down")
            << QStringLiteral("x = 1")
            << QStringList { QStringLiteral("\r\n"), QStringLiteral("y") }
            << QStringLiteral("x = 1\r\ny中文输入");
        // An empty entry in writes means clearText, so the text before it vanishes and the commit
        // follows "12".
        QTest::newRow("reader clears the box and starts the next title")
            << QStringLiteral("11.限制")
            << QStringList { QString(), QStringLiteral("1"), QStringLiteral("2") }
            << QStringLiteral("12中文输入");
    }

    // An input method keeps the user's composition open while the program writes to the box:
    // it must not be reset (fcitx5 answers a reset by committing the composition as shown,
    // with its spaces), and the composition stays drawn at the caret, never on a line the
    // caret has left.
    void programWritesLeaveTheCompositionOpen()
    {
        QFETCH(QString, before);
        QFETCH(QStringList, writes);
        QFETCH(QString, after);
        VbTextArea area;
        area.resize(289, 100);
        area.setText(before);
        area.moveCaretToEnd();
        area.show();
        const QString shown = QStringLiteral("zhong wen shu ru");
        QTextCharFormat underline;
        underline.setFontUnderline(true);
        // Underlined over its whole length with the cursor at its end, the way an input method
        // sends a composition.
        QInputMethodEvent composition(shown,
            { { QInputMethodEvent::TextFormat, 0, int(shown.size()), underline },
                { QInputMethodEvent::Cursor, int(shown.size()), 1 } });
        QCoreApplication::sendEvent(&area, &composition);

        // written mirrors what the program has put into the box, for comparing after each write.
        QString written = before;
        for (const QString &write : writes) {
            if (write.isEmpty()) {
                area.clearText();
                written.clear();
            } else {
                area.appendText(write);
                written += write;
            }
            area.moveCaretToEnd();
            QCOMPARE(area.text(), written);
            const QTextBlock caretBlock = area.textCursor().block();
            // The composition must sit in the caret's block, at the caret's offset within that
            // block.
            QCOMPARE(caretBlock.layout()->preeditAreaText(), shown);
            QCOMPARE(caretBlock.layout()->preeditAreaPosition(),
                area.textCursor().position() - caretBlock.position());
            // Its underline format must survive the write as well.
            QVERIFY(!caretBlock.layout()->formats().isEmpty());
            // No other block may still hold a composition.
            for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next())
                QVERIFY2(block == caretBlock || block.layout()->preeditAreaText().isEmpty(),
                    "a composition left behind");
        }

        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("中文输入"));
        QCoreApplication::sendEvent(&area, &commit);
        QCOMPARE(area.text(), after);
        for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next())
            QVERIFY(block.layout()->preeditAreaText().isEmpty());
        // After the commit the caret is at the very end of the text.
        QCOMPARE(area.textCursor().position(), area.document()->characterCount() - 1);
    }

    void labelShowsPlainText()
    {
        VbLabel label;
        label.setCaption(QStringLiteral("<b>x</b>\r\ny"));
        QCOMPARE(label.caption(), QStringLiteral("<b>x</b>\r\ny"));
        // Plain-text format means the tags are shown as written, not rendered.
        QCOMPARE(label.textFormat(), Qt::PlainText);
    }

    void comboBoxFillingKeepsItsText()
    {
        VbComboBox combo;
        combo.setText(QStringLiteral("字体大小选择"));
        combo.appendItems({ QStringLiteral("a"), QStringLiteral("b") });
        QCOMPARE(combo.text(), QStringLiteral("字体大小选择"));
        // Filling the list neither selects an item nor replaces the typed text; clearAll empties
        // both the items and the text.
        QCOMPARE(combo.currentIndex(), -1);
        combo.clearAll();
        QCOMPARE(combo.count(), 0);
        QVERIFY(combo.text().isEmpty());
    }

    void twipsToPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0 << 0;
        // Fifteen twips make one pixel, rounded to the nearest: 7/15 ≈ 0.47 gives 0, 8/15 ≈ 0.53
        // gives 1, -100/15 ≈ -6.67 gives -7, -50/15 ≈ -3.33 gives -3, and 11910/15 is exactly 794.
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("rounds down") << 7 << 0;
        QTest::newRow("rounds up") << 8 << 1;
        QTest::newRow("negative rounds away") << -100 << -7;
        QTest::newRow("minus fifty") << -50 << -3;
        QTest::newRow("main window width") << 11910 << 794;
    }

    void twipsToPixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(tavrel::twipsToPixels(twips), pixels);
    }

    void colorsAreBlueGreenRed()
    {
        // The value is read as 0x00BBGGRR with red in the low byte: 0x00FABB52 gives red 0x52,
        // green 0xBB and blue 0xFA.
        QCOMPARE(vbColor(0x000000FF), QColor(255, 0, 0));
        QCOMPARE(vbColor(0x00FF0000), QColor(0, 0, 255));
        QCOMPARE(vbColor(0x00FABB52), QColor(0x52, 0xBB, 0xFA));
    }

    void stackingKeepsPlaceAndSize()
    {
        QWidget window;
        window.setGeometry(40, 50, 200, 100);
        const QRect before = window.geometry();
        // SWP_NOMOVE | SWP_NOSIZE makes this a pure stacking change that sets only the
        // stays-on-top hint.
        QVERIFY(SetWindowPos(&window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnBottomHint));
        // The bottom is a one-time move that ends the topmost state and keeps nothing.
        SetWindowPos(&window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnBottomHint));
        QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(window.geometry(), before);
    }

    void songFaceResolvesToACjkFace()
    {
        installFontSubstitutions();
        // Latin comes from the code face; 宋体 behind it must still be a CJK face.
        const QStringList families = songFont(10.5, true).families();
        QCOMPARE(families.first(), QLatin1String(latinFace));
        // The family is checked as resolved by QFontInfo, not as requested, so a substitution that
        // lands on a non-CJK face fails.
        const QString family = QFontInfo(QFont(families.at(1))).family();
        QVERIFY2(family.contains(QStringLiteral("UMing"))
                || family.contains(QStringLiteral("WenQuanYi"))
                || family.contains(QStringLiteral("CJK")),
            qPrintable(family));
    }
};

// QTEST_MAIN creates the application and runs every private slot, each data slot feeding its test
// row by row.
QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
