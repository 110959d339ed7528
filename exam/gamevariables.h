// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tavrel {

// The exam window's window-level variables: they outlive the window, which is destroyed on
// closing, and keep their values until the next use sets them.
struct GameVariables {
    int currentLine = 0;
    int selectedTitleLine = 0;
    int selectedEntryLength = 0;
    qint16 scoreFactor = 0; // 2, 3 or 4 by speed
    QString questionNoSpaces;
    QString typedNoSpaces;
    QString questionNoSpacesLamps;
    QString typedNoSpacesLamps;
};

} // namespace tavrel
