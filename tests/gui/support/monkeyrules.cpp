// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What must hold after every action of the walk, and how its message and input boxes are
// answered.
#include "monkey.h"

#include "app/tavrelapp.h"
#include "corpus/corpus.h"
#include "exam/game.h"
#include "hostile.h"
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

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QRegularExpression>

namespace tavrel::test {

namespace {

// Top-level object names checked for duplicates, in this order; a top-level window with any other
// object name is never counted or checked. Form2 and inf are counted here but are not main
// windows.
const QStringList windowNames = { QStringLiteral("start"), QStringLiteral("Form1"),
    QStringLiteral("Form2"), QStringLiteral("game"), QStringLiteral("inf"), QStringLiteral("Form5"),
    QStringLiteral("Form6") };
// Of these, exactly one is visible at any time.
const QStringList mainWindowNames = { QStringLiteral("start"), QStringLiteral("Form1"),
    QStringLiteral("game"), QStringLiteral("Form5"), QStringLiteral("Form6") };

// Every message the program may show.
bool isSpecifiedMessage(const QString &text)
{
    // Matches any count of lines, so the single regular expression covers every entry length;
    // compiled once on the first call.
    static const QRegularExpression entryDone(
        QStringLiteral("^本题共\\d+行，已完成。可循环练习此题。$"));
    // Compared exactly, including the CR LF inside two of the texts, so the same text with a bare
    // LF is reported as unspecified.
    static const QStringList fixed = { QStringLiteral("练习完毕！"),
        QStringLiteral("本题仅一行，已完成。可循环练习此题。"), QStringLiteral("已全部进行完毕！"),
        QStringLiteral("搜索栏内无内容！\r\n请输入搜索内容！"),
        QStringLiteral(
            "您输入的字符数量太少，容易影响精确地搜索！\r\n请重新输入！字符数量请大于３个。") };
    return fixed.contains(text) || entryDone.match(text).hasMatch();
}

// A counter written back as plain decimal text: "0", "12", "-3", "2.5".
bool isCounter(const QString &text)
{
    // Rejects leading zeros ("007"), a plus sign, a bare dot ("1.") and the empty text; accepts
    // "-0".
    static const QRegularExpression decimal(QStringLiteral("^-?(0|[1-9]\\d*)(\\.\\d+)?$"));
    return decimal.match(text).hasMatch();
}

// Zero means no line yet. Otherwise the line must lie from corpus::firstLine to last inclusive, so
// with last = corpus::lastLine both -1 and lastLine + 1 fail.
bool isLineOrZero(int line, int last)
{
    return line == 0 || (line >= corpus::firstLine && line <= last);
}

} // namespace

// Problems found while answering boxes are collected rather than raised at once; brokenInvariant
// reports them before any window check.
void Monkey::addProblem(const QString &problem) const
{
    m_problems.append(problem);
}

void Monkey::msgBox(const QString &text)
{
    // Counted even when the text is not specified, so the total counts every box the walk
    // answered.
    ++m_messages;
    if (!isSpecifiedMessage(text))
        addProblem(QStringLiteral("a message that is not specified: \"%1\"").arg(text));
}

QString Monkey::inputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    // Only the start-line prompt is specified. A mismatch is recorded, but the box is still
    // answered so the walk can go on.
    if (prompt != QStringLiteral("共计5049行") || title != QStringLiteral("请输入起始行号"))
        addProblem(
            QStringLiteral("an input box that is not specified: %1 / %2").arg(prompt, title));
    if (!isCounter(defaultText))
        addProblem(QStringLiteral("the input box offers \"%1\"").arg(defaultText));
    // Cancel, a hostile text, or a number a user would give.
    const int roll = below(100);
    // Cancel returns the null text.
    if (roll < 15)
        return QString();
    if (roll < 55) {
        const QList<hostile::Input> &inputs = hostile::inputs();
        return inputs.at(below(inputs.size())).text;
    }
    // Numbers up to 5199 can pass the 5049 lines the prompt names, so out-of-range starts are also
    // tried.
    return QString::number(below(5200));
}

QString Monkey::brokenInvariant() const
{
    // Recorded problems hide the window checks; all of them are joined with "; ".
    if (!m_problems.isEmpty())
        return m_problems.join(QStringLiteral("; "));
    return test::brokenInvariant(m_program);
}

