// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>
#include <initializer_list>

class QWidget;

namespace tavrel {

class PictureBox;
class VbLabel;

// What a button does when it is worked from the keyboard or by a screen reader: press shows it
// held, as a mouse-down does; release lets it go; click runs its handler.
struct ButtonActions {
    std::function<void()> press;
    std::function<void()> release;
    std::function<void()> click;
};

// Makes a clickable control a button to the keyboard and to assistive technology: it takes the
// focus with Tab (a click leaves the focus where it is), shows a focus mark, is pressed while
// Space or Enter is down and clicked when the key comes up. Screen readers see a push button
// called `name`, described by its tooltip, with a press action.
void makeKeyButton(QWidget *control, const QString &name, ButtonActions actions);
// A picture button: mouse-down and mouse-up run as for the left button, so it shows its
// pressed picture while the key is down.
void makeKeyButton(PictureBox *button, const QString &name);
// A label used as a button, named by its caption.
void makeKeyButton(VbLabel *label);

bool isKeyButton(const QWidget *control);
// A whole press from outside the keyboard (a screen reader's press action): press, release,
// click. Does nothing for a control that is not a key button or is disabled.
void pressKeyButton(QWidget *control);

// Enter or Return in `control` runs `action`; every other key keeps its meaning there.
void runOnEnter(QWidget *control, std::function<void()> action);

// The order Tab visits the window's controls in, from the first to the last; the first has
// the focus when the window opens. Call it while the window is being built.
void setTabChain(std::initializer_list<QWidget *> controls);

} // namespace tavrel
