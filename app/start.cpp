// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start.h"

#include "app/form2.h"
#include "app/tavrelapp.h"
#include "kit/controllayout.h"
#include "kit/designtable.h"
#include "kit/picturebox.h"
#include "kit/platform.h"
#include "kit/vblabel.h"
#include "kit/vbtimer.h"

#include <QMouseEvent>

namespace tavrel {

start::start(TavrelApp &app)
    : TavrelForm(app, QStringLiteral("start"), QString(), 6015, 4290, Border::None)
    , Label1(new VbLabel(this))
    , Timer1(new VbTimer(this))
{
    // Not drawn on the borderless window: the name taskbars and Alt+Tab show for it.
    setWindowTitle(QStringLiteral("Tavrel打字员"));
    TAVREL_NAME(Label1);
    Label1->setCaption(QStringLiteral("正启动"));
    Label1->setColors(vbColor(0x00FF0000));
    placeTwips(Label1, 5160, 1920, 615, 255);
    TAVREL_NAME(Timer1);
    setAccessibleName(QStringLiteral("Tavrel打字员")); // borderless: no title of its own
    setAccessibleDescription(Label1->caption());
    connect(Timer1, &VbTimer::timeout, this, &start::Timer1_Timer);
}

void start::Form_Load()
{
    setBackgroundPicture(app().form2()->picture(19));
    splashTicks = 1;
    setLeftTop(this, 3000, 2000);
    Timer1->setIntervalMs(1000);
    Timer1->setEnabled(true);
    app().loadMainWindow(); // created hidden: its start-up runs to the end before the splash shows
}

void start::Timer1_Timer()
{
    splashTicks += 1;
    if (splashTicks == 7)
        handOver();
}

void start::Form_Click()
{
    Timer1->setEnabled(false);
    handOver();
}

void start::Form_DblClick()
{
    Form_Click();
}

void start::handOver()
{
    TavrelApp &program = app();
    program.closeWindow(this);
    program.showMainWindow();
}

void start::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Form_Click();
}

void start::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Form_DblClick();
}

} // namespace tavrel
