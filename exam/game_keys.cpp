// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Judging the answer at Enter and following the typing at every key release.
#include "game.h"

#include "core/linematch.h"
#include "core/textrules.h"
#include "core/vbnumber.h"
#include "corpus/corpus.h"
#include "kit/correctnesslamps.h"
#include "kit/dialogs.h"
#include "kit/keyascii.h"
#include "kit/platform.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbshape.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"

#include <QCheckBox>

namespace tavrel {

void game::Text2_KeyPress(int KeyAscii)
{
    GameVariables &v = vars();
    const QString mode = Label9->caption();
    if (mode == selectiveMode()) {
        if (KeyAscii == keyEnter && Text2->text() == Text1->text())
            selectiveAcceptance();
        // Tested afresh: right after an acceptance the answer usually differs from the
        // next question, which costs the factor once more.
        if (KeyAscii == keyEnter && Text2->text() != Text1->text()) {
            HLA();
            HLB();
            addToScore(-v.scoreFactor);
            selectiveRestart();
            if (v.typedNoSpaces == v.questionNoSpaces && Check3->isChecked())
                selectiveAcceptance();
        }
    } else if (mode == sequentialMode()) {
        if (KeyAscii == keyEnter && Text2->text() == Text1->text())
            sequentialAcceptance();
        // The new question is not lower-cased yet when it is compared here.
        if (KeyAscii == keyEnter && Text2->text() != Text1->text()) {
            HLA();
            HLB();
            addToScore(-v.scoreFactor);
            sequentialRestart();
            if (v.typedNoSpaces == v.questionNoSpaces && Check3->isChecked())
                sequentialAcceptance();
        }
        VRHR();
    }
}

void game::selectiveAcceptance()
{
    GameVariables &v = vars();
    hideInf();
    addToScore(2.0 * v.scoreFactor);
    const double entryLines = leadingNumber(Label13->caption());
    if (entryLines == 1) {
        MsgBox(QStringLiteral("本题仅一行，已完成。可循环练习此题。"));
        Label2->setCaption(QString());
        Text2->setText(QString());
        Text1->show();
        Combo1->setEnabled(false);
        Label4->setCaption(QStringLiteral("20"));
        Timer1->setEnabled(true);
    } else if (entryLines > 1) {
        v.currentLine += 1;
        Text1->setText(corpus::loadCorpusLine(v.currentLine));
        VRHR();
        // The line after an entry's last code line is the next title or the end marker.
        if (corpus::isTitleLine(Text1->text())) {
            MsgBox(QStringLiteral("本题共") + Label13->caption()
                + QStringLiteral("行，已完成。可循环练习此题。"));
            v.currentLine = v.selectedTitleLine + 1;
            Text1->setText(corpus::loadCorpusLine(v.currentLine));
            VRHR();
        }
        Label17->setCaption(numberText(Text1->text().size()));
        Text1->show();
        Combo1->setEnabled(false);
        Label4->setCaption(Label17->caption());
        hideInf();
        Timer1->setEnabled(true);
        focusAnswerBox();
    }
}

void game::selectiveRestart()
{
    hideInf();
    Text1->show();
    Combo1->setEnabled(false);
    Label4->setCaption(Label17->caption());
    Timer1->setEnabled(true);
    Text2->setText(QString());
}

void game::sequentialAcceptance()
{
    GameVariables &v = vars();
    addToScore(2.0 * v.scoreFactor);
    hideInf();
    Text1->show();
    v.currentLine += 1;
    Text1->setText(corpus::loadCorpusLine(v.currentLine));
    if (corpus::isTitleLine(Text1->text())) {
        // As the corpus holds it: not lower-cased, and a lone line feed stays as it is.
        Label6->setCaption(corpus::loadCorpusLine(v.currentLine));
        v.currentLine += 1;
        Text1->setText(corpus::loadCorpusLine(v.currentLine));
    }
    // Line 5150 is never asked: the walk starts again after line 5148, while the box shows it.
    if (v.currentLine == corpus::lastLine) {
        MsgBox(QStringLiteral("已全部进行完毕！"));
        v.currentLine = corpus::firstLine;
        Label6->setCaption(corpus::loadCorpusLine(v.currentLine));
        v.currentLine = corpus::firstLine + 1;
        Text1->setText(corpus::loadCorpusLine(v.currentLine));
    }
    const QString length = numberText(Text1->text().size());
    Label4->setCaption(length);
    Label17->setCaption(length);
    Timer1->setEnabled(true);
}

void game::sequentialRestart()
{
    hideInf();
    Text1->show();
    Text2->setText(QString());
    const QString length = numberText(Text1->text().size());
    Label4->setCaption(length);
    Label17->setCaption(length);
    Timer1->setEnabled(true);
}

void game::Text2_KeyUp(int)
{
    GameVariables &v = vars();
    const QString answer = Text2->text();
    Label2->setCaption(answer);
    if (!answer.isEmpty())
        Label16->setCaption(numberText(answer.size()));
    HLAz();
    HLBz();
    showLineMatch(Shape3, Shape4, Shape5,
        matchLine(Text1->text(), answer, v.questionNoSpacesLamps, v.typedNoSpacesLamps));
}

} // namespace tavrel
