// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Chinese typed through a real input method: fcitx5 with pinyin, driven by X key events
// (xdotool) as a user types. Runs on X11 under scripts/with-fcitx5.sh, which CTest starts on a
// private screen with a window manager; elsewhere every test skips.
//
// Fresh pinyin data rank its candidates the same on every run, so a space always chooses the
// words the corpus lines hold. Ctrl+Space turns pinyin on and off, as a user does between the
// Latin and the Chinese of a line.
#include "app/tavrelapp.h"
#include "core/textrules.h"
#include "corpus/corpus.h"
#include "exam/game.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"
#include "practice/form1.h"
#include "reading/form5.h"
#include "reading/form6.h"
#include "support/guitest.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

using namespace tavrel;

namespace {

// Each round trip through the input method takes a moment; a slow machine gets plenty.
constexpr int roundTripMs = 20000;

// Runs xdotool with the event loop going: the keys reach the program, which passes them to the
// input method and takes its answers, while xdotool still sends.
bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral("xdotool"), arguments);
    const bool done = QTest::qWaitFor(
        [&process] { return process.state() == QProcess::NotRunning; }, roundTripMs);
    if (!done)
        process.kill();
    return done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool typeKeys(const QString &text, int delayMs = 30)
{
    return xdotool(
        { QStringLiteral("type"), QStringLiteral("--delay"), QString::number(delayMs), text });
}

bool pressKeys(const QStringList &keys)
{
    return xdotool(QStringList { QStringLiteral("key") } + keys);
}

// A click through the X server, so that the window manager and the input method see the
// focus move as a user gives it.
bool clickInto(QWidget *box)
{
    const QPoint at = box->mapToGlobal(box->rect().center());
    return xdotool({ QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
        QStringLiteral("click"), QStringLiteral("1") });
}

// A line as a user types it: Latin as it stands, and each {pinyin|汉字} with pinyin switched on,
// the pinyin typed and the first candidate chosen with Space (a ':' after the pinyin chooses it
// and adds the full-width colon).
struct Keystrokes {
    QString text; // what the box holds afterwards
    QList<std::pair<QString, QString>> steps; // keys typed, text the box holds after them
};

Keystrokes keystrokes(const QString &script)
{
    Keystrokes typing;
    static const QRegularExpression part(QStringLiteral("\\{([^|}]*)\\|([^}]*)\\}|[^{]+"));
    for (const QRegularExpressionMatch &match : part.globalMatch(script)) {
        if (match.captured(1).isEmpty()) {
            typing.text += match.captured(0);
            typing.steps.append({ match.captured(0), typing.text });
        } else {
            typing.text += match.captured(2);
            typing.steps.append({ QLatin1Char('{') + match.captured(1), typing.text });
        }
    }
    return typing;
}

// Types into the focused box, each step once the box shows the one before it.
template <typename Box> bool typeInto(Box *box, const QString &script)
{
    for (const auto &[keys, expected] : keystrokes(script).steps) {
        if (keys.startsWith(QLatin1Char('{'))) {
            const QString pinyin = keys.mid(1);
            if (!pressKeys({ QStringLiteral("ctrl+space") }) || !typeKeys(pinyin, 60))
                return false;
            if (!pinyin.endsWith(QLatin1Char(':')) && !pressKeys({ QStringLiteral("space") }))
                return false;
            if (!pressKeys({ QStringLiteral("ctrl+space") }))
                return false;
        } else if (!typeKeys(keys)) {
            return false;
        }
        if (!QTest::qWaitFor([&] { return box->text() == expected; }, roundTripMs)) {
            qWarning(
                "the box holds \"%s\", not \"%s\"", qPrintable(box->text()), qPrintable(expected));
            return false;
        }
    }
    return true;
}

} // namespace

