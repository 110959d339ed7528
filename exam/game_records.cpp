// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The score and the record list: the score is decimal text in Label10, computed in double
// precision; a record line is the exam mode, "得分：" and the score.
#include "game.h"

#include "core/vbnumber.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbshape.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"

#include <QListWidget>

namespace tavrel {

void game::addToScore(double amount)
{
    Label10->setCaption(numberText(leadingNumber(Label10->caption()) + amount));
}

void game::Label18_Click()
{
    Label10->setCaption(QStringLiteral("0"));
}

void game::Label24_Click()
{
    List1->addItem(Label9->caption() + QStringLiteral("得分：") + Label10->caption());
}

void game::Label21_Click()
{
    Label22->show();
    Label23->show();
    List1->show();
}

void game::Label22_Click()
{
    List1->clear();
}

void game::Label23_Click()
{
    List1->hide();
    Label22->show();
    Label23->show();
}

} // namespace tavrel
