// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/tavrelform.h"
#include "exam/gamevariables.h"

class QCheckBox;
class QListWidget;

namespace tavrel {

class VbComboBox;
class VbLabel;
class VbShape;
class VbTextArea;
class VbTextBox;
class VbTimer;

// The code memory exam. A round shows a corpus line for a countdown as long as the line, then
// hides it and shows the entry's title in the pop-up `inf`; the user types the line from memory
// into Text2. Selective memory repeats one chosen entry, sequential memory walks the corpus.
// The exam mode, score, counters and countdown live in label captions.
class game : public TavrelForm {
    Q_OBJECT
public:
    explicit game(TavrelApp &app);

    VbLabel *const Label9; // exam mode: "选择式记忆" or "顺序式记忆"
    VbLabel *const Label8;
    VbLabel *const Label10; // score
    VbLabel *const Label18; // "得分清零"
    VbLabel *const Label21; // "显示记录"
    VbLabel *const Label22; // "清除记录"
    VbLabel *const Label23; // "关闭记录"
    QListWidget *const List1; // record list
    VbLabel *const Label20;
    VbLabel *const Label6; // title display
    VbTextArea *const Text1; // question box
    VbComboBox *const Combo1; // entry chooser
    VbLabel *const Label1; // "返回"
    VbLabel *const Label12;
    VbLabel *const Label13; // code lines of the chosen entry
    VbLabel *const Label14;
    VbLabel *const Label17; // question length
    VbLabel *const Label29;
    VbLabel *const Label28; // first question's length without spaces
    VbLabel *const Label15;
    VbLabel *const Label16; // answer length
    VbLabel *const Label3;
    VbLabel *const Label4; // countdown
    VbLabel *const Label5;
    QCheckBox *const Check1; // "快速"
    QCheckBox *const Check2; // "中速"
    QCheckBox *const Check3; // "键入时可忽略空格"
    VbLabel *const Label2; // typed mirror
    VbTextBox *const Text2; // answer box
    VbLabel *const Label30;
    VbShape *const Shape3; // lamp: wrong
    VbShape *const Shape4; // lamp: right apart from spaces
    VbShape *const Shape5; // lamp: exactly right
    VbShape *const Shape1;
    VbLabel *const Label24; // "保存成绩"
    VbLabel *const Label19; // "按顺序出题"
    VbLabel *const Label11; // "停止"
    VbLabel *const Label7; // "开始"
    VbLabel *const Label25; // "退出"
    VbTimer *const Timer1; // countdown

public slots:
    void Form_Load();
    void Form_Unload();
    void Label1_Click();
    void Label25_Click();

    void Combo1_Click();
    void Label19_Click();
    void Check1_Click();
    void Check2_Click();
    void Timer1_Timer();
    void Label7_Click();
    void Label11_Click();

    void Text2_KeyPress(int KeyAscii);
    void Text2_KeyUp(int KeyCode);

    void Label18_Click();
    void Label21_Click();
    void Label22_Click();
    void Label23_Click();
    void Label24_Click();

    void VRHR(); // lower-cases the question box's A-Z
    void HLA(); // questionNoSpaces := the question without its spaces, for Enter
    void HLB(); // typedNoSpaces := the answer without its spaces, for Enter
    void HLAz(); // questionNoSpacesLamps: the same for the lamps at each key release
    void HLBz(); // typedNoSpacesLamps: the same for the lamps at each key release

protected:
    void unloadHandler() override;
    void showEvent(QShowEvent *event) override;

private:
    // The exam mode texts of Label9; the key handler branches on them by exact comparison.
    static QString selectiveMode() { return QStringLiteral("选择式记忆"); }
    static QString sequentialMode() { return QStringLiteral("顺序式记忆"); }

    void createControls();
    void createConnections();
    void createAccessibility();

    GameVariables &vars() const;
    void hideInf();
    void showInf();
    void focusAnswerBox();
    void addToScore(double amount);

    // The steps an Enter in Text2 is made of.
    void selectiveAcceptance();
    void selectiveRestart();
    void sequentialAcceptance();
    void sequentialRestart();
};

} // namespace tavrel
