// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice window: its controls, start-up and title lists. The display options are in
// form1_display.cpp, the buttons that leave the window in form1_buttons.cpp, and the practice
// itself in form1_sets.cpp, form1_typing.cpp and form1_statistics.cpp.
#include "form1.h"

#include "app/form2.h"
#include "app/tavrelapp.h"
#include "corpus/corpus.h"
#include "kit/artwork.h"
#include "kit/controllayout.h"
#include "kit/designtable.h"
#include "kit/picturebox.h"
#include "kit/platform.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vblistbox.h"
#include "kit/vbshape.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"

#include <QCheckBox>
#include <QMouseEvent>

namespace tavrel {

namespace {

// Compared against each design's fill in createControls; a shape whose fill equals it skips both
// setFillColor and setFilled.
constexpr quint32 noColor = 0xFFFFFFFFu; // keeps the control's own colour

// Sizes that the design leaves open are chosen to fit the caption next to its neighbour.
const LabelRow<Form1> labelRows[] = {
    { TAVREL_MEMBER(Form1, Label21), 3000, 1680, 6375, 2655, u"键入内容列表", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label1), 3000, 1680, 6375, 2535, u"", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label3), 3000, 4860, 6375, 320, u"", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label12), 2880, 5880, 6600, 660, u"", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label13), 2880, 5880, 6600, 780, u"", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label22), 3960, 240, 2895, 255, u"Label22", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label15), 10080, 765, 555, 180, u"VB.NET", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label6), 10200, 1410, 960, 240, u"问题长度", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label7), 11160, 1410, 750, 240, u"0", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label16), 10200, 1680, 960, 240, u"共得分：", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label17), 11160, 1680, 750, 240, u"0", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label4), 10200, 1920, 600, 240, u"此题共", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label5), 10800, 1920, 600, 240, u"0", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label14), 11400, 1920, 510, 240, u"行", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label20), 10200, 2160, 600, 240, u"正确度", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label31), 10200, 2400, 960, 240, u"速度评价：", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label32), 11160, 2400, 750, 240, u"无", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label10), 10400, 4800, 1200, 255, u"下一字符提示", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label11), 10680, 5130, 450, 840, u"", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label8), 10200, 6600, 960, 240, u"已键入长度", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label9), 11160, 6600, 750, 240, u"0", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label23), 10200, 6840, 720, 240, u"键入行号", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label30), 10920, 6840, 990, 240, u"0", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label28), 10200, 7080, 600, 240, u"总键入", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label29), 10800, 7080, 1110, 240, u"0", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label19), 10200, 7320, 600, 240, u"秒数：", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label24), 10800, 7320, 1110, 240, u"0", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label25), 10200, 7560, 600, 240, u"速度：", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label26), 10800, 7560, 570, 240, u"0", nullptr, nullptr },
    { TAVREL_MEMBER(Form1, Label27), 11160, 7560, 750, 240, u"字／分", nullptr, nullptr },
};

// One row per shape, read by createControls: TAVREL_MEMBER fills the first two fields, the member
// pointer and its object name, followed by the twip rectangle and the fill.
struct ShapeDesign {
    // Read with this->*member, so the table names Form1's fields without needing a Form1 object of
    // its own.
    VbShape *const Form1::*member;
    const char *name;
    int left, top, width, height;
    quint32 fill; // noColor: a frame only
};

// Shape3 to Shape5 sit in one row 240 twips apart (10800, 11040, 11280). Shape1 (10575..11235 by
// 5025..6060) encloses Label11 (10680..11130 by 5130..5970) with 105 twips on every side. Shape2
// starts at 11480, 5280, the right ring finger's spot in fingerTable.
const ShapeDesign shapeDesigns[] = {
    { TAVREL_MEMBER(Form1, Shape3), 10800, 2160, 180, 180, 0x00FFFFFF },
    { TAVREL_MEMBER(Form1, Shape4), 11040, 2160, 180, 180, 0x00FFFFFF },
    { TAVREL_MEMBER(Form1, Shape5), 11280, 2160, 180, 180, 0x00FFFFFF },
    { TAVREL_MEMBER(Form1, Shape1), 10575, 5025, 660, 1035, noColor },
    { TAVREL_MEMBER(Form1, Shape2), 11480, 5280, 135, 135, 0x000000FF },
};

