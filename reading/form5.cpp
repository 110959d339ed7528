// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form5.h"

#include "app/form2.h"
#include "app/tavrelapp.h"
#include "corpus/corpus.h"
#include "kit/artwork.h"
#include "kit/controllayout.h"
#include "kit/designtable.h"
#include "kit/keyboard.h"
#include "kit/picturebox.h"
#include "kit/platform.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vblistbox.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"
#include "reading/readingvariables.h"

#include <QCheckBox>
#include <QEvent>
#include <QListWidget>
#include <QRadioButton>

namespace tavrel {

namespace {

// Each row names a label, then its left, top, width and height in twips, then its caption.
// placeLabels lays the labels out from these rows.
const LabelRow<Form5> labelRows[] = {
    { TAVREL_MEMBER(Form5, Label1), 2640, 5640, 8880, 180, u" 请选择并双击列表内容", nullptr,
        nullptr },
    { TAVREL_MEMBER(Form5, Label3), 5040, 5640, 900, 180, u"阅读起始行", nullptr, nullptr },
    { TAVREL_MEMBER(Form5, Label2), 6960, 430, 975, 255, u"搜索条件：", nullptr, nullptr },
    { TAVREL_MEMBER(Form5, Label4), 6980, 765, 615, 255, u"方式：", nullptr, nullptr },
    { TAVREL_MEMBER(Form5, Label5), 0, 8450, 11895, 255, u"Tavrel打字员 · 读代码，练打字", nullptr,
        nullptr },
};

// createControls and createConnections both walk speedDesigns, so one row places an option and
// also wires its click slot.
struct SpeedDesign {
    QRadioButton *const Form5::*option;
    const char *name;
    const char16_t *caption;
    int top; // twips; all at Left 320, 1815 x 255
    void (Form5::*click)();
};

// The three options stack 240 twips apart in one column.
const SpeedDesign speedDesigns[] = {
    { TAVREL_MEMBER(Form5, Option1), u"慢速自动阅读设置", 5760, &Form5::Option1_Click },
    { TAVREL_MEMBER(Form5, Option2), u"中速自动阅读设置", 6000, &Form5::Option2_Click },
    { TAVREL_MEMBER(Form5, Option3), u"快速自动阅读设置", 6240, &Form5::Option3_Click },
};

// The exit button keeps its own picture; the three small buttons have no hand pointer.
const PictureButton<Form5> pictureButtons[] = {
    { TAVREL_MEMBER(Form5, Picture1), 360, 6840, 1695, 855, u"退出", nullptr, 0, 0,
        &Form5::Picture1_Click, nullptr, nullptr },
    { TAVREL_MEMBER(Form5, Picture2), 7560, 680, 1485, 345, u"按记录搜索",
        u"查找符合条件的语句例程", 13, 14, &Form5::Picture2_Click, &Form5::Picture2_MouseDown,
        &Form5::Picture2_MouseUp },
    { TAVREL_MEMBER(Form5, Picture3), 9090, 680, 1485, 345, u"按标题搜索", nullptr, 15, 16,
        &Form5::Picture3_Click, &Form5::Picture3_MouseDown, &Form5::Picture3_MouseUp },
    { TAVREL_MEMBER(Form5, Picture4), 10800, 380, 645, 645, u"阅读精灵", nullptr, 17, 18,
        &Form5::Picture4_Click, &Form5::Picture4_MouseDown, &Form5::Picture4_MouseUp },
};

// The two reading boxes: Left 2640, 8880 twips wide; each starts with a corpus line.
struct ReadingBoxDesign {
    // The pointer-to-member lets one loop reach either box through this->*box.
    VbTextArea *const Form5::*box;
    const char *name;
    const char16_t *tooltip;
    int top, height;
    int line;
};

const ReadingBoxDesign readingBoxDesigns[] = {
    { TAVREL_MEMBER(Form5, Text1), u"标题", 1340, 1080, 101 },
    { TAVREL_MEMBER(Form5, Text2), u"内容", 2400, 3135, 102 },
};

struct FontChoice {
    const char16_t *item;
    int points;
};

// Combo1_Click compares the combo's text against these same strings, so a caption changed here
// must still match what Form_Load puts in the list.
const FontChoice fontChoices[] = {
    { u"小号字体设置", 9 },
    { u"中号字体设置", 18 },
    { u"大号字体设置", 28 },
};

constexpr double controlPoints = 9; // the controls' face: 宋体 9 points
constexpr double readingPoints = 12; // the two reading boxes until a size is chosen

} // namespace

// readingPosition and readingInterval are bound to the application's variables, so what they hold
// survives closing the window. Signals are connected only after every control exists, and the tab
// chain is set last.
Form5::Form5(TavrelApp &app)
    : TavrelForm(
        app, QStringLiteral("Form5"), QStringLiteral("快速阅读"), 11880, 8595, Border::FixedDialog)
    , Text1(new VbTextArea(this))
    , Text2(new VbTextArea(this))
    , Label1(new VbLabel(this))
    , List1(new VbListBox(this))
    , Label3(new VbLabel(this))
    , Text4(new VbTextBox(this))
    , Check1(new QCheckBox(this))
    , Option1(new QRadioButton(this))
    , Option2(new QRadioButton(this))
    , Option3(new QRadioButton(this))
    , Combo1(new VbComboBox(this))
    , Picture1(new PictureBox(this))
    , Label2(new VbLabel(this))
    , Text3(new VbTextBox(this))
    , Label4(new VbLabel(this))
    , Picture2(new PictureBox(this))
    , Picture3(new PictureBox(this))
    , Picture4(new PictureBox(this))
    , Label5(new VbLabel(this))
    , Timer1(new VbTimer(this))
    , readingPosition(app.form5Variables().readingPosition)
    , readingInterval(app.form5Variables().readingInterval)
{
    setWindowIcon(applicationIcon());
    setBackgroundArtwork(QStringLiteral("background_form5"), { 800, 560 });
    createControls();
    createConnections();
    createAccessibility();
}

void Form5::createControls()
{
    // The form's font is set before any control is made. The controls inherit it, and the reading
    // boxes then override it with 12 points.
    setFont(songFont(controlPoints));

    for (const ReadingBoxDesign &design : readingBoxDesigns) {
        VbTextArea *box = this->*design.box;
        box->setObjectName(QLatin1String(design.name));
        box->setScrollBars(true);
        box->setToolTip(designText(design.tooltip));
        box->setFont(songFont(readingPoints));
        box->setText(corpus::loadCorpusLine(design.line));
        placeTwips(box, 2640, design.top, 8880, design.height);
    }

    placeLabels(*this, labelRows);
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label5->setColors(vbColor(0x00707070));
    // The credit line's box runs past the window's bottom edge: 145 twips of it show, which
    // a 7-point line fits.
    Label5->setFont(songFont(7));

    TAVREL_NAME(List1);
    // Sorting is off so the titles stay in the order the corpus gives them.
    List1->setSortingEnabled(false);
    placeTwips(List1, 2640, 5840, 8895, 2040);

    TAVREL_NAME(Text4);
    Text4->setText(QStringLiteral("101"));
    placeTwips(Text4, 6120, 5600, 855, 270);

    TAVREL_NAME(Check1);
    Check1->setText(QStringLiteral("自动阅读"));
    Check1->setFocusPolicy(Qt::TabFocus); // options keep the keyboard where the user typed
    placeTwips(Check1, 7080, 5640, 1095, 200);

    for (const SpeedDesign &design : speedDesigns) {
        QRadioButton *option = this->*design.option;
        option->setObjectName(QLatin1String(design.name));
        option->setText(designText(design.caption));
        option->setFocusPolicy(Qt::TabFocus);
        placeTwips(option, 320, design.top, 1815, 255);
    }
    // Medium is the default, matching the 100 ms that Form_Load writes to readingInterval.
    Option2->setChecked(true);

    TAVREL_NAME(Combo1);
    Combo1->setText(QStringLiteral("字体大小选择"));
    placeTwips(Combo1, 260, 6480, 1935, 300);

    placePictureButtons(*this, pictureButtons);
    // Only the exit button gets this fixed picture. The other buttons' normal pictures come by way
    // of Form2.
    Picture1->setPicture(artwork(QStringLiteral("button_exit"), { 113, 57 }));
    showNormalPictures(*this, *app().form2(), pictureButtons);

    TAVREL_NAME(Text3);
    placeTwips(Text3, 7920, 380, 2655, 270);

    TAVREL_NAME(Timer1);
    Timer1->setIntervalMs(0);
    Timer1->setEnabled(true);
}

void Form5::createConnections()
{
    connect(Check1, &QCheckBox::toggled, this, &Form5::Check1_Click);
    for (const SpeedDesign &design : speedDesigns)
        connectOptionClick(this->*design.option, this, design.click);
    connect(Combo1, &VbComboBox::click, this, &Form5::Combo1_Click);

    // A click runs List1_Click once: on the selection it makes, or on the item already selected.
    List1->viewport()->installEventFilter(this);
    // The event filter clears the flag at each mouse press. A selection change then sets it and
    // runs List1_Click. itemClicked runs the handler only when no change came first, then clears
    // the flag. Clicking a new title runs the handler once through selection, and clicking the
    // title already selected runs it once through itemClicked.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        m_listSelectionChanged = true;
        List1_Click();
    });
    connect(List1, &QListWidget::itemClicked, this, [this] {
        if (!m_listSelectionChanged)
            List1_Click();
        m_listSelectionChanged = false;
    });

    connect(Timer1, &VbTimer::timeout, this, &Form5::Timer1_Timer);

    connectPictureButtons(*this, pictureButtons);
}

