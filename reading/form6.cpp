// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form6.h"

#include "app/tavrelapp.h"
#include "core/vbnumber.h"
#include "corpus/corpus.h"
#include "kit/controllayout.h"
#include "kit/designtable.h"
#include "kit/keyboard.h"
#include "kit/platform.h"
#include "kit/vblabel.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"
#include "reading/readingvariables.h"

#include <QScreen>

namespace tavrel {

namespace {

const LabelRow<Form6> labelButtons[] = {
    { TAVREL_MEMBER(Form6, Label1), 1720, 615, 255, 255, u"Go", u"从左侧数据序号开始读",
        &Form6::Label1_Click },
    { TAVREL_MEMBER(Form6, Label2), 240, 915, 450, 180, u"First", u"从头读", &Form6::Label2_Click },
    { TAVREL_MEMBER(Form6, Label6), 913, 915, 180, 180, u"||",
        u"暂停，以便于复制和粘贴，并可使用上面的输入框。", &Form6::Label6_Click },
    { TAVREL_MEMBER(Form6, Label7), 1316, 915, 180, 180, u"|>", u"继续阅读", &Form6::Label7_Click },
    { TAVREL_MEMBER(Form6, Label3), 1720, 915, 270, 180, u"End", u"返回", &Form6::Label3_Click },
    { TAVREL_MEMBER(Form6, Label4), 1440, 240, 180, 180, u"Up", u"将窗口向上移动",
        &Form6::Label4_Click },
    { TAVREL_MEMBER(Form6, Label5), 1720, 240, 360, 180, u"Down", u"将窗口向下移动",
        &Form6::Label5_Click },
};

// The two reading boxes: Left 2160, 9680 x 495 twips.
struct ReadingBoxDesign {
    VbTextArea *const Form6::*box;
    const char *name;
    int top;
};

const ReadingBoxDesign readingBoxDesigns[] = {
    { TAVREL_MEMBER(Form6, Text1), 140 },
    { TAVREL_MEMBER(Form6, Text2), 640 },
};

constexpr int moveStepTwips = 200;

// Light captions on the dark strip; a disabled button is drawn dimmed so the state shows.
void paintLabelButton(VbLabel *label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, vbColor(0x00FBF6F2));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, vbColor(0x00FBF6F2));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, vbColor(0x00947F6A));
    label->setPalette(palette);
}

} // namespace

Form6::Form6(TavrelApp &app)
    : TavrelForm(app, QStringLiteral("Form6"), QString(), 12000, 1230, Border::None)
    , Text1(new VbTextArea(this))
    , Text2(new VbTextArea(this))
    , Text3(new VbTextBox(this))
    , Label1(new VbLabel(this))
    , Label2(new VbLabel(this))
    , Label6(new VbLabel(this))
    , Label7(new VbLabel(this))
    , Label3(new VbLabel(this))
    , Label4(new VbLabel(this))
    , Label5(new VbLabel(this))
    , Timer1(new VbTimer(this))
    , spritePosition(app.module1().spritePosition)
{
    // Not drawn on the borderless strip, whose picture carries it: the name taskbars and
    // Alt+Tab show for it.
    setWindowTitle(QStringLiteral("阅读精灵"));
    setBackgroundArtwork(QStringLiteral("background_form6"), { 800, 85 });
    createControls();
    createConnections();
    createAccessibility();
}

void Form6::createControls()
{
    setFont(songFont(9));

    for (const ReadingBoxDesign &design : readingBoxDesigns) {
        VbTextArea *box = this->*design.box;
        box->setObjectName(QLatin1String(design.name));
        box->setScrollBars(false);
        placeTwips(box, 2160, design.top, 9680, 495);
    }

    TAVREL_NAME(Text3);
    Text3->setText(QStringLiteral("101"));
    Text3->setEnabled(false);
    placeTwips(Text3, 240, 600, 1335, 270);

    placeLabels(*this, labelButtons);
    for (const LabelRow<Form6> &design : labelButtons)
        paintLabelButton(this->*design.member);
    // The window opens reading: only the buttons that make sense while reading are enabled.
    Label1->setEnabled(false);
    Label7->setEnabled(false);

    TAVREL_NAME(Timer1);
}

