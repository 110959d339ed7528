// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/tavrelform.h"

#include <QString>

class QCheckBox;
class QListWidget;
class QRadioButton;

namespace tavrel {

enum class ButtonState;
class PictureBox;
class VbComboBox;
class VbLabel;
class VbShape;
class VbTextArea;
class VbTextBox;
class VbTimer;

// The main window: typing practice. One corpus line at a time is the question (Label1); the
// user types it into Text1 and presses Enter. Counters and modes live as label captions.
class Form1 : public TavrelForm {
    Q_OBJECT
public:
    explicit Form1(TavrelApp &app);

    // Question, typing and title.
    VbLabel *const Label21; // typed-lines list, behind the question
    VbLabel *const Label1; // question, lower-cased
    VbTextBox *const Text1; // input box
    VbLabel *const Label3; // title of the current entry
    VbLabel *const Label12; // "☆" per question character
    VbLabel *const Label13; // "★" per typed character, over Label12
    QListWidget *const List1; // title list
    VbLabel *const Label22; // hidden: the title in force at the last handled Enter
    VbTextArea *const Text2; // question pop-up
    VbTextArea *const Text3; // title pop-up

    // Mode, counters and statistics.
    VbLabel *const Label15; // practice mode
    VbLabel *const Label6;
    VbLabel *const Label7; // question length
    VbLabel *const Label16;
    VbLabel *const Label17; // score
    VbLabel *const Label4;
    VbLabel *const Label5; // code lines of the selected entry
    VbLabel *const Label14;
    VbLabel *const Label20;
    VbShape *const Shape3; // lamp: no match
    VbShape *const Shape4; // lamp: match without spaces
    VbShape *const Shape5; // lamp: exact match
    VbLabel *const Label31;
    VbLabel *const Label32; // speed rating
    VbLabel *const Label8;
    VbLabel *const Label9; // typed length
    VbLabel *const Label23;
    VbLabel *const Label30; // displayed line number
    VbLabel *const Label28;
    VbLabel *const Label29; // total typed
    VbLabel *const Label19;
    VbLabel *const Label24; // seconds
    VbLabel *const Label25;
    VbLabel *const Label26; // speed, "000.0"
    VbLabel *const Label27;

    // Options.
    VbComboBox *const Combo1; // font size of the question
    QCheckBox *const Check2; // ignore spaces
    QCheckBox *const Check1; // show the chosen title in full
    QRadioButton *const Option1; // simple hint
    QRadioButton *const Option2; // full question

    // Next-character hint and finger guide.
    VbLabel *const Label10;
    VbShape *const Shape1; // frame around the hint
    VbLabel *const Label11; // next character
    VbShape *const Shape2; // finger marker

    // Picture buttons and the hand pointer's holder.
    PictureBox *const Picture1; // "VB.NET"
    PictureBox *const Picture2; // "命名空间与类"
    PictureBox *const Picture6; // "随意"
    PictureBox *const Picture4; // "记忆考场"
    PictureBox *const Picture7; // "快速阅读"
    PictureBox *const Picture5; // "退出"
    PictureBox *const Image1; // hidden; holds the hand pointer

    VbTimer *const Timer1; // statistics, 500 ms
    VbTimer *const Timer2; // seconds, 1000 ms

    // Window-level practice state.
    qint32 currentLine = 0; // line of the question; 0 until a set starts
    QString selectedTitleText;
    qint32 selectedTitleLine = 0;
    qint32 selectedEntryLength = 0;
    qint32 freeStartOffset = 0; // last number entered for free practice (displayed numbering)
    qint16 pointsPerLine = 0; // 1, or 5 with the simple hint
    QString questionNoSpaces;
    QString typedNoSpaces;
    QString questionNoSpacesTimer;
    QString typedNoSpacesTimer;

public slots:
    void Form_Load();
    void Form_Unload();
    void LXBC(); // fills the title list and the exam's entry chooser with every title line

    // Display options and pop-ups.
    void Combo1_Click();
    void Option1_Click();
    void Option2_Click();
    void Label1_MouseMove();
    void Label1_DblClick();
    void Text2_DblClick();
    void Text3_DblClick();

    // Practice sets.
    void Picture1_Click();
    void Picture2_Click();
    void Picture6_Click();
    void List1_DblClick();
    void VRHR(); // lower-cases the question label's A-Z
    void qudiAN(); // fills the question star row: one ☆ per UTF-16 unit of the question
    void quDIANa(); // fills the typing star row: one ★ per UTF-16 unit typed

    // Keystrokes.
    void Text1_KeyPress(int KeyAscii);
    void Text1_KeyUp(int KeyCode);
    void HLA(); // questionNoSpaces := the question without its spaces
    void HLB(); // typedNoSpaces := the typed line without its spaces
    void HLAz(); // questionNoSpacesTimer: the same for the statistics tick
    void HLBz(); // typedNoSpacesTimer: the same for the statistics tick

    // Statistics.
    void Timer1_Timer();
    void Timer2_Timer();
    void jiSR(); // fills the speed: total typed ÷ seconds × 60 characters a minute

    // Navigation.
    void Picture4_Click();
    void Picture7_Click();
    void Picture5_Click();

    // Pressed and normal pictures from the image store.
    void Picture1_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Picture1_MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Picture2_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Picture2_MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Picture4_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Picture4_MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Picture6_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Picture6_MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Picture7_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Picture7_MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

protected:
    void unloadHandler() override { Form_Unload(); }
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createConnections();
    void createAccessibility();
    void describeQuestion();

    QString question() const;
    QString typedLine() const;
    QString title() const;
    bool practiceStarted() const { return currentLine != 0; }
    void setQuestionLine(int line);
    void addToCounter(VbLabel *counter, double amount);
    void refreshPopups();
    void markTyping();

    void startFixedSet(int titleLine);
    void restartCounters();
    void acceptSequential(const QString &typed);
    void acceptSelective(const QString &typed);
    void restartEntry();
    void keyPressSequential(bool enter);
    void keyPressSelective(bool enter);
    void showCompletion();

    void showNextCharacter();
    void lightLamps();
    void rateSpeed();

    void showStorePicture(PictureBox *button, ButtonState state);
};

} // namespace tavrel
