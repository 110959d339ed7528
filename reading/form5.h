// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/tavrelform.h"
#include "core/readingstep.h"

#include <Qt>

class QCheckBox;
class QListWidget;
class QRadioButton;

namespace tavrel {

enum class ButtonState;
class PictureBox;
class VbComboBox;
class VbLabel;
class VbTextArea;
class VbTextBox;
class VbTimer;

// Fast reading and code search. Automatic reading types the corpus out one character per tick
// from the start line in Text4, titles into Text1 and code into Text2, and wraps after line
// 5150; the list jumps to an entry; the two search buttons fill Text2 with what they find.
class Form5 : public TavrelForm {
    Q_OBJECT
public:
    explicit Form5(TavrelApp &app);

    VbTextArea *const Text1; // title box
    VbTextArea *const Text2; // content box
    VbLabel *const Label1;
    QListWidget *const List1; // every title line
    VbLabel *const Label3;
    VbTextBox *const Text4; // start line
    QCheckBox *const Check1; // "自动阅读"
    QRadioButton *const Option1; // slow
    QRadioButton *const Option2; // medium
    QRadioButton *const Option3; // fast
    VbComboBox *const Combo1; // font size
    PictureBox *const Picture1; // "退出"
    VbLabel *const Label2;
    VbTextBox *const Text3; // search text
    VbLabel *const Label4;
    PictureBox *const Picture2; // "按记录搜索"
    PictureBox *const Picture3; // "按标题搜索"
    PictureBox *const Picture4; // "阅读精灵"
    VbLabel *const Label5;
    VbTimer *const Timer1; // one character per tick while reading

    // Window-level variables; they live in the program and outlive the window.
    ReadingPosition &readingPosition;
    int &readingInterval; // ms used by the next switch-on: 1000, 100 or 1

public slots:
    void Form_Load();
    void Form_Unload();

    void Check1_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Combo1_Click();
    void List1_Click();
    void Timer1_Timer();

    void Picture1_Click();
    void Picture2_Click();
    void Picture3_Click();
    void Picture4_Click();

    void Picture2_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Picture2_MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Picture3_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Picture3_MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Picture4_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Picture4_MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

protected:
    void unloadHandler() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class SearchMode { ByRecord, ByTitle };

    void createControls();
    void createConnections();
    void createAccessibility();
    void search(SearchMode mode);
    // Writes "101" into Text4 when its line lies outside 101..5150; gives the line it then holds.
    int resetStartLineIfOutOfRange();
    void showStorePicture(PictureBox *button, ButtonState state);

    bool m_listSelectionChanged = false; // by the mouse press being handled
};

} // namespace tavrel