void Form6::createConnections()
{
    connect(Timer1, &VbTimer::timeout, this, &Form6::Timer1_Timer);
    connectLabelClicks(*this, labelButtons);
    connect(Text3, &VbTextBox::mouseMove, this, &Form6::Text3_MouseMove);
}

void Form6::createAccessibility()
{
    setAccessibleName(QStringLiteral("阅读精灵")); // the caption is drawn, the strip has no title
    Text1->setAccessibleName(QStringLiteral("标题"));
    Text2->setAccessibleName(QStringLiteral("内容"));
    Text3->setAccessibleName(QStringLiteral("记录指针序号"));
    // Pausing first: it opens the line-number box and Go, which come next.
    setTabChain({ Label6, Label7, Text3, Label1, Label2, Label4, Label5, Label3, Text1, Text2 });
}

void Form6::Form_Load()
{
    SetWindowPos(this, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    m_topTwips = 1;
    setLeftTop(this, 1, m_topTwips);
    Timer1->setIntervalMs(80);
    Timer1->setEnabled(true);
    spritePosition.lineNumber = corpus::firstLine;
    spritePosition.loadLine();
    spritePosition.charPos = 1;
}

void Form6::Timer1_Timer()
{
    stepReading(spritePosition, *Text1, *Text2, [] { return corpus::firstLine; });
    Text3->setText(numberText(spritePosition.lineNumber));
}

void Form6::enterState(State state)
{
    const bool reading = state == State::Reading;
    Timer1->setEnabled(reading);
    Text3->setEnabled(!reading);
    Label1->setEnabled(!reading);
    Label6->setEnabled(reading);
    Label7->setEnabled(!reading);
}

void Form6::readFrom(int lineNumber)
{
    Text1->clearText();
    Text2->clearText();
    spritePosition.lineNumber = lineNumber;
    spritePosition.loadLine();
    spritePosition.charPos = 1;
    enterState(State::Reading);
}

void Form6::Label1_Click()
{
    const double line = leadingNumber(Text3->text());
    if (!(line >= corpus::firstLine && line <= corpus::lastLine))
        return; // the tooltip of Text3 tells the range
    readFrom(roundToInt32(line).value_or(corpus::firstLine));
}

void Form6::Label2_Click()
{
    readFrom(corpus::firstLine);
}

void Form6::Label6_Click()
{
    enterState(State::Paused);
}

void Form6::Label7_Click()
{
    enterState(State::Reading);
}

void Form6::Label3_Click()
{
    TavrelApp &program = app();
    Timer1->setEnabled(false);
    program.closeWindow(this);
    program.showFastReading();
}

void Form6::unloadHandler()
{
    Form_Unload();
}

// Closing by the system's close command returns to the fast-reading window as End does.
void Form6::Form_Unload()
{
    Timer1->setEnabled(false);
    app().showFastReading();
}

// The strip has no border to drag it by: a move that would take the button that moves it
// back (Down after Up, Up after Down) partly off the screen's available area is not made.
void Form6::moveTop(int deltaTwips)
{
    const int top = m_topTwips + deltaTwips;
    const VbLabel *wayBack = deltaTwips < 0 ? Label5 : Label4;
    const QRect wayBackOnScreen = wayBack->geometry().translated(x(), twipsToPixels(top));
    if (!screen()->availableGeometry().contains(wayBackOnScreen))
        return;
    m_topTwips = top;
    setTopTwips(this, m_topTwips);
}

void Form6::Label4_Click()
{
    moveTop(-moveStepTwips);
}

void Form6::Label5_Click()
{
    moveTop(moveStepTwips);
}

void Form6::Text3_MouseMove()
{
    Text3->setToolTip(QStringLiteral("目前记录指针序号为：")
        + numberText(leadingNumber(Text3->text())) + QStringLiteral("，可输入范围应为：101-")
        + QStringLiteral("5150") + QStringLiteral("之间，如输入范围之外应为无效输入"));
}

} // namespace tavrel