void Form5::createAccessibility()
{
    Text1->setAccessibleName(QStringLiteral("标题"));
    Text2->setAccessibleName(QStringLiteral("内容"));
    List1->setAccessibleName(QStringLiteral("标题列表"));
    Text4->setAccessibleName(QStringLiteral("阅读起始行"));
    Text3->setAccessibleName(QStringLiteral("搜索条件"));
    Combo1->setAccessibleName(QStringLiteral("字体大小选择"));
    // Enter on a title chooses it as a click does; the arrows already choose as they move.
    runOnEnter(List1, [this] { List1_Click(); });
    // Top to bottom: the search, the two reading boxes, the list and reading controls, then
    // the speed column and the way out.
    setTabChain({ Text3, Picture2, Picture3, Picture4, Text1, Text2, List1, Text4, Check1, Option1,
        Option2, Option3, Combo1, Picture1 });
}

// The filter only watches the list's presses and passes every event on. The flag is cleared at the
// press so that a selection made earlier by the keyboard cannot suppress the run for this click.
bool Form5::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == List1->viewport() && event->type() == QEvent::MouseButtonPress)
        m_listSelectionChanged = false;
    return VbForm::eventFilter(watched, event);
}

void Form5::Form_Load()
{
    // The hand pointer goes on the exit button alone.
    Picture1->setMouseIcon(app().handPointer());

    // The list is cleared before the titles are added, so loading the window again does not list
    // them twice.
    List1->clear();
    Text1->setText(corpus::loadCorpusLine(101));
    Text2->setText(corpus::loadCorpusLine(102));
    List1->addItems(corpus::titles());
    Text1->setText(corpus::loadCorpusLine(101));

    // Each load resets the interval to 100 ms, whatever speed was chosen before.
    readingInterval = 100;

    Combo1->setText(QStringLiteral("字体大小选择"));
    for (const FontChoice &choice : fontChoices)
        Combo1->appendItems({ designText(choice.item) });
}

