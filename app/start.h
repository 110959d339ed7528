// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/tavrelform.h"

namespace tavrel {

class VbLabel;
class VbTimer;

// The splash: builds the main window while it is shown and hands over to it at its sixth
// tick, or at once on a click.
class start : public TavrelForm {
    Q_OBJECT
public:
    explicit start(TavrelApp &app);

    VbLabel *const Label1; // "正启动"
    VbTimer *const Timer1; // drives the hand-over

    qint32 splashTicks = 0;

public slots:
    void Form_Load();
    void Timer1_Timer();
    void Form_Click();
    void Form_DblClick();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void handOver();
};

} // namespace tavrel
