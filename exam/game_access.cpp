// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The exam to the keyboard and to screen readers: names of its boxes, its counters read with
// their captions, the lamps in words, and the Tab order.
#include "game.h"

#include "kit/accessibility.h"
#include "kit/correctnesslamps.h"
#include "kit/keyboard.h"
#include "kit/platform.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"

#include <QCheckBox>
#include <QListWidget>

namespace tavrel {

void game::createAccessibility()
{
    Text1->setAccessibleName(QStringLiteral("题目"));
    Text2->setAccessibleName(QStringLiteral("凭记忆键入题目"));
    Combo1->setAccessibleName(QStringLiteral("选择记忆项目"));
    List1->setAccessibleName(QStringLiteral("成绩记录"));

    nameAfterCaptions(Label10, { Label8 });
    nameAfterCaptions(Label13, { Label12 });
    nameAfterCaptions(Label17, { Label14 });
    nameAfterCaptions(Label28, { Label29 });
    nameAfterCaptions(Label16, { Label15 });
    nameAfterCaptions(Label4, { Label3 }, { Label5 });
    describeLamps(Label30,
        { { Shape3, u"不正确" }, { Shape4, u"忽略空格后正确" }, { Shape5, u"完全正确" } },
        litLampColor());

    // A round as it goes: choose, set the speed, start, type; then the records, then leaving.
    setTabChain({ Combo1, Check1, Check2, Check3, Label19, Label7, Label11, Text2, Text1, Label24,
        Label18, Label21, Label22, Label23, List1, Label1, Label25 });
}

} // namespace tavrel
