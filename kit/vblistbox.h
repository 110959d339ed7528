// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListWidget>
#include <QWidget>

namespace tavrel {

// A list box whose rows show every glyph of their text.
class VbListBox : public QListWidget {
    Q_OBJECT
public:
    explicit VbListBox(QWidget *parent = nullptr);
};

} // namespace tavrel
