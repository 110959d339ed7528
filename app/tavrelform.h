// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kit/vbform.h"

namespace tavrel {

class TavrelApp;

// A window of this program: a kit window that knows the frame it asks for other windows.
class TavrelForm : public VbForm {
    Q_OBJECT
public:
    TavrelForm(TavrelApp &app, const QString &name, const QString &caption, int clientWidthTwips,
        int clientHeightTwips, Border border);

    TavrelApp &app() const { return m_app; }

private:
    TavrelApp &m_app;
};

} // namespace tavrel
