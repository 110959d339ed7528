// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "userevents.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace tavrel::test::user {

namespace {

// Event times only move forward, and far enough apart that no two clicks make a double click
// by accident: a double click is always sent as one.
ulong nextTimestamp()
{
    // Shared by key, mouse and wheel events, so a press and its release are also 1000 apart: 1000,
    // 2000, 3000 and so on.
    static ulong now = 0;
    now += 1000;
    return now;
}

// The handler that was installed before muteOffscreenLimits; muted forwards to it.
QtMessageHandler unmuted = nullptr;

void muted(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only these two exact warning texts are dropped.
    if (type == QtWarningMsg
        && (message == QLatin1String("This plugin does not support raise()")
            || message == QLatin1String("This plugin does not support grabbing the keyboard")))
        return;
    if (unmuted)
        unmuted(type, context, message);
}

void deliver(QWidget *target, QEvent *event)
{
    // Marking the event spontaneous makes widgets treat it as window-system input; notify runs the
    // application's event filters and propagation without an event loop.
    QSpontaneKeyEvent::setSpontaneous(event);
    QApplication::instance()->notify(target, event);
}

void mouse(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
    Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A null target is ignored, which lets callers pass a guard that cleared when an earlier event
    // destroyed the widget.
    if (!target)
        return;
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, held, modifiers);
    event.setTimestamp(nextTimestamp());
    deliver(target, &event);
}

} // namespace

void key(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QPointer<QWidget> guard(target);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    press.setTimestamp(nextTimestamp());
    deliver(target, &press);
    // The press may close or delete the target; the release is sent only while it still exists.
    if (!guard)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    release.setTimestamp(nextTimestamp());
    deliver(target, &release);
}

void type(QWidget *target, const QString &text)
{
    QPointer<QWidget> guard(target);
    for (QChar c : text) {
        if (!guard)
            return;
        // Only ASCII letters and digits get a key code, always the uppercase one. 'a' sends Key_A
        // without Shift, 'A' sends Key_A with Shift, and '中' sends Key_unknown carrying the
        // character as text.
        const bool plain = c.unicode() < 128 && c.isLetterOrNumber();
        key(target, plain ? int(c.toUpper().unicode()) : int(Qt::Key_unknown),
            c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
}

void paste(QWidget *target, const QString &text)
{
    QApplication::clipboard()->setText(text);
    // 0x16 is the control character Ctrl+V produces, as a keyboard layout would report it.
    key(target, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
}

void replaceByPaste(QWidget *box, const QString &text)
{
    // Ctrl+A with its control character 0x01 selects all, so the paste or Delete replaces the
    // whole text.
    key(box, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    if (text.isEmpty())
        key(box, Qt::Key_Delete, Qt::NoModifier, QString());
    else
        paste(box, text);
}

void commit(QWidget *target, const QString &text)
{
    // An empty preedit with a commit string ends any composition and inserts the text.
    QInputMethodEvent event(QString(), {});
    event.setCommitString(text);
    deliver(target, &event);
}

void compose(QWidget *target, const QString &text)
{
    QInputMethodEvent event(text, {});
    deliver(target, &event);
}

void click(QWidget *target, QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QPointer<QWidget> guard(target);
    mouse(target, QEvent::MouseButtonPress, pos, button, button, modifiers);
    // The release goes to the guard, which is null when the press destroyed the target; no button
    // is held by then.
    mouse(guard, QEvent::MouseButtonRelease, pos, button, Qt::NoButton, modifiers);
}

void doubleClick(QWidget *target, QPoint pos, Qt::MouseButton button)
{
    QPointer<QWidget> guard(target);
    mouse(target, QEvent::MouseButtonPress, pos, button, button);
    mouse(guard, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
    // The second press comes before the DblClick event, the order in which Qt delivers a real
    // double click.
    mouse(guard, QEvent::MouseButtonPress, pos, button, button);
    mouse(guard, QEvent::MouseButtonDblClick, pos, button, button);
    mouse(guard, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

void drag(QWidget *target, QPoint from, QPoint to, Qt::MouseButton button)
{
    QPointer<QWidget> guard(target);
    mouse(target, QEvent::MouseButtonPress, from, button, button);
    constexpr int steps = 4;
    // Four moves, the last at `to`. Dividing a QPoint rounds each coordinate, so from (0,0) to
    // (10,0) the moves land at x = 3, 5, 8 and 10.
    for (int i = 1; i <= steps; ++i)
        mouse(guard, QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton, button);
    mouse(guard, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

void hover(QWidget *target, QPoint pos)
{
    mouse(target, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
}

void wheel(QWidget *target, QPoint pos, int notches, Qt::KeyboardModifiers modifiers)
{
    // 120 units of angle delta per notch, vertical only; positive notches roll away from the user.
    // Unlike mouse, a null target is not checked here.
    QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches),
        Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    event.setTimestamp(nextTimestamp());
    deliver(target, &event);
}

void muteOffscreenLimits()
{
    // Installs only once, so a second call cannot save muted as its own predecessor and loop.
    if (!unmuted)
        unmuted = qInstallMessageHandler(muted);
}

} // namespace tavrel::test::user
