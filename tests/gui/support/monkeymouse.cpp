// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The walk's mouse actions, list and combo choices, timer ticks and close boxes.
#include "monkey.h"

#include "app/start.h"
#include "app/tavrelapp.h"
#include "exam/game.h"
#include "kit/vbtimer.h"
#include "practice/form1.h"
#include "reading/form5.h"
#include "reading/form6.h"
#include "userevents.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>

namespace tavrel::test {

// Clicks or double-clicks a random point of a random visible window, on whichever widget lies
// under it, with the point mapped into that widget.
void Monkey::click(bool twice)
{
    QWidget *window = anyVisibleWindow();
    if (!window) {
        log(QStringLiteral("click: no window"));
        return;
    }
    QPoint pos = pointIn(window);
    QWidget *target = widgetAt(window, pos);
    if (!target) {
        log(QStringLiteral("click: only the exit button was hit"));
        return;
    }
    const int roll = below(100);
    // 85 of 100 clicks use the left button, 10 the right and 5 the middle.
    const Qt::MouseButton button
        = roll < 85 ? Qt::LeftButton : (roll < 95 ? Qt::RightButton : Qt::MiddleButton);
    // Shift is held for 10% of clicks; the draw is made for double clicks too, though only single
    // clicks pass it on.
    const Qt::KeyboardModifiers modifiers = chance(10) ? Qt::ShiftModifier : Qt::NoModifier;
    log(QStringLiteral("%1 %2 button %3 at %4,%5")
            .arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"))
            .arg(nameOf(target))
            .arg(int(button))
            .arg(pos.x())
            .arg(pos.y()));
    if (twice)
        user::doubleClick(target, pos, button);
    else
        user::click(target, pos, button, modifiers);
}

void Monkey::drag()
{
    QWidget *window = anyVisibleWindow();
    if (!window)
        return log(QStringLiteral("drag: no window"));
    // Both ends are drawn in window coordinates before the start picks the target, so a drag may
    // end over another widget or outside the one where it started.
    QPoint from = pointIn(window);
    const QPoint to = pointIn(window);
    QWidget *target = widgetAt(window, from);
    if (!target)
        return log(QStringLiteral("drag: only the exit button was hit"));
    // The end is mapped into the target's coordinates and may lie outside its rectangle.
    const QPoint end = target->mapFrom(window, to);
    log(QStringLiteral("drag %1 from %2,%3 to %4,%5")
            .arg(nameOf(target))
            .arg(from.x())
            .arg(from.y())
            .arg(end.x())
            .arg(end.y()));
    user::drag(target, from, end);
}

void Monkey::wheel()
{
    QWidget *window = anyVisibleWindow();
    if (!window)
        return log(QStringLiteral("wheel: no window"));
    QPoint pos = pointIn(window);
    QWidget *target = widgetAt(window, pos);
    if (!target)
        return log(QStringLiteral("wheel: only the exit button was hit"));
    // One to three notches in either direction with equal odds; below(3) giving 1 with a lost coin
    // toss turns by -2.
    const int notches = (below(3) + 1) * (chance(50) ? 1 : -1);
    // Ctrl is held for 15% of turns.
    const Qt::KeyboardModifiers modifiers = chance(15) ? Qt::ControlModifier : Qt::NoModifier;
    log(QStringLiteral("wheel %1 by %2%3")
            .arg(nameOf(target))
            .arg(notches)
            .arg(modifiers ? QStringLiteral(" with Ctrl") : QString()));
    user::wheel(target, pos, notches, modifiers);
}

void Monkey::move()
{
    QWidget *window = anyVisibleWindow();
    if (!window)
        return log(QStringLiteral("move: no window"));
    QPoint pos = pointIn(window);
    QWidget *target = widgetAt(window, pos);
    if (!target)
        return log(QStringLiteral("move: only the exit button was hit"));
    log(QStringLiteral("mouse over %1 at %2,%3").arg(nameOf(target)).arg(pos.x()).arg(pos.y()));
    user::hover(target, pos);
}

// Picks among every enabled list widget and combo box that is a control of any visible window.
void Monkey::choose()
{
    QList<QWidget *> lists;
    for (QWidget *window : visibleWindows()) {
        for (QWidget *control : controls(window)) {
            if (control->isEnabled()
                && (qobject_cast<QListWidget *>(control) || qobject_cast<QComboBox *>(control)))
                lists.append(control);
        }
    }
    if (lists.isEmpty())
        return log(QStringLiteral("choose: no list"));
    QWidget *chosen = lists.at(below(lists.size()));
    if (auto *list = qobject_cast<QListWidget *>(chosen)) {
        // Empty lists, and 15% of the others, get a navigation key instead of a row click.
        if (list->count() == 0 || chance(15)) {
            const int keys[] = { Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End };
            const int key = keys[below(4)];
            // The key is logged as its hexadecimal Qt key code.
            log(QStringLiteral("list key %1 -> %2").arg(key, 0, 16).arg(nameOf(list)));
            list->setFocus(Qt::MouseFocusReason);
            return user::key(list, key, Qt::NoModifier, QString());
        }
        const int row = below(list->count());
        list->scrollToItem(list->item(row)); // as the user's scrolling would
        // The row's rectangle is in viewport coordinates, so the click goes to the viewport rather
        // than to the list.
        const QPoint at = list->visualItemRect(list->item(row)).center();
        // 35% of row clicks are double clicks.
        const bool twice = chance(35);
        log(QStringLiteral("%1 row %2 of %3")
                .arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"))
                .arg(row)
                .arg(nameOf(list)));
        return twice ? user::doubleClick(list->viewport(), at) : user::click(list->viewport(), at);
    }
    auto *combo = qobject_cast<QComboBox *>(chosen);
    // An empty combo gives row -1 and always takes the arrow-key way, with no draw for the way.
    const int row = combo->count() > 0 ? below(combo->count()) : -1;
    const int way = row < 0 ? 1 : below(3);
    // Way 0 picks through the open list, way 1 steps with Up or Down, and way 2 pastes the item's
    // text and presses Enter.
    if (way == 0) {
        log(QStringLiteral("pick row %1 from the list of %2").arg(row).arg(nameOf(combo)));
        combo->showPopup();
        combo->view()->setCurrentIndex(combo->model()->index(row, 0)); // the arrow keys' work
        user::key(combo->view(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    } else if (way == 1) {
        const bool down = chance(50);
        log(QStringLiteral("key %1 -> %2")
                .arg(down ? QLatin1String("Down") : QLatin1String("Up"), nameOf(combo)));
        combo->setFocus(Qt::MouseFocusReason);
        user::key(combo, down ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier, QString());
    } else {
        log(QStringLiteral("type item %1 and Enter -> %2").arg(row).arg(nameOf(combo)));
        combo->setFocus(Qt::MouseFocusReason);
        // Ctrl+A comes first, so the pasted item text replaces whatever the box held.
        user::key(combo, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        user::paste(combo, combo->itemText(row));
        user::key(combo, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    }
}

// Fires running timers by hand, since real timer events are excluded from the walk's event
// delivery.
void Monkey::tick()
{
    QList<VbTimer *> running;
    // The inf window is not searched for timers.
    for (QWidget *window :
        std::initializer_list<QWidget *> { m_program.existingStart(), m_program.form1(),
            m_program.existingGame(), m_program.existingForm5(), m_program.existingForm6() }) {
        if (!window)
            continue;
        // Only timers that are direct children of a window and are currently active are
        // candidates.
        for (VbTimer *timer : window->findChildren<VbTimer *>(Qt::FindDirectChildrenOnly)) {
            if (timer->isActive())
                running.append(timer);
        }
    }
    if (running.isEmpty())
        return log(QStringLiteral("tick: no timer runs"));
    // Held through a QPointer, since a tick may delete the timer.
    QPointer<VbTimer> timer = running.at(below(running.size()));
    // Three of the seven entries are 1, so a single tick comes 3 times in 7, and bursts of 2, 6,
    // 20 or 60 come once in 7 each.
    const int counts[] = { 1, 1, 1, 2, 6, 20, 60 };
    const int count = counts[below(std::size(counts))];
    log(QStringLiteral("%1 ticks of %2.%3")
            .arg(count)
            .arg(timer->parent()->objectName(), timer->objectName()));
    // The burst stops early when the timer is destroyed or when its own handler stops it.
    for (int i = 0; i < count && timer && timer->isActive(); ++i)
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

void Monkey::closeBox()
{
    QList<QWidget *> closable;
    for (QWidget *window : visibleWindows()) {
        const QString name = window->objectName();
        // Form1 and start are never closed by the walk.
        if (name != QLatin1String("Form1") && name != QLatin1String("start"))
            closable.append(window);
    }
    if (closable.isEmpty())
        return log(QStringLiteral("close box: only the main window is open"));
    QWidget *window = closable.at(below(closable.size()));
    log(QStringLiteral("close box of %1").arg(window->objectName()));
    // A window deleted on close goes only when step sends the deferred deletions.
    window->close();
}

// A list opened by the action is answered at once: a row is picked, or it is dismissed.
void Monkey::settlePopups()
{
    // At most three popups are settled per step, so a popup that opens another cannot keep the
    // loop going forever.
    for (int guard = 0; guard < 3; ++guard) {
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        // A list popup holds its rows in an item view; other popups get Escape on the popup
        // itself.
        auto *view = popup->findChild<QAbstractItemView *>();
        // Half of the non-empty lists get a row chosen; the rest, and any popup without rows, are
        // dismissed.
        if (view && view->model() && view->model()->rowCount() > 0 && chance(50)) {
            const int row = below(view->model()->rowCount());
            log(QStringLiteral("  then row %1 of the open list").arg(row));
            view->setCurrentIndex(view->model()->index(row, 0));
            user::key(view, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        } else {
            log(QStringLiteral("  then Escape on the open list"));
            user::key(view ? static_cast<QWidget *>(view) : popup, Qt::Key_Escape, Qt::NoModifier,
                QStringLiteral("\x1b"));
        }
        // A popup that is still open after its key is closed outright.
        if (QApplication::activePopupWidget() == popup)
            popup->close();
    }
}

} // namespace tavrel::test
