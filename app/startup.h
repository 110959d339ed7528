// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

class QString;
class QTranslator;

namespace tavrel {

// The command line QApplication is made with: the program's own, and "-platform xcb" when the
// user has chosen no platform (QT_QPA_PLATFORM or -platform) while both a Wayland and an X
// display are there. The windows need their places and stay-on-top, which Wayland does not
// give clients and XWayland does.
class ApplicationArguments {
public:
    ApplicationArguments(int argc, char **argv);
    int &count() { return m_count; }
    char **values() { return m_pointers.data(); }

    // The rule, on the environment's values (null when unset).
    static bool choosesX11(const std::vector<std::string> &arguments, const char *platform,
        const char *waylandDisplay, const char *xDisplay);

private:
    std::vector<std::string> m_values;
    std::vector<char *> m_pointers;
    int m_count = 0;
};

// Loads Qt's own Chinese texts (确定, 取消 on the dialog buttons) from the folder, whatever the
// locale, and installs them. Returns the translator, owned by the application, or nullptr
// when the folder has none: the buttons then keep Qt's English texts.
QTranslator *installQtChinese(const QString &folder);

// Qt's Chinese strings, the program's faces and its icon; part of startTavrel.
void installProgramLook();

// On Wayland alone: the windows go without Qt's own title bars, whose maximise button ends a
// fixed-size program under some compositors; part of startTavrel.
void adaptToWayland();

// Sets up the look and starts the program with its splash window.
void startTavrel();

} // namespace tavrel
