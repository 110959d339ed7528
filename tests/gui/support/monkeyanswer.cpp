// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The walk's purposeful actions: what a user does to get somewhere in each window (type the
// question, start a round, search, read from a line), so that the walk reaches deep states.
#include "monkey.h"

#include "core/textrules.h"
#include "corpus/corpus.h"
#include "hostile.h"
#include "kit/vblabel.h"
#include "kit/vbtextarea.h"
#include "userevents.h"

namespace tavrel::test {

namespace {

// The direct child of `window` with the given object name, or null when there is none.
QWidget *control(QWidget *window, const char *name)
{
    return window->findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// Like the walk's short text, but long texts are logged by their length alone.
QString described(const QString &text)
{
    return text.size() <= 24 ? QLatin1Char('"') + text + QLatin1Char('"')
                             : QStringLiteral("%1 characters").arg(text.size());
}

} // namespace

// Picks a window, then an action that fits it. Form1 and game get their question typed back or a
// button clicked; Form5 and Form6 get buttons, a start line, a search or a line to go to; any
// other window gets an ordinary click.
void Monkey::answer()
{
    QWidget *window = anyVisibleWindow();
    if (!window)
        return log(QStringLiteral("answer: no window"));
    const QString name = window->objectName();

    // Types `text` into `box` in one of the ways a user does, Enter after it when `enter`.
    auto typeInto = [this](QWidget *box, const QString &text, bool enter) {
        box->setFocus(Qt::MouseFocusReason);
        // Half the time the box is first emptied with Ctrl+A and Delete.
        if (chance(50)) {
            user::key(box, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
            user::key(box, Qt::Key_Delete, Qt::NoModifier, QString());
        }
        // An input method commits a few words at a time; longer texts are pasted.
        const int way = text.size() > 200 ? 99 : below(100);
        // Texts shorter than two characters always commit, so the paste branch never chops an
        // empty text.
        if (way < 40 || text.size() < 2) {
            user::commit(box, text);
        } else if (way < 70) {
            user::type(box, text);
        } else {
            // All but the last character is pasted and the last is typed, so a key event follows
            // the paste.
            user::paste(box, text.chopped(1));
            user::type(box, text.right(1));
        }
        if (enter)
            user::key(box, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    };
    auto clickOn = [this](QWidget *target) {
        log(QStringLiteral("click %1")
                .arg(target->parentWidget()->objectName() + QLatin1Char('.')
                    + target->objectName()));
        user::click(target, target->rect().center());
    };
    // Mostly right, sometimes without its spaces, sometimes with one wrong character.
    auto attempt = [this](QString text) {
        // 15 of 100 rolls drop the spaces, 15 insert an x or 中 at any position from 0 to the end,
        // and 70 keep the text as it is.
        const int roll = below(100);
        if (roll < 15)
            return withoutSpaces(text);
        if (roll < 30)
            text.insert(below(text.size() + 1), QStringLiteral("x中").at(below(2)));
        return text;
    };

    if (name == QLatin1String("Form1")) {
        const QString question = qobject_cast<VbLabel *>(control(window, "Label1"))->caption();
        const int roll = below(100);
        // 8% of rolls leave Form1, by Picture4 or Picture7 at 4% each.
        if (roll < 8)
            return clickOn(control(window, roll < 4 ? "Picture4" : "Picture7")); // leave
        // With no question showing, or for the next 8 of 100 rolls, a start button is clicked
        // instead of answering.
        if (question.isEmpty() || roll < 16) {
            const char *starts[] = { "Picture1", "Picture2", "Picture6" };
            return clickOn(control(window, starts[below(3)]));
        }
        const QString typed = attempt(question);
        // 85% of answers end with Enter.
        const bool enter = chance(85);
        log(QStringLiteral("answer Form1.Text1 with %1%2")
                .arg(described(typed), enter ? QStringLiteral(" and Enter") : QString()));
        typeInto(control(window, "Text1"), typed, enter);
    } else if (name == QLatin1String("game")) {
        const QString question = qobject_cast<VbTextArea *>(control(window, "Text1"))->text();
        const int roll = below(100);
        // An empty question, or 20% of rolls, clicks one of the eight round controls instead.
        if (question.isEmpty() || roll < 20) {
            // A round is started, stopped, hurried or sped up.
            const char *buttons[] = { "Label19", "Label11", "Label7", "Check1", "Check2", "Check3",
                "Label24", "Label21" };
            return clickOn(control(window, buttons[below(std::size(buttons))]));
        }
        const QString typed = attempt(question);
        log(QStringLiteral("answer game.Text2 with %1 and Enter").arg(described(typed)));
        typeInto(control(window, "Text2"), typed, true);
    } else if (name == QLatin1String("Form5")) {
        const int roll = below(100);
        // The rolls split into 15 sprite clicks, 15 speed choices, 30 start lines and 40 searches.
        if (roll < 15) {
            return clickOn(control(window, "Picture4")); // the sprite
        } else if (roll < 30) {
            const char *speeds[] = { "Option1", "Option2", "Option3", "Check1" };
            return clickOn(control(window, speeds[below(4)]));
        } else if (roll < 60) {
            const QString start = QString::number(below(5300));
            log(QStringLiteral("start line %1, then 自动阅读").arg(start));
            typeInto(control(window, "Text4"), start, false);
            user::click(control(window, "Check1"), QPoint(4, 4));
        } else {
            const QString line = corpus::loadCorpusLine(corpus::firstLine + below(5050));
            // The needle starts at a random position of a corpus line and is 1 to 12 characters
            // long, cut short at the line's end; an empty line gives an empty needle.
            const QString needle = line.mid(below(line.size()), below(12) + 1);
            const char *button = chance(50) ? "Picture2" : "Picture3";
            log(QStringLiteral("search %1 with %2").arg(described(needle), QLatin1String(button)));
            typeInto(control(window, "Text3"), needle, false);
            user::click(control(window, button), QPoint(4, 4));
        }
    } else if (name == QLatin1String("Form6")) {
        QWidget *go = control(window, "Label1");
        const int roll = below(100);
        if (roll < 30) {
            const char *buttons[] = { "Label2", "Label6", "Label7", "Label4", "Label5" };
            return clickOn(control(window, buttons[below(std::size(buttons))]));
        }
        // While Label1 is disabled, Label6 is clicked instead of typing a line.
        if (!go->isEnabled())
            return clickOn(control(window, "Label6")); // pause first
        const QList<hostile::Input> &inputs = hostile::inputs();
        // 70% of targets are numbers from 0 to 5299; the rest are hostile inputs.
        const QString number
            = chance(70) ? QString::number(below(5300)) : inputs.at(below(inputs.size())).text;
        log(QStringLiteral("Go to %1").arg(described(number)));
        typeInto(control(window, "Text3"), number, false);
        user::click(go, go->rect().center());
    } else {
        // Any other window, such as start, gets a random click.
        click(false);
    }
}

} // namespace tavrel::test
