// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/vblistbox.h"

#include "kit/glyphrowdelegate.h"

namespace tavrel {

VbListBox::VbListBox(QWidget *parent)
    : QListWidget(parent)
{
    setItemDelegate(new GlyphRowDelegate(this));
}

} // namespace tavrel
