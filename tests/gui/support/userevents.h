// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

// A user's input, delivered straight to a widget as the window system would deliver it
// (spontaneous events, propagated to the parents that want them), without an event loop:
// nothing here waits, processes timers or warns about an event nobody took.
namespace tavrel::test::user {

// Key press and release; `text` is what the keyboard layout produces ("" for arrows).
void key(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text);
// One key event per character, as typing or an on-screen keyboard sends them.
void type(QWidget *target, const QString &text);
// The clipboard holds `text`, then Ctrl+V.
void paste(QWidget *target, const QString &text);
// Replaces the box's text: select all, then paste (or delete, for the empty text: pasting an
// empty clipboard changes nothing).
void replaceByPaste(QWidget *box, const QString &text);
// An input method commits `text` in one event.
void commit(QWidget *target, const QString &text);
// An input method shows `text` as composition, not yet committed.
void compose(QWidget *target, const QString &text);

// Mouse actions at `pos` in `target`'s coordinates. The widget that got the press gets the
// rest of the gesture, as with a real mouse grab.
void click(QWidget *target, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void doubleClick(QWidget *target, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
void drag(QWidget *target, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton);
void hover(QWidget *target, QPoint pos);
void wheel(QWidget *target, QPoint pos, int notches, Qt::KeyboardModifiers modifiers = {});

// Drops the warnings of the offscreen platform about what it cannot do (raise a window, grab
// the keyboard for an open list); every other message passes.
void muteOffscreenLimits();

} // namespace tavrel::test::user
