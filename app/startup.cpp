#include "startup.h"

#include "app/artwork.h"
#include "app/platform.h"
#include "app/tavrelapp.h"

#include <QApplication>

namespace tavrel {

void startTavrel()
{
    QApplication::setApplicationName(QStringLiteral("tavrel"));
    // Windows hand over to each other; only the main window's exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutions();
    QApplication::setWindowIcon(applicationIcon());

    auto *program = new TavrelApp;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [program] { delete program; });
    QObject::connect(
        program, &TavrelApp::programEnded, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    program->startUp();
}

} // namespace tavrel
