#include "startup.h"

#include "app/tavrelapp.h"
#include "kit/artwork.h"
#include "kit/platform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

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

void startTavrel()
{
    QApplication::setApplicationName(QStringLiteral("tavrel"));
    // Windows hand over to each other; only the main window's exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    installProgramLook();

    auto *program = new TavrelApp;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [program] { delete program; });
    QObject::connect(
        program, &TavrelApp::programEnded, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    program->startUp();
}

} // namespace tavrel
