// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tavrelform.h"

#include "app/tavrelapp.h"

namespace tavrel {

TavrelForm::TavrelForm(TavrelApp &app, const QString &name, const QString &caption,
    int clientWidthTwips, int clientHeightTwips, Border border)
    : VbForm(app, name, caption, clientWidthTwips, clientHeightTwips, border)
    , m_app(app)
{
}

} // namespace tavrel
