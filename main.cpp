// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include <QApplication>

// Builds the Qt application from arguments held by ApplicationArguments, calls startTavrel, then
// returns the event loop's exit code.
int main(int argc, char *argv[])
{
    tavrel::ApplicationArguments arguments(argc, argv);
    QApplication application(arguments.count(), arguments.values());
    tavrel::startTavrel();
    return application.exec();
}