// All six buttons share Left 400 and one 1695 x 855 size; tops step by 910 twips, with the slot at
// 3260 left empty between Picture2 and Picture6. Each pair of numbers equals that button's normal
// and pressed pair in buttonPictures. Picture5 has 0, 0 and no press or release slots.
const PictureButton<Form1> pictureButtons[] = {
    { TAVREL_MEMBER(Form1, Picture1), 400, 1440, 1695, 855, u"VB.NET", nullptr, 1, 2,
        &Form1::Picture1_Click, &Form1::Picture1_MouseDown, &Form1::Picture1_MouseUp },
    { TAVREL_MEMBER(Form1, Picture2), 400, 2350, 1695, 855, u"命名空间与类",
        u"所有命名空间、类、委托、接口、枚举的练习", 3, 4, &Form1::Picture2_Click,
        &Form1::Picture2_MouseDown, &Form1::Picture2_MouseUp },
    { TAVREL_MEMBER(Form1, Picture6), 400, 4170, 1695, 855, u"随意", nullptr, 9, 10,
        &Form1::Picture6_Click, &Form1::Picture6_MouseDown, &Form1::Picture6_MouseUp },
    { TAVREL_MEMBER(Form1, Picture4), 400, 5080, 1695, 855, u"记忆考场", nullptr, 11, 12,
        &Form1::Picture4_Click, &Form1::Picture4_MouseDown, &Form1::Picture4_MouseUp },
    { TAVREL_MEMBER(Form1, Picture7), 400, 5990, 1695, 855, u"快速阅读", nullptr, 7, 8,
        &Form1::Picture7_Click, &Form1::Picture7_MouseDown, &Form1::Picture7_MouseUp },
    { TAVREL_MEMBER(Form1, Picture5), 400, 6900, 1695, 855, u"退出", nullptr, 0, 0,
        &Form1::Picture5_Click, nullptr, nullptr },
};

// The option column: all at Left 10200, 1455 x 255 twips.
struct CheckDesign {
    QCheckBox *const Form1::*member;
    const char *name;
    int top;
    const char16_t *caption;
};

// Tops step by about 273 twips: 3338 and 3611 here, then 3884 and 4160 in optionDesigns. Combo1
// ends at 3020 + 300 = 3320, just above Check2.
const CheckDesign checkDesigns[] = {
    { TAVREL_MEMBER(Form1, Check2), 3338, u"键入忽略空格" },
    { TAVREL_MEMBER(Form1, Check1), 3611, u"列表完整显示" },
};

// Like CheckDesign, plus the Form1 slot that createConnections hooks to the button through
// connectOptionClick.
struct OptionDesign {
    QRadioButton *const Form1::*member;
    const char *name;
    int top;
    const char16_t *caption;
    void (Form1::*click)();
};

// Both radio buttons share this window as their parent, so Qt's default auto-exclusivity lets at
// most one of them be checked.
const OptionDesign optionDesigns[] = {
    { TAVREL_MEMBER(Form1, Option1), 3884, u"简单提示", &Form1::Option1_Click },
    { TAVREL_MEMBER(Form1, Option2), 4160, u"完整出题", &Form1::Option2_Click },
};

// Serves check boxes and radio buttons alike through their QAbstractButton base; only the top and
// the caption vary, since Left 10200 and the 1455 x 255 size are fixed here.
void placeOption(QAbstractButton *option, const char *name, int top, const char16_t *caption)
{
    option->setObjectName(QLatin1String(name));
    option->setText(QString::fromUtf16(caption));
    option->setFocusPolicy(Qt::TabFocus); // a click leaves the keyboard in the input box
    placeTwips(option, 10200, top, 1455, 255);
}

// Shared look of the pop-ups Text2 and Text3. Its tooltip asks for a double-click, and
// createConnections routes that to Text2_DblClick or Text3_DblClick. Both start hidden.
void styleTextArea(VbTextArea *area)
{
    area->setScrollBars(true);
    area->setFont(songFont(10.5, true));
    setForeBack(area, QColor(), vbColor(0x00EEF9F8));
    area->setToolTip(QStringLiteral("双击可关闭并还原"));
    area->hide();
}

} // namespace

