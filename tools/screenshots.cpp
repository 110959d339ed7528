// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Walks through every window of the program and saves a picture of each into the folder
// given on the command line (scripts/screenshots.sh runs it under Xvfb).
#include "app/start.h"
#include "app/startup.h"
#include "app/tavrelapp.h"
#include "exam/game.h"
#include "exam/inf.h"
#include "kit/artwork.h"
#include "kit/dialogs.h"
#include "kit/picturebox.h"
#include "kit/platform.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbshape.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"
#include "practice/form1.h"
#include "reading/form5.h"
#include "reading/form6.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QThread>

using namespace tavrel;

namespace {

// Drives the program through its windows by calling their handlers directly, in place of a user's
// clicks and keys, and saves a PNG of each state into the folder named by the first argument, or
// the current folder. Dialogs are swapped for ones that show nothing and return an empty string,
// so no modal box halts the run. Each capture first lets pending events settle; the exam recall is
// grabbed from the screen because it covers two windows.
class QuietDialogs : public Dialogs {
public:
    void msgBox(const QString &) override { }
    QString inputBox(const QString &, const QString &, const QString &) override
    {
        return QString();
    }
};

// Twenty rounds of up to 20 ms of event processing, each followed by a 10 ms sleep, let posted
// layout, repaints and short timers finish before a picture is taken.
void settle()
{
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

void save(QWidget *window, const QDir &folder, const QString &name)
{
    settle();
    window->grab().save(folder.filePath(name + QStringLiteral(".png")));
}

// Window 0 grabs from the whole screen, so every window in the area appears with its frame.
void saveScreen(const QDir &folder, const QString &name, const QRect &area)
{
    settle();
    QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(folder.filePath(name + QStringLiteral(".png")));
}

// Each character is wrapped in the box's keyPress and keyUp signals, so key handlers react as they
// would to typing.
void type(VbTextBox *box, const QString &text)
{
    for (QChar c : text) {
        emit box->keyPress(c.unicode());
        box->insert(QString(c));
        emit box->keyUp(0);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    installProgramLook();
    QuietDialogs quiet;
    setDialogs(&quiet);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    TavrelApp program;
    program.startUp();
    save(program.existingStart(), folder, QStringLiteral("splash"));
    program.existingStart()->Form_Click();

    Form1 *main = program.form1();
    main->Picture1_Click();
    type(main->Text1, QStringLiteral("dim pen as new drawing.pen(system.drawing.color.red,1)"));
    // 13 is the carriage return that ends the typed line.
    main->Text1_KeyPress(13);
    main->Text1->clear();
    type(main->Text1, QStringLiteral("me.creategraphics"));
    main->Timer2_Timer();
    main->Timer2_Timer();
    main->Timer1_Timer();
    save(main, folder, QStringLiteral("practice"));

    main->Picture4_Click();
    game *exam = program.gameWindow();
    exam->Combo1->setCurrentIndex(0);
    exam->Combo1_Click();
    for (int i = 0; i < 5; ++i)
        exam->Timer1_Timer();
    save(exam, folder, QStringLiteral("exam"));
    exam->Label7_Click();
    settle();
    saveScreen(folder, QStringLiteral("exam_recall"),
        exam->frameGeometry().united(program.infWindow()->frameGeometry()));
    exam->Label1_Click();

    main->Picture7_Click();
    Form5 *reading = program.form5();
    reading->Option3_Click();
    reading->Check1->setChecked(true);
    for (int i = 0; i < 400; ++i)
        reading->Timer1_Timer();
    save(reading, folder, QStringLiteral("reading"));
    reading->Text3->setText(QStringLiteral("DataTable"));
    reading->Picture2_Click();
    save(reading, folder, QStringLiteral("search"));

    reading->Picture4_Click();
    Form6 *sprite = program.form6();
    for (int i = 0; i < 60; ++i)
        sprite->Timer1_Timer();
    save(sprite, folder, QStringLiteral("sprite"));
    sprite->Label3_Click();
    settle();
    // Cleared before quiet goes out of scope, so no pointer to it outlives it.
    setDialogs(nullptr);
    return 0;
}