void Form5::Combo1_Click()
{
    // Only an exact item match changes anything. The placeholder "字体大小选择" matches no choice, so it
    // leaves both boxes as they are.
    for (const FontChoice &choice : fontChoices) {
        if (Combo1->text() != designText(choice.item))
            continue;
        // Both reading boxes always get the same size.
        for (VbTextArea *box : { Text1, Text2 }) {
            QFont font = box->font();
            font.setPointSize(choice.points);
            box->setFont(font);
        }
    }
}

// --- navigation ------------------------------------------------------------------------------

void Form5::Picture1_Click()
{
    app().closeWindow(this);
}

// The form's unload path routes to Form_Unload, which stops reading and brings back the main
// window.
void Form5::unloadHandler()
{
    Form_Unload();
}

void Form5::Form_Unload()
{
    Timer1->setEnabled(false); // reading ends with the window
    app().showMainWindow();
}

// The sprite is shown and the reading timer stopped before this window hides.
void Form5::Picture4_Click()
{
    app().showSprite();
    Timer1->setEnabled(false);
    hide();
}

// --- picture buttons: the pressed picture while a mouse button is held -----------------------

void Form5::showStorePicture(PictureBox *button, ButtonState state)
{
    // The button's row in pictureButtons tells which picture to draw for the given state. The
    // pictures are reached through Form2.
    showButtonPicture(*this, *app().form2(), pictureButtons, button, state);
}

// The mouse handlers ignore the button, modifiers and position, so any press shows the pressed
// picture and any release shows the normal one.
void Form5::Picture2_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    showStorePicture(Picture2, ButtonState::Pressed);
}

void Form5::Picture2_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    showStorePicture(Picture2, ButtonState::Normal);
}

void Form5::Picture3_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    showStorePicture(Picture3, ButtonState::Pressed);
}

void Form5::Picture3_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    showStorePicture(Picture3, ButtonState::Normal);
}

void Form5::Picture4_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    showStorePicture(Picture4, ButtonState::Pressed);
}

void Form5::Picture4_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    showStorePicture(Picture4, ButtonState::Normal);
}

} // namespace tavrel
