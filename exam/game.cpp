// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

#include "app/tavrelapp.h"
#include "exam/inf.h"
#include "kit/controllayout.h"
#include "kit/designtable.h"
#include "kit/platform.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vblistbox.h"
#include "kit/vbshape.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"

#include <QCheckBox>
#include <QListWidget>

namespace tavrel {

namespace {

// Every label of the window with its design values and, for the buttons, their handlers; those
// without a size in the design are as wide as the gap to their neighbour.
const LabelRow<game> labelRows[] = {
    { TAVREL_MEMBER(game, Label9), 1200, 960, 900, 180, u"选择式记忆", nullptr, nullptr },
    { TAVREL_MEMBER(game, Label8), 2400, 940, 495, 180, u"得分", nullptr, nullptr },
    { TAVREL_MEMBER(game, Label10), 3000, 940, 855, 180, u"0", nullptr, nullptr },
    { TAVREL_MEMBER(game, Label18), 3960, 940, 720, 180, u"得分清零", nullptr,
        &game::Label18_Click },
    { TAVREL_MEMBER(game, Label21), 4680, 940, 960, 180, u"显示记录", u"追加记录并显示",
        &game::Label21_Click },
    { TAVREL_MEMBER(game, Label22), 5640, 940, 1080, 180, u"清除记录", nullptr,
        &game::Label22_Click },
    { TAVREL_MEMBER(game, Label23), 6720, 940, 1080, 180, u"关闭记录", nullptr,
        &game::Label23_Click },
    { TAVREL_MEMBER(game, Label20), 8160, 940, 2340, 180, u"", nullptr, nullptr },
    { TAVREL_MEMBER(game, Label6), 1680, 1920, 9135, 1335, u"内容", nullptr, nullptr },
    { TAVREL_MEMBER(game, Label1), 10320, 5955, 375, 180, u"返回", nullptr, &game::Label1_Click },
    { TAVREL_MEMBER(game, Label12), 1560, 6200, 405, 180, u"行数", nullptr, nullptr },
    { TAVREL_MEMBER(game, Label13), 1967, 6200, 495, 180, u"0", nullptr, nullptr },
    { TAVREL_MEMBER(game, Label14), 2464, 6200, 390, 180, u"长度", nullptr, nullptr },
    { TAVREL_MEMBER(game, Label17), 2856, 6200, 480, 180, u"0", u"问题的实际字节长度", nullptr },
    { TAVREL_MEMBER(game, Label29), 3338, 6195, 390, 180, u"长度", nullptr, nullptr },
    { TAVREL_MEMBER(game, Label28), 3730, 6195, 480, 180, u"0", u"问题在忽略空格后的字节长度",
        nullptr },
    { TAVREL_MEMBER(game, Label15), 4212, 6195, 930, 180, u"已键入长度", nullptr, nullptr },
    { TAVREL_MEMBER(game, Label16), 5144, 6195, 600, 180, u"0", u"目前在输入时测得的输入字符串长度",
        nullptr },
    { TAVREL_MEMBER(game, Label3), 5746, 6195, 885, 180, u"倒计时：", nullptr, nullptr },
    { TAVREL_MEMBER(game, Label4), 6633, 6195, 525, 180, u"20", nullptr, nullptr },
    { TAVREL_MEMBER(game, Label5), 7160, 6195, 255, 180, u"秒", nullptr, nullptr },
    { TAVREL_MEMBER(game, Label2), 840, 6400, 10335, 495, u"键入内容", nullptr, nullptr },
    { TAVREL_MEMBER(game, Label30), 480, 8040, 585, 180, u"正确度", nullptr, nullptr },
    { TAVREL_MEMBER(game, Label24), 7560, 8040, 720, 180, u"保存成绩", u"保存成绩",
        &game::Label24_Click },
    { TAVREL_MEMBER(game, Label19), 8587, 8040, 900, 180, u"按顺序出题", u"顺序式记忆",
        &game::Label19_Click },
    { TAVREL_MEMBER(game, Label11), 9794, 8040, 375, 180, u"停止", nullptr, &game::Label11_Click },
    { TAVREL_MEMBER(game, Label7), 10476, 8040, 375, 180, u"开始", nullptr, &game::Label7_Click },
    { TAVREL_MEMBER(game, Label25), 11160, 8040, 360, 180, u"退出", nullptr, &game::Label25_Click },
};

// A check box's design row; the pointer to member lets one static table fill in the boxes of any
// game instance in createControls.
struct CheckDesign {
    QCheckBox *const game::*box;
    const char *name;
    int left, top, width, height;
    const char16_t *caption;
};

const CheckDesign checkDesigns[] = {
    { TAVREL_MEMBER(game, Check1), 7567, 6200, 680, 200, u"快速" },
    { TAVREL_MEMBER(game, Check2), 8279, 6200, 680, 200, u"中速" },
    { TAVREL_MEMBER(game, Check3), 9000, 6200, 1815, 200, u"键入时可忽略空格" },
};

// The three lamps differ only in their left edge; top, size and colours are shared and set in
// createControls.
struct LampDesign {
    VbShape *const game::*lamp;
    const char *name;
    int left;
};

const LampDesign lampDesigns[] = {
    { TAVREL_MEMBER(game, Shape3), 1080 },
    { TAVREL_MEMBER(game, Shape4), 1440 },
    { TAVREL_MEMBER(game, Shape5), 1800 },
};

// Colours used by more than one control, each turned into a QColor by vbColor.
constexpr quint32 windowBack = 0x00F2F7F9;
constexpr quint32 recordBack = 0x00E3ECF4;
constexpr quint32 green = 0x00008000;
constexpr quint32 darkBlue = 0x00800000;

} // namespace

// The members are built in their declaration order, which this list follows; in Qt a later sibling
// is drawn over an earlier one, which is why Shape1 is lowered in createControls.
game::game(TavrelApp &app)
    : TavrelForm(
        app, QStringLiteral("game"), QStringLiteral("记忆考场"), 11880, 8655, Border::FixedSingle)
    , Label9(new VbLabel(this))
    , Label8(new VbLabel(this))
    , Label10(new VbLabel(this))
    , Label18(new VbLabel(this))
    , Label21(new VbLabel(this))
    , Label22(new VbLabel(this))
    , Label23(new VbLabel(this))
    , List1(new VbListBox(this))
    , Label20(new VbLabel(this))
    , Label6(new VbLabel(this))
    , Text1(new VbTextArea(this))
    , Combo1(new VbComboBox(this))
    , Label1(new VbLabel(this))
    , Label12(new VbLabel(this))
    , Label13(new VbLabel(this))
    , Label14(new VbLabel(this))
    , Label17(new VbLabel(this))
    , Label29(new VbLabel(this))
    , Label28(new VbLabel(this))
    , Label15(new VbLabel(this))
    , Label16(new VbLabel(this))
    , Label3(new VbLabel(this))
    , Label4(new VbLabel(this))
    , Label5(new VbLabel(this))
    , Check1(new QCheckBox(this))
    , Check2(new QCheckBox(this))
    , Check3(new QCheckBox(this))
    , Label2(new VbLabel(this))
    , Text2(new VbTextBox(this))
    , Label30(new VbLabel(this))
    , Shape3(new VbShape(VbShape::Kind::Circle, this))
    , Shape4(new VbShape(VbShape::Kind::Circle, this))
    , Shape5(new VbShape(VbShape::Kind::Circle, this))
    , Shape1(new VbShape(VbShape::Kind::Rectangle, this))
    , Label24(new VbLabel(this))
    , Label19(new VbLabel(this))
    , Label11(new VbLabel(this))
    , Label7(new VbLabel(this))
    , Label25(new VbLabel(this))
    , Timer1(new VbTimer(this))
{
    setFont(songFont(9));
    setForeBack(this, QColor(), vbColor(windowBack));
    setBackgroundArtwork(QStringLiteral("background_game"), QSize(800, 600));
    // Controls must exist before createConnections wires their signals and before
    // createAccessibility names them and chains their Tab order.
    createControls();
    createConnections();
    createAccessibility();
}

void game::createControls()
{
    placeLabels(*this, labelRows);
    Label6->setFont(songFont(10.5, true));
    Label6->setColors(vbColor(0x00FEF4ED), vbColor(0x00808080));
    // Label6 shows whole titles and Label2 mirrors the typed answer, so both wrap instead of
    // cutting their text off.
    Label6->setWordWrap(true);
    Label2->setColors(vbColor(darkBlue), vbColor(0x00FFFFFF));
    Label2->setWordWrap(true);

    TAVREL_NAME(List1);
    placeTwips(List1, 4680, 1125, 3135, 750);
    setForeBack(List1, vbColor(green), vbColor(recordBack));
    List1->hide();

    TAVREL_NAME(Text1);
    placeTwips(Text1, 1560, 3240, 9255, 2655);
    Text1->setFont(songFont(12, true));
    setForeBack(Text1, vbColor(darkBlue), vbColor(windowBack));

    TAVREL_NAME(Combo1);
    placeTwips(Combo1, 1560, 5880, 9255, 300);
    setForeBack(Combo1, vbColor(green), vbColor(windowBack));
    setPlaceholder(Combo1->lineEdit(), QStringLiteral("选择一项开始记忆"));

    for (const CheckDesign &design : checkDesigns) {
        QCheckBox *box = this->*design.box;
        box->setObjectName(QLatin1String(design.name));
        box->setText(designText(design.caption));
        box->setFocusPolicy(Qt::TabFocus); // a click leaves the keyboard in the answer box
        placeTwips(box, design.left, design.top, design.width, design.height);
    }

    TAVREL_NAME(Text2);
    placeTwips(Text2, 840, 6860, 10335, 360);
    Text2->setFont(songFont(12));
    setForeBack(Text2, vbColor(green), vbColor(windowBack));
    Text2->setText(QStringLiteral("请键入"));

    // Each lamp starts filled white with a green border; showLineMatch recolours them at every key
    // release in Text2.
    for (const LampDesign &design : lampDesigns) {
        VbShape *lamp = this->*design.lamp;
        lamp->setObjectName(QLatin1String(design.name));
        placeTwips(lamp, design.left, 8040, 375, 180);
        lamp->setBorderColor(vbColor(0x0000FF00));
        lamp->setFillColor(vbColor(0x00FFFFFF));
        lamp->setFilled(true);
    }

    TAVREL_NAME(Shape1);
    placeTwips(Shape1, 7320, 7920, 4335, 375);
    Shape1->setBorderColor(vbColor(0x00FFCC98));
    Shape1->lower(); // a frame behind the five buttons

    // Only named here; Form_Load sets its one-second interval and keeps it off until a round
    // starts.
    TAVREL_NAME(Timer1);
}

void game::createConnections()
{
    connectLabelClicks(*this, labelRows);
    // Check3 has no handler: the Enter handling reads its state directly when it compares the
    // texts without spaces.
    connect(Combo1, &VbComboBox::click, this, &game::Combo1_Click);
    // toggled, not clicked: a change made by code runs the handler too.
    connect(Check1, &QCheckBox::toggled, this, &game::Check1_Click);
    connect(Check2, &QCheckBox::toggled, this, &game::Check2_Click);
    connect(Timer1, &VbTimer::timeout, this, &game::Timer1_Timer);
    connect(Text2, &VbTextBox::keyPress, this, &game::Text2_KeyPress);
    connect(Text2, &VbTextBox::keyUp, this, &game::Text2_KeyUp);
}

void game::Form_Load()
{
    const QCursor hand = app().handPointer();
    for (QWidget *clickable : std::initializer_list<QWidget *> { Label18, Label19, Label11, Label7,
             Label1, Label21, Label22, Label23, Label24, Check1 })
        clickable->setCursor(hand);
    // One tick a second, so the countdown in Label4 counts seconds; the acceptance and restart
    // steps switch it on.
    Timer1->setIntervalMs(1000);
    Timer1->setEnabled(false);
    // Scoring works in steps of this factor: an accepted answer adds 2 * factor, 4 here, and a
    // wrong Enter takes off factor, 2 here.
    vars().scoreFactor = 2;
}

void game::showEvent(QShowEvent *event)
{
    TavrelForm::showEvent(event);
    Text2->setFocus(); // the user types into the answer box, never into the question box
}

void game::unloadHandler()
{
    // Form_Unload closes the pop-up and shows the main window before the timer is stopped, so no
    // tick reaches the closing window.
    Form_Unload();
    // The window and its timer are gone from here on, even before the deferred delete.
    Timer1->setEnabled(false);
}

void game::Form_Unload()
{
    TavrelApp &program = app();
    program.closeWindow(program.existingInf());
    program.showMainWindowReadyToType();
}

void game::Label1_Click()
{
    TavrelApp &program = app();
    program.closeWindow(this); // its Form_Unload closes inf and shows the main window
    // Closes the pop-up once more in case it is still open once the window's own unload has run.
    program.closeWindow(program.existingInf());
}

void game::Label25_Click()
{
    TavrelApp &program = app();
    // Closes the same two windows as Label1_Click, and also brings up the main window itself
    // afterwards.
    program.closeWindow(this);
    program.closeWindow(program.existingInf());
    program.showMainWindowReadyToType();
}

GameVariables &game::vars() const
{
    // The exam's state lives in the application object rather than in this window, and every
    // handler reaches it through this call.
    return app().gameVariables();
}

void game::hideInf()
{
    // Hiding a pop-up that does not exist does not create it.
    if (inf *popup = app().existingInf())
        popup->hide();
}

void game::showInf()
{
    // Goes through infWindow() rather than existingInf(), so unlike hideInf it does not require
    // that the pop-up was already there.
    app().infWindow()->show();
}

void game::focusAnswerBox()
{
    // Typing goes on in this window. Activating it only when it is not active already: under
    // some managers (i3) activation raises it over the pop-up.
    if (isVisible() && !isActiveWindow())
        activateWindow();
    // The answer box gets the focus even when the window was already active and needed no
    // activation.
    Text2->setFocus();
}

} // namespace tavrel
