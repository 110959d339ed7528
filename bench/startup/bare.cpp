// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for start-up: the lightest Qt Widgets program that shows Chinese text.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("打字练习"));
    label.show();
    return application.exec();
}
