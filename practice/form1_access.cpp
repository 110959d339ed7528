// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice window to the keyboard and to screen readers: names of its inputs, its counters
// read with their captions, the lamps and star rows in words, Enter in the title list, and the
// Tab order.
#include "form1.h"

#include "kit/accessibility.h"
#include "kit/correctnesslamps.h"
#include "kit/keyboard.h"
#include "kit/picturebox.h"
#include "kit/platform.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>

namespace tavrel {

void Form1::createAccessibility()
{
    Text1->setAccessibleName(QStringLiteral("键入题目"));
    Text2->setAccessibleName(QStringLiteral("题目"));
    Text3->setAccessibleName(QStringLiteral("标题"));
    List1->setAccessibleName(QStringLiteral("标题列表"));
    Combo1->setAccessibleName(QStringLiteral("字体大小选择"));

    speak(Label12,
        { [this] { return QStringLiteral("题目共 %1 字").arg(Label12->caption().size()); },
            nullptr });
    speak(Label13,
        { [this] {
             return QStringLiteral("已键入 %1／共 %2")
                 .arg(Label13->caption().size())
                 .arg(Label12->caption().size());
         },
            nullptr });
    nameAfterCaptions(Label7, { Label6 });
    nameAfterCaptions(Label17, { Label16 });
    nameAfterCaptions(Label5, { Label4 }, { Label14 });
    nameAfterCaptions(Label32, { Label31 });
    nameAfterCaptions(Label11, { Label10 });
    nameAfterCaptions(Label9, { Label8 });
    nameAfterCaptions(Label30, { Label23 });
    nameAfterCaptions(Label29, { Label28 });
    nameAfterCaptions(Label24, { Label19 });
    nameAfterCaptions(Label26, { Label25 }, { Label27 });
    describeLamps(Label20,
        { { Shape3, u"不正确" }, { Shape4, u"忽略空格后正确" }, { Shape5, u"完全正确" } },
        litLampColor());

    runOnEnter(List1, [this] { List1_DblClick(); });

    // The practice first (input, the set starts, the title list), then the display options,
    // then the buttons that leave the window.
    setTabChain({ Text1, Text2, Picture1, Picture2, Picture6, List1, Text3, Combo1, Check2, Check1,
        Option1, Option2, Picture4, Picture7, Picture5 });
}

// The input box describes the question it asks for.
void Form1::describeQuestion()
{
    Text1->setAccessibleDescription(question());
}

} // namespace tavrel
