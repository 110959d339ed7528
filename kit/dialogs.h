// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// Every message box and input box of the program goes through here, so that tests can
// script the answers. The running program uses real Qt dialogs.
namespace tavrel {

extern const QString applicationTitle; // "Tavrel打字员", the title of every message box

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message with an OK button only, no icon, the application's title.
    virtual void msgBox(const QString &text) = 0;
    // The text typed, or an empty text on Cancel.
    virtual QString inputBox(
        const QString &prompt, const QString &title, const QString &defaultText)
        = 0;
};

Dialogs &dialogs();
// Replaces the dialogs (tests); nullptr restores the real ones. Returns the previous one.
Dialogs *setDialogs(Dialogs *replacement);

inline void MsgBox(const QString &text)
{
    dialogs().msgBox(text);
}
inline QString InputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    return dialogs().inputBox(prompt, title, defaultText);
}

} // namespace tavrel