// Members are initialized in their declaration order in form1.h, and this list follows that order.
// Creation order also sets stacking: later siblings are drawn over earlier ones, which puts
// Label21 behind Label1 and Label13 over Label12.
Form1::Form1(TavrelApp &app)
    : TavrelForm(app, QStringLiteral("Form1"), QStringLiteral("Tavrel打字员"), 11910, 8370,
        Border::FixedSingle)
    , Label21(new VbLabel(this))
    , Label1(new VbLabel(this))
    , Text1(new VbTextBox(this))
    , Label3(new VbLabel(this))
    , Label12(new VbLabel(this))
    , Label13(new VbLabel(this))
    , List1(new VbListBox(this))
    , Label22(new VbLabel(this))
    , Text2(new VbTextArea(this))
    , Text3(new VbTextArea(this))
    , Label15(new VbLabel(this))
    , Label6(new VbLabel(this))
    , Label7(new VbLabel(this))
    , Label16(new VbLabel(this))
    , Label17(new VbLabel(this))
    , Label4(new VbLabel(this))
    , Label5(new VbLabel(this))
    , Label14(new VbLabel(this))
    , Label20(new VbLabel(this))
    , Shape3(new VbShape(VbShape::Kind::Circle, this))
    , Shape4(new VbShape(VbShape::Kind::Circle, this))
    , Shape5(new VbShape(VbShape::Kind::Circle, this))
    , Label31(new VbLabel(this))
    , Label32(new VbLabel(this))
    , Label8(new VbLabel(this))
    , Label9(new VbLabel(this))
    , Label23(new VbLabel(this))
    , Label30(new VbLabel(this))
    , Label28(new VbLabel(this))
    , Label29(new VbLabel(this))
    , Label19(new VbLabel(this))
    , Label24(new VbLabel(this))
    , Label25(new VbLabel(this))
    , Label26(new VbLabel(this))
    , Label27(new VbLabel(this))
    , Combo1(new VbComboBox(this))
    , Check2(new QCheckBox(this))
    , Check1(new QCheckBox(this))
    , Option1(new QRadioButton(this))
    , Option2(new QRadioButton(this))
    , Label10(new VbLabel(this))
    , Shape1(new VbShape(VbShape::Kind::Rectangle, this))
    , Label11(new VbLabel(this))
    , Shape2(new VbShape(VbShape::Kind::Circle, this))
    , Picture1(new PictureBox(this))
    , Picture2(new PictureBox(this))
    , Picture6(new PictureBox(this))
    , Picture4(new PictureBox(this))
    , Picture7(new PictureBox(this))
    , Picture5(new PictureBox(this))
    , Image1(new PictureBox(this))
    , Timer1(new VbTimer(this))
    , Timer2(new VbTimer(this))
{
    setFont(songFont(9));
    setForeBack(this, QColor(), vbColor(0x00FABB52));
    setBackgroundArtwork(QStringLiteral("background_form1"), QSize(800, 560));
    // The controls must exist before createConnections hooks their signals and before
    // createAccessibility names them and builds the Tab chain from them.
    createControls();
    createConnections();
    createAccessibility();
}