class InputMethodTest : public QObject, private test::ProgramFixture {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")
            || qEnvironmentVariable("QT_IM_MODULE") != QLatin1String("fcitx"))
            QSKIP("needs fcitx5 on X11: run it through scripts/with-fcitx5.sh");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is missing (scripts/setup.sh --tests installs it)");
    }

    void init() { setUpProgram(); }
    void cleanup()
    {
        tearDownProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void practiceBoxTakesAChineseLine_data()
    {
        QTest::addColumn<QString>("freeStart");
        QTest::addColumn<QString>("typing");
        QTest::newRow("line 107: words chosen one by one")
            << "6"
            << "me.text = \"{wode|我的}{diyige|第一个}{chuangti|窗体}\"";
        QTest::newRow("line 118: a full-width colon from the pinyin")
            << "17"
            << "logwriter.writeline(\"{chengxutuichu:|程序退出：}\" & now.tostring())";
    }

    // The line is accepted: committed characters count as typed ones.
    void practiceBoxTakesAChineseLine()
    {
        QFETCH(QString, freeStart);
        QFETCH(QString, typing);
        Form1 *main = program->form1();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        dialogs->inputAnswers = { freeStart };
        main->Picture6_Click();
        const int question = corpus::firstLine + freeStart.toInt();
        QCOMPARE(main->currentLine, question);
        QCOMPARE(keystrokes(typing).text, lowerAscii(corpus::loadCorpusLine(question)));

        QVERIFY(clickInto(main->Text1));
        QTRY_VERIFY(main->Text1->hasFocus());
        QVERIFY(typeInto(main->Text1, typing));
        QVERIFY(pressKeys({ QStringLiteral("Return") }));
        QTRY_COMPARE_WITH_TIMEOUT(main->currentLine, question + 1, roundTripMs);
        QCOMPARE(main->Label21->caption(), QStringLiteral("\r\n") + keystrokes(typing).text);
    }

    // The first question of the entry, answered through pinyin: counted as typed, and right.
    void examAnswerBoxTakesAChineseLine()
    {
        const int titleLine = 1112;
        const QString typing = QStringLiteral("'{xiaoqiu|小球}{deweizhi|的位置}{hesudu|和速度}");
        program->form1()->show();
        program->form1()->Picture4_Click();
        game *exam = program->existingGame();
        QVERIFY(QTest::qWaitForWindowExposed(exam));
        const int index = exam->Combo1->findText(corpus::loadCorpusLine(titleLine));
        QVERIFY(index >= 0);
        exam->Combo1->setCurrentIndex(index);
        emit exam->Combo1->activated(index);
        QCOMPARE(exam->Text1->text(), keystrokes(typing).text);

        QVERIFY(clickInto(exam->Text2));
        QTRY_VERIFY(exam->Text2->hasFocus());
        QVERIFY(typeInto(exam->Text2, typing));
        QTRY_COMPARE_WITH_TIMEOUT(
            exam->Label16->caption(), QString::number(keystrokes(typing).text.size()), 5000);
        QVERIFY(pressKeys({ QStringLiteral("Return") }));
        QTRY_COMPARE_WITH_TIMEOUT(program->gameVariables().currentLine, titleLine + 2, roundTripMs);
    }

    // The sprite writes a character into its content box every 80 ms while the user composes
    // there: the composition stays open through the writes and arrives whole, with nothing else.
    void spriteBoxKeepsACompositionWhileReading()
    {
        program->form1()->show();
        program->form1()->Picture7_Click();
        program->existingForm5()->Picture4_Click();
        Form6 *sprite = program->existingForm6();
        QVERIFY(QTest::qWaitForWindowExposed(sprite));
        VbTextArea *box = sprite->Text2;
        const QString committed = QStringLiteral("中文输入");
        // Reading stops as soon as the commit is in, before the next entry clears the box.
        connect(box, &QPlainTextEdit::textChanged, this, [&] {
            if (box->text().contains(committed))
                sprite->Timer1->setEnabled(false);
        });

        QVERIFY(clickInto(box));
        QTRY_VERIFY(box->hasFocus());
        QTRY_VERIFY_WITH_TIMEOUT(!box->text().isEmpty(), 10000); // past the first title
        const QString before = box->text();
        QVERIFY(pressKeys({ QStringLiteral("ctrl+space") }));
        QVERIFY(typeKeys(QStringLiteral("zhongwenshuru"), 120)); // about 20 writes meanwhile
        QVERIFY(box->text() != before);
        QVERIFY(pressKeys({ QStringLiteral("space"), QStringLiteral("ctrl+space") }));
        QTRY_VERIFY2_WITH_TIMEOUT(
            box->text().contains(committed), qPrintable(box->text()), roundTripMs);

        // What is left is the entry the sprite was reading, as far as it got.
        QString rest = box->text();
        QCOMPARE(rest.count(committed), 1);
        rest.remove(committed);
        bool read = false;
        for (int title = corpus::firstLine; title < corpus::lastLine && !read; ++title) {
            if (!corpus::isTitleLine(corpus::loadCorpusLine(title)))
                continue;
            QString entry;
            for (int n = title + 1; n <= title + corpus::entryLength(title); ++n)
                entry += corpus::loadCorpusLine(n) + QStringLiteral("\r\n");
            read = entry.startsWith(rest);
        }
        QVERIFY2(read, qPrintable(box->text()));
    }
};

QTEST_MAIN(InputMethodTest)
#include "tst_input_method.moc"
