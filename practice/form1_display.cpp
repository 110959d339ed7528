// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Display options of the practice window: the question's font size, simple hint or full
// question, and the question and title pop-ups.
#include "form1.h"

#include "kit/picturebox.h"
#include "kit/platform.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbshape.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"

#include <QListWidget>

namespace tavrel {

// Each choice pairs a combo item with a point size, so "中号字体设置" gives Label1 18 points; combo text
// that matches no item leaves the font as it was.
void Form1::Combo1_Click()
{
    struct FontChoice {
        const char16_t *text;
        double points;
    };
    static const FontChoice choices[] = {
        { u"小号字体设置", 9 },
        { u"中号字体设置", 18 },
        { u"大号字体设置", 28 },
    };
    for (const FontChoice &choice : choices) {
        if (Combo1->text() == QStringView(choice.text)) {
            // The label's own font is copied and changed, so its face and style stay and only the
            // size moves.
            QFont font = Label1->font();
            font.setPointSizeF(choice.points);
            Label1->setFont(font);
        }
    }
}

void Form1::Option1_Click()
{
    // Simple-hint mode narrows the question label to 200 twips, and each accepted line then adds 5
    // to the score through pointsPerLine.
    Label1->resize(twipsToPixels(200), Label1->height());
    pointsPerLine = 5;
}

void Form1::Option2_Click()
{
    // Full-question mode widens the label to 6375 twips, and each accepted line adds 1 to the
    // score.
    Label1->resize(twipsToPixels(6375), Label1->height());
    pointsPerLine = 1;
}

void Form1::Label1_MouseMove()
{
    // The tooltip is rebuilt on every move, so it always shows the question now on screen.
    Label1->setToolTip(QStringLiteral("该句为：\r\n") + question());
}

void Form1::Label1_DblClick()
{
    // Text2 takes the label's place with the same geometry and shows the whole question. Focus
    // goes back to Text1 so typing can go on.
    Text2->setText(question());
    Text2->setGeometry(Label1->geometry());
    Text2->show();
    Label1->hide();
    Text1->setFocus();
}

void Form1::Text2_DblClick()
{
    Text2->hide();
    Label1->show();
    Text1->setFocus();
}

// This undoes List1_DblClick's swap when Check1 is set: the title note is hidden and the list
// comes back.
void Form1::Text3_DblClick()
{
    Text3->hide();
    List1->show();
}

} // namespace tavrel