// Only places and styles controls; no signal is connected yet, so none of the text and state set
// here reaches a handler.
void Form1::createControls()
{
    placeLabels(*this, labelRows);
    Label21->setColors(vbColor(0x00FEF4ED));
    Label12->setColors(vbColor(0x000080FF));
    Label13->setColors(vbColor(0x000080FF));
    Label15->setColors(vbColor(0x0080FFFF), vbColor(0x00FFCC98));
    Label11->setColors(vbColor(0x00FFFFFF), vbColor(0x00800000));
    Label1->setFont(songFont(10.5, true));
    Label1->setWordWrap(true);
    Label1->setMouseTracking(true); // Label1_MouseMove refreshes its tooltip
    Label21->setWordWrap(true);
    Label12->setWordWrap(true); // the star rows wrap at the label's edge
    Label13->setWordWrap(true);
    Label3->setToolTip(QStringLiteral("如发现由于标题太长情况，可选取“列表完整显示”"));
    Label22->hide();
    Label15->setFont(plainSongFont(9)); // "VB.NET" fills the badge in the Ming face's Latin
    Label11->setFont(songFont(42, true));
    Label11->setAlignment(Qt::AlignCenter);
    Label11->setShrinkToFit(true); // a wide letter or a Chinese character shows whole
    Label27->setAlignment(Qt::AlignRight | Qt::AlignTop); // leaves room for a long speed
    Label27->setContentsMargins(0, 0, 2, 0); // keeps "分" off the window's edge

    TAVREL_NAME(Text1);
    placeTwips(Text1, 3000, 4320, 6375, 270);
    setForeBack(Text1, vbColor(0x00008000), vbColor(0x00FEF4ED));
    setPlaceholder(Text1, QStringLiteral("点击左侧的练习按钮，或双击下方的标题开始"));
    // Marking is what makes the spans given to setWrongSpans visible; markTyping, connected below,
    // is the slot that follows every text change.
    Text1->setMarking(true);

    TAVREL_NAME(List1);
    placeTwips(List1, 2780, 6660, 6735, 1110);
    setForeBack(List1, vbColor(0x00808000), vbColor(0x00FEF4ED));
    List1->setUniformItemSizes(true); // 1099 items of one height: cheap to fill
    // Mouse events of a list land on its viewport, not on the list widget, so the filter is
    // installed there; eventFilter turns a left double-click into List1_DblClick.
    List1->viewport()->installEventFilter(this);

    TAVREL_NAME(Text2);
    placeTwips(Text2, 2760, 1200, 3855, 270);
    styleTextArea(Text2);
    TAVREL_NAME(Text3);
    placeTwips(Text3, 2760, 5280, 4335, 270);
    styleTextArea(Text3);

    // A shape whose fill is noColor keeps its unfilled default, which leaves Shape1 a bare frame
    // around the hint.
    for (const ShapeDesign &design : shapeDesigns) {
        VbShape *shape = this->*design.member;
        shape->setObjectName(QString::fromLatin1(design.name));
        placeTwips(shape, design.left, design.top, design.width, design.height);
        if (design.fill != noColor) {
            shape->setFillColor(vbColor(design.fill));
            shape->setFilled(true);
        }
    }

    TAVREL_NAME(Combo1);
    placeTwips(Combo1, 10200, 3020, 1455, 300);
    setForeBack(Combo1, vbColor(0x0080C0FF), vbColor(0x00000080));
    // The check boxes and the radio buttons go through the same placeOption; only the radio
    // buttons get a click slot later.
    for (const CheckDesign &design : checkDesigns)
        placeOption(this->*design.member, design.name, design.top, design.caption);
    for (const OptionDesign &design : optionDesigns)
        placeOption(this->*design.member, design.name, design.top, design.caption);

    // Picture5's row names store pictures 0 and 0, so its image comes from its own artwork
    // instead; 113 x 57 pixels is its 1695 x 855 twips at 15 twips a pixel.
    placePictureButtons(*this, pictureButtons);
    Picture5->setPicture(artwork(QStringLiteral("button_exit"), QSize(113, 57)));
    TAVREL_NAME(Image1);
    placeTwips(Image1, 720, 120, 480, 480);
    // Form_Load reads this picture back through Image1->picture() to build the buttons' hand
    // cursor, so it has to be set before Form_Load runs.
    Image1->setPicture(handPointerPicture());
    Image1->hide();

    // Only named here. A VbTimer starts disabled with interval 0, so both stay idle until
    // Form_Load sets them.
    TAVREL_NAME(Timer1);
    TAVREL_NAME(Timer2);
}

