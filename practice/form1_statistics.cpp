// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics tick (lengths, line number, lamps, speed and rating, next-character hint,
// finger marker) and the seconds tick.
#include "form1.h"

#include "core/linematch.h"
#include "core/textrules.h"
#include "core/vbnumber.h"
#include "corpus/corpus.h"
#include "kit/controllayout.h"
#include "kit/correctnesslamps.h"
#include "kit/picturebox.h"
#include "kit/platform.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbshape.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"
#include "practice/fingertable.h"

namespace tavrel {

void Form1::Timer1_Timer()
{
    jiSR();
    Label7->setCaption(numberText(question().size()));
    Label9->setCaption(numberText(typedLine().size()));
    if (!question().isEmpty())
        showNextCharacter();
    Label30->setCaption(numberText(corpus::displayedLineNumber(currentLine)));
    if (leadingNumber(Label30->caption()) < 0)
        Label30->setCaption(QStringLiteral("0"));
    HLAz();
    HLBz();
    lightLamps();
    rateSpeed();
}

void Form1::Timer2_Timer()
{
    addToCounter(Label24, 1);
}

void Form1::jiSR()
{
    const double typed = leadingNumber(Label29->caption());
    const double seconds = leadingNumber(Label24->caption());
    if (typed > 0 && seconds > 0)
        Label26->setCaption(speedText(typed / seconds * 60));
}

void Form1::lightLamps()
{
    showLineMatch(Shape3, Shape4, Shape5,
        matchLine(question(), typedLine(), questionNoSpacesTimer, typedNoSpacesTimer));
}

void Form1::rateSpeed()
{
    // Strict bounds: exactly 50 and 150 (and 0) keep the rating shown before.
    const double speed = leadingNumber(Label26->caption());
    if (speed > 0 && speed < 50)
        Label32->setCaption(QStringLiteral("太慢"));
    if (speed > 50 && speed < 150)
        Label32->setCaption(QStringLiteral("一般"));
    if (speed > 150)
        Label32->setCaption(QStringLiteral("高速"));
}

void Form1::showNextCharacter()
{
    // The hint follows the length of the typing only, right or wrong.
    Label11->setCaption(question().mid(typedLine().size(), 1));
    const QString hint = Label11->caption();
    if (hint.size() != 1)
        return;
    for (const FingerPosition &finger : fingerTable) {
        if (QStringView(finger.characters).contains(hint.at(0))) {
            placeTwips(Shape2, finger.left, finger.top);
            return;
        }
    }
}

} // namespace tavrel
