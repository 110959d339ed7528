// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <functional>

class QDialog;

// Drives a real modal dialog of the program (not the scripted seam) from the event loop.
namespace tavrel::test {

// What a real dialog showed while it was open.
struct SeenDialog {
    QString title;
    QStringList labels; // texts of its non-empty labels, in creation order
    QStringList buttons; // texts of its buttons, in creation order
    bool fixedSize = false;
};

// Runs `open`, which shows a modal dialog, and handles the dialog once it is up: notes what it
// shows, lets `answer` act on it, then closes it by Cancel unless `answer` closed it.
SeenDialog whileModal(
    const std::function<void()> &open, const std::function<void(QDialog *)> &answer = nullptr);

} // namespace tavrel::test
