// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kit/controllayout.h"
#include "kit/keyboard.h"
#include "kit/picturebox.h"
#include "kit/picturestore.h"
#include "kit/vblabel.h"

#include <QRadioButton>
#include <cstddef>

// Building a window's controls from tables of their design values: one row per control, which
// names it once and says how it is connected.

// A row's control: the member that holds it, then its name, which becomes its objectName.
#define TAVREL_MEMBER(Window, control) &Window::control, #control
// A control set up on its own takes the name of the member that holds it as its objectName.
#define TAVREL_NAME(control) (control)->setObjectName(QLatin1String(#control))

namespace tavrel {

// A caption or tooltip of a table row; null for none.
inline QString designText(const char16_t *literal)
{
    return literal ? QString::fromUtf16(literal) : QString();
}

// An option button's Click runs when the button becomes checked, also when code checks it.
template <typename Window>
void connectOptionClick(QRadioButton *option, Window *window, void (Window::*click)())
{
    QObject::connect(option, &QRadioButton::toggled, window, [window, click](bool checked) {
        if (checked)
            (window->*click)();
    });
}

// A label: its design values and, for a label that serves as a button, its Click handler.
template <typename Window> struct LabelRow {
    VbLabel *const Window::*member;
    const char *name;
    int left, top, width, height; // twips
    const char16_t *caption;
    const char16_t *toolTip; // null for none
    void (Window::*click)(); // null for a label that is not a button
};

template <typename Window, std::size_t N>
void placeLabels(Window &window, const LabelRow<Window> (&labels)[N])
{
    for (const LabelRow<Window> &design : labels) {
        VbLabel *label = window.*design.member;
        label->setObjectName(QLatin1String(design.name));
        label->setCaption(designText(design.caption));
        if (design.toolTip)
            label->setToolTip(designText(design.toolTip));
        placeTwips(label, design.left, design.top, design.width, design.height);
    }
}

template <typename Window, std::size_t N>
void connectLabelClicks(Window &window, const LabelRow<Window> (&labels)[N])
{
    for (const LabelRow<Window> &design : labels) {
        if (!design.click)
            continue;
        QObject::connect(window.*design.member, &VbLabel::click, &window, design.click);
        makeKeyButton(window.*design.member);
    }
}

enum class ButtonState { Normal, Pressed };

// A picture button: its design values, the image store's pictures it shows and its handlers.
template <typename Window> struct PictureButton {
    using MouseHandler = void (Window::*)(Qt::MouseButton, Qt::KeyboardModifiers, int, int);

    PictureBox *const Window::*member;
    const char *name;
    int left, top, width, height; // twips
    const char16_t *caption;
    const char16_t *toolTip;
    int normal, pressed; // store pictures Picture<n>; 0, 0: the button keeps its own picture
    void (Window::*click)();
    MouseHandler mouseDown, mouseUp; // null for a button without a pressed picture
};

template <typename Window, std::size_t N>
void placePictureButtons(Window &window, const PictureButton<Window> (&buttons)[N])
{
    for (const PictureButton<Window> &design : buttons) {
        PictureBox *button = window.*design.member;
        button->setObjectName(QLatin1String(design.name));
        button->setCaptionHint(designText(design.caption));
        makeKeyButton(button, designText(design.caption));
        if (design.toolTip)
            button->setToolTip(designText(design.toolTip));
        placeTwips(button, design.left, design.top, design.width, design.height);
    }
}

template <typename Window, std::size_t N>
void connectPictureButtons(Window &window, const PictureButton<Window> (&buttons)[N])
{
    for (const PictureButton<Window> &design : buttons) {
        PictureBox *button = window.*design.member;
        QObject::connect(button, &PictureBox::click, &window, design.click);
        if (design.mouseDown)
            QObject::connect(button, &PictureBox::mouseDown, &window, design.mouseDown);
        if (design.mouseUp)
            QObject::connect(button, &PictureBox::mouseUp, &window, design.mouseUp);
    }
}

// The button shows its store picture for the state; one with its own picture keeps it.
template <typename Window, std::size_t N>
void showButtonPicture(Window &window, const PictureStore &store,
    const PictureButton<Window> (&buttons)[N], PictureBox *button, ButtonState state)
{
    for (const PictureButton<Window> &design : buttons) {
        if (window.*design.member != button || design.normal == 0)
            continue;
        button->setPicture(
            store.picture(state == ButtonState::Pressed ? design.pressed : design.normal));
    }
}

template <typename Window, std::size_t N>
void showNormalPictures(
    Window &window, const PictureStore &store, const PictureButton<Window> (&buttons)[N])
{
    for (const PictureButton<Window> &design : buttons)
        showButtonPicture(window, store, buttons, window.*design.member, ButtonState::Normal);
}

} // namespace tavrel
