// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/tavrelform.h"

namespace tavrel {

class VbTextArea;

// The exam's pop-up text view: shows the entry's title during the recall phase, above all
// other windows. The exam shows, hides and closes it; its own close box only closes it.
class inf : public TavrelForm {
    Q_OBJECT
public:
    explicit inf(TavrelApp &app);

    VbTextArea *const Text1;

public slots:
    void Form_Load();
};

} // namespace tavrel
