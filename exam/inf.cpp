// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inf.h"

#include "kit/controllayout.h"
#include "kit/designtable.h"
#include "kit/platform.h"
#include "kit/vbtextarea.h"

namespace tavrel {

inf::inf(TavrelApp &app)
    : TavrelForm(
        app, QStringLiteral("inf"), QStringLiteral("内容"), 9045, 2445, Border::FixedToolWindow)
    , Text1(new VbTextArea(this))
{
    // It shows a reminder while the user types into the exam: the keyboard stays there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    TAVREL_NAME(Text1);
    placeTwips(Text1, 0, 0, 9015, 2415);
    Text1->setScrollBars(true);
    Text1->setAccessibleName(QStringLiteral("标题"));
    Text1->setFont(songFont(12, true));
    setForeBack(Text1, QColor(), vbColor(0x00E3ECF4));
}

void inf::Form_Load()
{
    // At every creation: above all other windows, over the exam's question box.
    SetWindowPos(this, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    setLeftTop(this, 1560, 3240);
}

} // namespace tavrel
