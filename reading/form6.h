// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/tavrelform.h"
#include "core/readingstep.h"

namespace tavrel {

class VbLabel;
class VbTextArea;
class VbTextBox;
class VbTimer;

// The reading sprite: a topmost borderless strip that types the corpus out every 80 ms from
// line 101. Its label buttons pause and continue, restart at line 101 or at the line typed
// into Text3, move the strip up and down, and return to the fast-reading window.
class Form6 : public TavrelForm {
    Q_OBJECT
public:
    explicit Form6(TavrelApp &app);

    VbTextArea *const Text1; // title box
    VbTextArea *const Text2; // content box
    VbTextBox *const Text3; // record pointer; input for Go while paused
    VbLabel *const Label1; // "Go"
    VbLabel *const Label2; // "First"
    VbLabel *const Label6; // "||"
    VbLabel *const Label7; // "|>"
    VbLabel *const Label3; // "End"
    VbLabel *const Label4; // "Up"
    VbLabel *const Label5; // "Down"
    VbTimer *const Timer1; // one character per tick while reading

    ReadingPosition &spritePosition; // kept program-wide in Module1

public slots:
    void Form_Load();
    void Form_Unload();
    void Timer1_Timer();
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();
    void Label6_Click();
    void Label7_Click();
    void Text3_MouseMove();

protected:
    void unloadHandler() override;

private:
    enum class State { Reading, Paused };

    void createControls();
    void createConnections();
    void createAccessibility();
    void enterState(State state);
    void readFrom(int lineNumber);
    void moveTop(int deltaTwips);

    int m_topTwips = 0; // kept here so that moving by 200 twips never drifts by rounding
};

} // namespace tavrel