// Checks run in a fixed order and the first broken one is returned as text; the empty string means
// every check held.
QString brokenInvariant(TavrelApp &program)
{
    QList<QWidget *> visibleMain;
    for (const QString &name : windowNames) {
        int count = 0;
        // A second copy of a name is an error even while hidden, and only visible main windows are
        // collected.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() != name)
                continue;
            ++count;
            if (window->isVisible() && mainWindowNames.contains(name))
                visibleMain.append(window);
        }
        if (count > 1)
            return QStringLiteral("window %1 exists %2 times").arg(name).arg(count);
    }
    // Form2 and inf never take part in this count, so either may be shown over the one main
    // window.
    if (visibleMain.size() != 1) {
        QStringList names;
        for (QWidget *window : visibleMain)
            names.append(window->objectName());
        return QStringLiteral("visible windows: [%1], expected exactly one of start, Form1, "
                              "game, Form5, Form6")
            .arg(names.join(QStringLiteral(", ")));
    }
    // inf may exist only while game does.
    if (program.existingInf() && !program.existingGame())
        return QStringLiteral("the exam's pop-up outlived the exam");

    // The walk answers message and input boxes itself, so after an action no modal widget, popup
    // or dialog may still be open.
    if (QWidget *modal = QApplication::activeModalWidget())
        return QStringLiteral("a modal window is open: %1").arg(modal->objectName());
    if (QApplication::activePopupWidget())
        return QStringLiteral("a popup is left open");
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QDialog *>(window))
            return QStringLiteral("a dialog is left open: %1").arg(window->windowTitle());
    }

    // Form1's counters are checked after every action, whichever window is shown.
    Form1 *main = program.form1();
    for (VbLabel *counter :
        { main->Label7, main->Label9, main->Label30, main->Label29, main->Label24, main->Label5 }) {
        if (!isCounter(counter->caption()))
            return QStringLiteral("Form1.%1 reads \"%2\"")
                .arg(counter->objectName(), counter->caption());
    }
    // The score may also read the word GOOD instead of a number.
    if (!isCounter(main->Label17->caption()) && main->Label17->caption() != QLatin1String("GOOD"))
        return QStringLiteral("Form1's score reads \"%1\"").arg(main->Label17->caption());
    // Either "0", or at least three digits with exactly one decimal: "123.4" passes, while "99.5"
    // and "1234" fail.
    static const QRegularExpression speed(QStringLiteral("^(0|\\d{3,}\\.\\d)$"));
    if (!speed.match(main->Label26->caption()).hasMatch())
        return QStringLiteral("Form1's speed reads \"%1\"").arg(main->Label26->caption());
    if (!isLineOrZero(main->currentLine, corpus::lastLine))
        return QStringLiteral("Form1's practice line is %1").arg(main->currentLine);

    // The exam's labels are checked only while game exists.
    if (game *exam = program.existingGame()) {
        for (VbLabel *counter : { exam->Label10, exam->Label13, exam->Label17, exam->Label28,
                 exam->Label16, exam->Label4 }) {
            if (!isCounter(counter->caption()))
                return QStringLiteral("game.%1 reads \"%2\"")
                    .arg(counter->objectName(), counter->caption());
        }
    }
    // The exam's line may reach corpus::endMarkerLine rather than stopping at corpus::lastLine.
    if (!isLineOrZero(program.gameVariables().currentLine, corpus::endMarkerLine))
        return QStringLiteral("the exam's line is %1").arg(program.gameVariables().currentLine);
    if (!isLineOrZero(program.form5Variables().readingPosition.lineNumber, corpus::lastLine))
        return QStringLiteral("the reader's line is %1")
            .arg(program.form5Variables().readingPosition.lineNumber);
    // The sprite's line is checked only while Form6 exists.
    if (program.existingForm6()
        && !isLineOrZero(program.module1().spritePosition.lineNumber, corpus::lastLine))
        return QStringLiteral("the sprite's line is %1")
            .arg(program.module1().spritePosition.lineNumber);
    return QString();
}

QString Monkey::replayReport(const QString &problem) const
{
    // The replay count is m_actions + 1 so that the replay includes the action that broke the
    // rule; after 41 actions the report names 42. The last actions follow, one per indented line.
    QString report = QStringLiteral("%1\nafter %2 actions of the walk with seed %3 "
                                    "(TAVREL_MONKEY_SEED=%3 TAVREL_MONKEY_ACTIONS=%4 replays it); "
                                    "the last actions:")
                         .arg(problem)
                         .arg(m_actions)
                         .arg(m_seed)
                         .arg(m_actions + 1);
    for (const QString &action : m_last)
        report += QStringLiteral("\n  ") + action;
    return report;
}

} // namespace tavrel::test
