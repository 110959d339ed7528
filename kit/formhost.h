// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace tavrel {

// What a window asks of the program that owns it when it is closed from outside.
class FormHost {
public:
    // True while the program ends: windows then close without their closing handler.
    virtual bool isEnding() const = 0;
    // The window has run its closing handler and is about to be destroyed.
    virtual void forget(QWidget *window) = 0;

protected:
    ~FormHost() = default;
};

} // namespace tavrel
