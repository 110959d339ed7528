// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the window benchmarks headless: a real QApplication on the offscreen platform.
#include "kit/dialogs.h"
#include "kit/platform.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Message and input boxes answer at once, so a benchmark never waits on a dialog.
class SilentDialogs : public tavrel::Dialogs {
public:
    void msgBox(const QString &) override { }
    QString inputBox(const QString &, const QString &, const QString &) override
    {
        return QString();
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tavrel::installFontSubstitutions();
    SilentDialogs silent;
    tavrel::setDialogs(&silent);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tavrel::setDialogs(nullptr);
    return 0;
}
