// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keystroke checking: a typed line is judged at Enter, accepted exactly or without its
// spaces, and the practice moves on (sequential sets) or repeats its entry (selective).
#include "form1.h"

#include "core/textrules.h"
#include "core/typingmarks.h"
#include "core/vbnumber.h"
#include "corpus/corpus.h"
#include "kit/dialogs.h"
#include "kit/keyascii.h"
#include "kit/picturebox.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbshape.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"
#include "practice/practicemode.h"

#include <QCheckBox>

namespace tavrel {

namespace {

constexpr double completionScore = 5149; // one point per line over the whole corpus walk

} // namespace

void Form1::HLA()
{
    questionNoSpaces = withoutSpaces(question());
}
void Form1::HLB()
{
    typedNoSpaces = withoutSpaces(typedLine());
}
void Form1::HLAz()
{
    questionNoSpacesTimer = withoutSpaces(question());
}
void Form1::HLBz()
{
    typedNoSpacesTimer = withoutSpaces(typedLine());
}

void Form1::Text1_KeyUp(int)
{
    quDIANa();
}

void Form1::Text1_KeyPress(int KeyAscii)
{
    const bool enter = KeyAscii == keyEnter;
    if (Label15->caption() == practicemode::selective)
        keyPressSelective(enter);
    else
        keyPressSequential(enter);
    refreshPopups();
    markTyping();
}

// Drawing only: the placeholder says where to begin until a practice starts, and from then on
// the characters that Enter would find wrong are marked as they are typed.
void Form1::markTyping()
{
    if (!practiceStarted())
        return;
    Text1->setPlaceholderText(QString());
    Text1->setWrongSpans(wrongSpans(question(), typedLine(), Check2->isChecked()));
}

void Form1::keyPressSequential(bool enter)
{
    // Before any set has started the question is empty: nothing is accepted then.
    if (enter && typedLine() == question() && practiceStarted())
        acceptSequential(typedLine());
    if (enter && typedLine() != question()) {
        HLA();
        HLB();
        const QString typed = typedLine();
        Text1->clear();
        Text1->setFocus();
        if (leadingNumber(Label17->caption()) == completionScore
            && Label13->caption() == typedLine()) {
            Text1->setFocus();
            showCompletion();
        }
        if (Label22->caption() != title()) {
            Label22->setCaption(title());
            Label21->setCaption(QString());
            Text1->setFocus();
        }
        if (typedNoSpaces == questionNoSpaces && Check2->isChecked() && practiceStarted())
            acceptSequential(typed);
        else if (!typed.isEmpty())
            Text1->flashRejected(); // the line was thrown away: show it was not taken
    }
}

void Form1::keyPressSelective(bool enter)
{
    if (enter && typedLine() == question() && practiceStarted())
        acceptSelective(typedLine());
    if (enter && typedLine() != question()) {
        HLA();
        HLB();
        const QString typed = typedLine();
        if (!Check2->isChecked()) {
            Text1->clear();
            Text1->setFocus();
        }
        if (typedNoSpaces == questionNoSpaces && Check2->isChecked() && practiceStarted())
            acceptSelective(typed);
        else if (!Check2->isChecked() && !typed.isEmpty())
            Text1->flashRejected(); // with Check2 the text stays, its marks show what is wrong
    }
    if (Label13->caption() == typedLine() && enter && currentLine == corpus::lastLine) {
        addToCounter(Label29, typedLine().size());
        Label17->setCaption(QStringLiteral("GOOD"));
        Text1->setFocus();
        showCompletion();
    }
    if (Label22->caption() != title()) {
        Label22->setCaption(title());
        Label21->setCaption(QString());
        Text1->setFocus();
    }
    if (title() != selectedTitleText)
        restartEntry();
}

void Form1::acceptSequential(const QString &typed)
{
    Label21->setCaption(Label21->caption() + QStringLiteral("\r\n") + typed);
    addToCounter(Label29, typed.size());
    Text1->clear();
    Text1->setFocus();
    currentLine += 1;
    if (currentLine > corpus::lastLine)
        currentLine = corpus::firstLine;
    addToCounter(Label17, pointsPerLine);
    setQuestionLine(currentLine);
    VRHR();
    if (corpus::isTitleLine(question())) {
        Label3->setCaption(question());
        currentLine += 1; // a title is always followed by a code line
        setQuestionLine(currentLine);
        VRHR();
    }
    qudiAN();
    Text2->setText(question());
    Text1->setFocus();
}

void Form1::acceptSelective(const QString &typed)
{
    Label21->setCaption(Label21->caption() + QStringLiteral("\r\n") + typed);
    addToCounter(Label29, typed.size());
    addToCounter(Label17, pointsPerLine);
    Text1->clear();
    currentLine += 1; // at most 5151, the end marker
    setQuestionLine(currentLine);
    VRHR();
    if (currentLine > corpus::lastLine)
        restartEntry();
    if (corpus::isTitleLine(question())) {
        Label3->setCaption(question());
        currentLine += 1;
        setQuestionLine(currentLine);
        VRHR();
    }
    qudiAN();
    Text2->setText(question());
    Text1->setFocus();
    if (title() != selectedTitleText)
        restartEntry();
}

void Form1::restartEntry()
{
    Label3->setCaption(corpus::loadCorpusLine(selectedTitleLine));
    selectedTitleText = title();
    currentLine = selectedTitleLine + 1;
    setQuestionLine(currentLine);
    VRHR();
    qudiAN();
    Text2->setText(question());
    Text1->setFocus();
}

void Form1::showCompletion()
{
    MsgBox(QStringLiteral("练习完毕！"));
}

} // namespace tavrel
