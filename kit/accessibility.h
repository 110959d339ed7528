// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

class QColor;
class QWidget;

namespace tavrel {

class VbLabel;
class VbShape;

// Installs, once, what screen readers see of the kit's controls: key buttons (kit/keyboard.h)
// are push buttons with a press action, the program's windows are windows named by their
// title, and controls given words below say them.
void installAccessibility();

// Words for a control whose meaning lies in other captions or in a colour, asked afresh each
// time a screen reader reads it. A null function leaves that text as Qt gives it.
struct SpokenWords {
    std::function<QString()> name;
    std::function<QString()> description;
};
void speak(QWidget *control, SpokenWords words);
// Tells screen readers that what `control` says has changed.
void wordsChanged(QWidget *control);

// A value read with the captions around it: "问题长度 54", "速度：030.0 字／分".
void nameAfterCaptions(VbLabel *value, std::initializer_list<VbLabel *> before,
    std::initializer_list<VbLabel *> after = {});

// Correctness lamps told in words: each lamp is named by what it means and described as lit
// or not; the caption beside them reads "正确度：" and the meaning of the lit lamp.
struct Lamp {
    VbShape *shape;
    const char16_t *meaning;
};
void describeLamps(VbLabel *caption, std::initializer_list<Lamp> lamps, const QColor &lit);

} // namespace tavrel
