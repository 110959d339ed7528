// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting a round, the speeds, the countdown and the question's text helpers.
#include "game.h"

#include "app/tavrelapp.h"
#include "core/textrules.h"
#include "core/vbnumber.h"
#include "corpus/corpus.h"
#include "exam/inf.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbshape.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"

#include <QCheckBox>

namespace tavrel {

void game::Combo1_Click()
{
    GameVariables &v = vars();
    Label10->setCaption(QStringLiteral("0"));
    Text2->setText(QString());
    const QString chosen = Combo1->text();
    Label6->setCaption(chosen);
    if (!chosen.isEmpty()) {
        Label9->setCaption(selectiveMode());
        v.selectedTitleLine = corpus::titleLookup(chosen);
        v.selectedEntryLength = corpus::entryLength(v.selectedTitleLine);
        v.currentLine = v.selectedTitleLine + 1;
        Label13->setCaption(numberText(v.selectedEntryLength));
        Text1->setText(corpus::loadCorpusLine(v.currentLine));
        VRHR();
        Label17->setCaption(numberText(Text1->text().size()));
        Combo1->setEnabled(false);
        Label4->setCaption(Label17->caption());
        // A new question is always shown, also when the box was hidden by "开始".
        Text1->show();
        Timer1->setEnabled(true);
    }
    // These run even when the choice is empty, so the space-free copies and the Label28 count
    // always match the boxes. For example, "a b c" gives 3.
    HLA();
    HLB();
    Label28->setCaption(numberText(v.questionNoSpaces.size()));
}

// Starts a sequential walk from corpus::firstLine. That line's text becomes the title in Label6,
// and the line after it becomes the question. The countdown and timer are set as in Combo1_Click,
// but here the recall window is hidden and the answer box gets the focus.
void game::Label19_Click()
{
    GameVariables &v = vars();
    Label10->setCaption(QStringLiteral("0"));
    Label9->setCaption(sequentialMode());
    hideInf();
    v.currentLine = corpus::firstLine;
    Label6->setCaption(corpus::loadCorpusLine(v.currentLine));
    v.currentLine = corpus::firstLine + 1;
    Text1->setText(corpus::loadCorpusLine(v.currentLine));
    Label17->setCaption(numberText(Text1->text().size()));
    Label4->setCaption(Label17->caption());
    Text2->setText(QString());
    focusAnswerBox();
    Combo1->setEnabled(false);
    Label4->setCaption(Label17->caption());
    // A new question is always shown, also when the walk is started during the recall phase.
    Text1->show();
    Timer1->setEnabled(true);
    VRHR();
}

// Check1 and Check2 exclude each other: checking one unchecks the other. Unchecking either one
// returns to factor 2 and a 1000 ms tick. At 600 ms, a 54-character countdown lasts about 32.4 s.
void game::Check1_Click()
{
    if (Check1->isChecked()) {
        Check2->setChecked(false);
        vars().scoreFactor = 4;
        Timer1->setIntervalMs(1); // as fast as ticks come
    }
    if (!Check1->isChecked()) {
        vars().scoreFactor = 2;
        Timer1->setIntervalMs(1000);
    }
}

void game::Check2_Click()
{
    if (Check2->isChecked()) {
        Check1->setChecked(false);
        vars().scoreFactor = 3;
        Timer1->setIntervalMs(600);
    }
    if (!Check2->isChecked()) {
        vars().scoreFactor = 2;
        Timer1->setIntervalMs(1000);
    }
}

// Each tick takes one off the number at the head of Label4's caption. When it reaches exactly 0,
// the question is hidden and the recall phase begins.
void game::Timer1_Timer()
{
    const double left = leadingNumber(Label4->caption()) - 1;
    Label4->setCaption(numberText(left));
    if (left != 0)
        return; // a countdown started at 0 runs on below it
    Timer1->setEnabled(false);
    Text1->hide();
    showInf();
    // A Label6 that is not a title line leaves the recall window's text as it was.
    if (corpus::isTitleLine(Label6->caption()))
        app().infWindow()->Text1->setText(Label6->caption());
    focusAnswerBox();
    Text2->setText(QString());
}

// Ends the reading time early, with the same steps the timer takes at 0. The difference is that
// Label6 is copied whether or not it is a title line. Nothing happens while no question is loaded.
void game::Label7_Click()
{
    if (Text1->text().isEmpty())
        return;
    Timer1->setEnabled(false);
    Label4->setCaption(QStringLiteral("0"));
    Text1->hide();
    showInf();
    app().infWindow()->Text1->setText(Label6->caption());
    focusAnswerBox();
    Text2->setText(QString());
}

// Returns to reading and lets a new entry be chosen. The countdown keeps its value and the timer
// stays off until a new round starts.
void game::Label11_Click()
{
    Timer1->setEnabled(false);
    Text1->show();
    Combo1->setEnabled(true);
    hideInf();
}

// Only ASCII letters are lowered, as lowerAscii does, and an empty question is left alone.
void game::VRHR()
{
    const QString question = Text1->text();
    if (question.isEmpty())
        return;
    const QString lowered = lowerAscii(question);
    if (lowered != question) // rewriting an unchanged text would only cost time at every key
        Text1->setText(lowered);
}

// Each of these four stores withoutSpaces of the question (Text1) or the answer (Text2) in its own
// field of the shared variables.
void game::HLA()
{
    vars().questionNoSpaces = withoutSpaces(Text1->text());
}
void game::HLB()
{
    vars().typedNoSpaces = withoutSpaces(Text2->text());
}
void game::HLAz()
{
    vars().questionNoSpacesLamps = withoutSpaces(Text1->text());
}
void game::HLBz()
{
    vars().typedNoSpacesLamps = withoutSpaces(Text2->text());
}

} // namespace tavrel
