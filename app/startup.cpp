// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include "app/tavrelapp.h"
#include "kit/artwork.h"
#include "kit/platform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>

namespace tavrel {

QTranslator *installQtChinese(const QString &folder)
{
    auto *translator = new QTranslator(qApp);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

void installProgramLook()
{
    installQtChinese(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installFontSubstitutions();
    // The program's face everywhere, dialogs and tooltips included: one CJK face to load, and
    // no default face measured for controls that take the window's font a moment later.
    QApplication::setFont(songFont(9));
    QApplication::setWindowIcon(applicationIcon());
}

ApplicationArguments::ApplicationArguments(int argc, char **argv)
    : m_values(argv, argv + argc)
{
    if (choosesX11(m_values, std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"),
            std::getenv("DISPLAY"))) {
        m_values.emplace_back("-platform");
        m_values.emplace_back("xcb");
    }
    for (std::string &value : m_values)
        m_pointers.push_back(value.data());
    m_pointers.push_back(nullptr);
    m_count = int(m_values.size());
}

bool ApplicationArguments::choosesX11(const std::vector<std::string> &arguments,
    const char *platform, const char *waylandDisplay, const char *xDisplay)
{
    const auto given = [](const char *value) { return value && *value; };
    const bool chosen = given(platform)
        || std::find(arguments.begin(), arguments.end(), "-platform") != arguments.end();
    return !chosen && given(waylandDisplay) && given(xDisplay);
}

void adaptToWayland()
{
    if (runsOnWayland() && !qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

void startTavrel()
{
    QApplication::setApplicationName(QStringLiteral("tavrel"));
    // Names the installed desktop entry, so that Wayland desktops show its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tavrel.Tavrel"));
    // Windows hand over to each other; only the main window's exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    installProgramLook();
    adaptToWayland();

    auto *program = new TavrelApp;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [program] { delete program; });
    QObject::connect(
        program, &TavrelApp::programEnded, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    program->startUp();
}

} // namespace tavrel