void Form1::createConnections()
{
    // keyPress arrives before the character is inserted and keyUp after the key is released, so
    // Text1_KeyPress sees the line without the new character.
    connect(Text1, &VbTextBox::keyPress, this, &Form1::Text1_KeyPress);
    connect(Text1, &VbTextBox::keyUp, this, &Form1::Text1_KeyUp);
    // markTyping runs on a text change and also on Check2 toggling, so the marks follow the
    // ignore-spaces option at once, without waiting for a keystroke.
    connect(Text1, &QLineEdit::textChanged, this, &Form1::markTyping);
    connect(Check2, &QCheckBox::toggled, this, &Form1::markTyping);
    connect(Label1, &VbLabel::mouseMove, this, &Form1::Label1_MouseMove);
    connect(Label1, &VbLabel::dblClick, this, &Form1::Label1_DblClick);
    connect(Text2, &VbTextArea::dblClick, this, &Form1::Text2_DblClick);
    connect(Text3, &VbTextArea::dblClick, this, &Form1::Text3_DblClick);
    connect(Combo1, &VbComboBox::click, this, &Form1::Combo1_Click);
    for (const OptionDesign &design : optionDesigns)
        connectOptionClick(this->*design.member, this, design.click);
    connectPictureButtons(*this, pictureButtons);

    // Each timeout comes only while the timer is enabled with an interval above 0; a 500 ms
    // interval is at least the 16 ms minimum and runs as given.
    connect(Timer1, &VbTimer::timeout, this, &Form1::Timer1_Timer);
    connect(Timer2, &VbTimer::timeout, this, &Form1::Timer2_Timer);
}

// Dereferences app().form2() for the button pictures, so that window must already exist when this
// runs.
void Form1::Form_Load()
{
    setLeftTop(this, 0, -50);
    // HWND_BOTTOM with SWP_NOSIZE and SWP_NOMOVE changes only the stacking, so the position just
    // set stays.
    SetWindowPos(this, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);

    showNormalPictures(*this, *app().form2(), pictureButtons);
    // One cursor, built from Image1's picture, is shared by all six buttons, Picture5 included.
    const QCursor hand = handCursor(Image1->picture());
    for (const PictureButton<Form1> &design : pictureButtons)
        (this->*design.member)->setMouseIcon(hand);

    // Timer1 ticks every 500 ms from load on. Timer2 gets its 1000 ms interval but stays disabled,
    // so no second ticks until it is enabled. Either setter order gives the same result, since
    // each call re-applies both values.
    Timer1->setIntervalMs(500);
    Timer1->setEnabled(true);
    Timer2->setIntervalMs(1000);
    Timer2->setEnabled(false);

    LXBC();
    Label3->setCaption(QString());
    // pointsPerLine starts at 1, the value used without the simple hint.
    pointsPerLine = 1;

    // Clearing first leaves exactly the three size items, whatever the combo held before; its text
    // is a prompt, not one of the items.
    Combo1->clearAll();
    Combo1->setText(QStringLiteral("字体大小选择"));
    Combo1->appendItems({ QStringLiteral("小号字体设置"), QStringLiteral("中号字体设置"),
        QStringLiteral("大号字体设置") });
}

// Reached through unloadHandler; it ends the whole program, the same call the exit button
// Picture5_Click makes.
void Form1::Form_Unload()
{
    app().endProgram();
}

// Only List1 is cleared here; Picture4_Click empties the exam chooser itself before calling this.
void Form1::LXBC()
{
    List1->clear();
    const QStringList titles = corpus::titles();
    // Appended in one call per list: the same items in the same order, without a relayout
    // per item.
    List1->addItems(titles);
    app().fillExamChooser(titles);
}

// Passes showButtonPicture the whole pictureButtons table together with the button and
// app().form2(); every press and release handler in form1_buttons.cpp comes through here.
void Form1::showStorePicture(PictureBox *button, ButtonState state)
{
    showButtonPicture(*this, *app().form2(), pictureButtons, button, state);
}

// Base handling runs first; then the keyboard goes to Text1 every time the window is shown.
// Options set to TabFocus keep it there when they are clicked.
void Form1::showEvent(QShowEvent *event)
{
    VbForm::showEvent(event);
    Text1->setFocus();
}

// Acts only on List1's viewport. The return value always comes from VbForm::eventFilter, so this
// filter never consumes the double-click itself.
bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // A double-click anywhere on the list counts, not only one on an item; its first press
    // has already selected the item under the pointer.
    if (watched == List1->viewport() && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // Enter in the list reaches the same slot through runOnEnter in createAccessibility.
        List1_DblClick();
    }
    return VbForm::eventFilter(watched, event);
}

} // namespace tavrel
