// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/dialogs.h"

#include "kit/vbform.h"

#include <QApplication>
#include <QInputDialog>
#include <QLayout>
#include <QMessageBox>

namespace tavrel {

const QString applicationTitle = QStringLiteral("Tavrel打字员");

namespace {

class QtDialogs final : public Dialogs {
public:
    void msgBox(const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, applicationTitle, text, QMessageBox::Ok,
            QApplication::activeWindow());
        // Plain text keeps Qt from reading a message that looks like markup as rich text, so every
        // character shows as given.
        box.setTextFormat(Qt::PlainText);
        // A window manager cannot leave the box maximised or full screen.
        keepNormalState(&box);
        box.exec();
    }

    QString inputBox(
        const QString &prompt, const QString &title, const QString &defaultText) override
    {
        QInputDialog dialog(QApplication::activeWindow());
        dialog.setWindowTitle(title);
        dialog.setLabelText(prompt);
        dialog.setTextValue(defaultText);
        dialog.sizeHint(); // builds the dialog's layout, which then keeps it at its size
        dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
        keepNormalState(&dialog);
        // Cancel and closing the dialog both give an empty string, the same as an accepted empty
        // field.
        return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
    }
};

QtDialogs realDialogs;
// Never null: setDialogs turns nullptr into the real dialogs, so dialogs() can always dereference
// it.
Dialogs *current = &realDialogs;

} // namespace

Dialogs &dialogs()
{
    return *current;
}

Dialogs *setDialogs(Dialogs *replacement)
{
    Dialogs *previous = current;
    current = replacement ? replacement : &realDialogs;
    // Tests keep this and pass it back to put the earlier dialogs in place again.
    return previous;
}

} // namespace tavrel
