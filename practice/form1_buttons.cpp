// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The buttons that leave the practice window, and the pressed and normal pictures of the
// picture buttons (their table is in form1.cpp).
#include "form1.h"

#include "app/tavrelapp.h"
#include "kit/designtable.h"

namespace tavrel {

// Empties the exam's entry chooser, lets LXBC refill it and List1 from the current corpus titles,
// then shows the exam before hiding this window.
void Form1::Picture4_Click()
{
    app().emptyExamChooser();
    LXBC();
    app().showExam();
    hide();
}

// Like Picture4_Click, it shows the other window first and hides this one afterwards.
void Form1::Picture7_Click()
{
    app().showFastReading();
    hide();
}

// Ends the program directly, the same call Form_Unload makes.
void Form1::Picture5_Click()
{
    app().endProgram();
}

// Every press and release handler ignores the mouse button, the modifiers and the position: a
// press of any button shows the pressed store picture, and its release brings back the normal one.
void Form1::Picture1_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    showStorePicture(Picture1, ButtonState::Pressed);
}

void Form1::Picture1_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    showStorePicture(Picture1, ButtonState::Normal);
}

void Form1::Picture2_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    showStorePicture(Picture2, ButtonState::Pressed);
}

void Form1::Picture2_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    showStorePicture(Picture2, ButtonState::Normal);
}

void Form1::Picture4_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    showStorePicture(Picture4, ButtonState::Pressed);
}

void Form1::Picture4_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    showStorePicture(Picture4, ButtonState::Normal);
}

void Form1::Picture6_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    showStorePicture(Picture6, ButtonState::Pressed);
}

void Form1::Picture6_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    showStorePicture(Picture6, ButtonState::Normal);
}

void Form1::Picture7_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    showStorePicture(Picture7, ButtonState::Pressed);
}

void Form1::Picture7_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    showStorePicture(Picture7, ButtonState::Normal);
}

} // namespace tavrel
