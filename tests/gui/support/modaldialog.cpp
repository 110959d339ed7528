// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modaldialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>

namespace tavrel::test {

// A timer polling every 10 ms looks for the active modal QDialog while `open` is still blocked in
// it. The first poll that finds one notes its title, labels, buttons and fixed size into `seen`,
// hands the dialog to `answer`, then rejects it if it is still shown, so that `open` returns.
SeenDialog whileModal(
    const std::function<void()> &open, const std::function<void(QDialog *)> &answer)
{
    SeenDialog seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before `answer` runs, so that the dialog is noted and handled only once.
        poll.stop();
        seen.title = dialog->windowTitle();
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                seen.labels.append(label->text());
        for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
            seen.buttons.append(button->text());
        seen.fixedSize = dialog->minimumSize() == dialog->maximumSize();
        if (answer)
            answer(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    poll.start();
    open();
    return seen;
}

} // namespace tavrel::test
