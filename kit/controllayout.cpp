// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/controllayout.h"

#include "kit/platform.h"
#include "kit/vblabel.h"
#include "kit/vbshape.h"

#include <QLineEdit>
#include <QPalette>

namespace tavrel {

bool isLightweightControl(const QWidget *control)
{
    return qobject_cast<const VbLabel *>(control) || qobject_cast<const VbShape *>(control);
}

// raise() puts a control on top. The lightweight pass raises labels and shapes in child order,
// then the second pass raises every other control above them in the same order.
void stackControlLayers(QWidget *window)
{
    const QList<QWidget *> controls = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (bool lightweight : { true, false }) {
        for (QWidget *control : controls) {
            if (isLightweightControl(control) == lightweight)
                control->raise();
        }
    }
}

void placeTwips(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(twipsRect(left, top, width, height));
}

void placeTwips(QWidget *control, int left, int top)
{
    control->move(twipsToPixels(left), twipsToPixels(top));
}

// An invalid colour leaves that side unchanged. The foreground sets three roles so labels, boxes
// and buttons all follow it. A background also turns on autoFillBackground, because without it a
// plain widget does not paint its Window colour.
void setForeBack(QWidget *control, const QColor &fore, const QColor &back)
{
    QPalette palette = control->palette();
    if (fore.isValid()) {
        palette.setColor(QPalette::WindowText, fore);
        palette.setColor(QPalette::Text, fore);
        palette.setColor(QPalette::ButtonText, fore);
    }
    if (back.isValid()) {
        palette.setColor(QPalette::Window, back);
        palette.setColor(QPalette::Base, back);
        palette.setColor(QPalette::Button, back);
        control->setAutoFillBackground(true);
    }
    control->setPalette(palette);
}

void setPlaceholder(QLineEdit *box, const QString &hint)
{
    // About 4.5 : 1 against the pale backgrounds of the boxes: muted, yet still readable.
    QPalette palette = box->palette();
    palette.setColor(QPalette::PlaceholderText, QColor(0x70, 0x70, 0x70));
    box->setPalette(palette);
    box->setPlaceholderText(hint);
}

} // namespace tavrel
