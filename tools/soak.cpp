// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the program's busiest timers for a long time on a real event loop and prints the
// resident memory each minute: fast reading at its fastest speed, the exam's sequential walk
// counting down at 快速 and answered at every recall, and the reading sprite, all at once.
//
//   tavrel_soak [minutes]          the soak, 10 minutes unless given
//   tavrel_soak --warm [minutes]   the same, after every character of the corpus has been drawn
//                                  once in every face the windows use, so that glyphs drawn
//                                  for the first time do not count as growth
//   tavrel_soak --keys             the time of one key in each box holding 100,000 characters
#include "app/start.h"
#include "app/startup.h"
#include "app/tavrelapp.h"
#include "corpus/corpus.h"
#include "exam/game.h"
#include "kit/dialogs.h"
#include "kit/picturebox.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbshape.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"
#include "practice/form1.h"
#include "reading/form5.h"
#include "reading/form6.h"
#include "reading/readingvariables.h"
#include "tools/processmemory.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSet>
#include <QTimer>
#include <cstdio>

using namespace tavrel;

namespace {

class QuietDialogs : public Dialogs {
public:
    void msgBox(const QString &) override { ++messages; }
    QString inputBox(const QString &, const QString &, const QString &) override
    {
        return QString();
    }
    int messages = 0;
};

void sendKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

// Delivers what the key posted (layout, repaint) without letting a timer tick in between.
void settle()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers);
}

// Draws every character of the corpus in each face the windows' controls use, at each quarter
// pixel the text engine may place a glyph on: the glyph caches then hold all they ever will.
void drawEveryCorpusGlyph(const QList<QWidget *> &windows)
{
    QSet<QChar> characters;
    for (int n = corpus::firstLine; n <= corpus::endMarkerLine; ++n)
        for (QChar c : corpus::loadCorpusLine(n))
            characters.insert(c);
    QSet<QString> faces;
    QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    for (QWidget *window : windows)
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (faces.contains(control->font().key()))
                continue;
            faces.insert(control->font().key());
            painter.setFont(control->font());
            for (QChar c : characters)
                for (qreal x : { 0.0, 0.25, 0.5, 0.75 })
                    painter.drawText(QPointF(x, 32), QString(c));
        }
    std::printf(
        "drew %lld characters in %lld faces\n", qint64(characters.size()), qint64(faces.size()));
}

int soak(int minutes, bool warm)
{
    QuietDialogs quiet;
    setDialogs(&quiet);
    TavrelApp program;
    program.startUp();
    program.existingStart()->Form_Click();

    Form1 *main = program.form1();
    main->Picture4_Click();
    game *exam = program.gameWindow();
    exam->Check1->setChecked(true); // 快速
    exam->Label19_Click(); // the sequential walk

    main->Picture7_Click();
    Form5 *reading = program.form5();
    reading->Option3->setChecked(true); // 1 ms
    reading->Check1->setChecked(true);
    reading->Picture4_Click(); // the sprite; it stops the reader and hides its window
    reading->Check1->setChecked(false);
    reading->Check1->setChecked(true); // reading again, from the start line
    reading->show();
    Form6 *sprite = program.form6();
    if (warm) {
        const qint64 before = heapInUseKiB();
        drawEveryCorpusGlyph({ main, exam, reading, sprite });
        std::printf("warming up took heap in use %+lld KiB\n", heapInUseKiB() - before);
    }

    // At each recall the exam is answered right, so the countdown starts again on the next line.
    int answered = 0;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, exam, [exam, &answered] {
        if (exam->Timer1->isActive())
            return;
        exam->Text2->setText(exam->Text1->text());
        sendKey(exam->Text2, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        ++answered;
    });
    answering.start(20);

    qint64 afterFirstMinute = 0;
    qint64 heapAfterFirstMinute = 0;
    qint64 last = residentKiB();
    qint64 lastHeap = heapInUseKiB();
    int minute = 0;
    QString shown; // the windows open at the end, before quitting closes them
    std::printf("minute 0: resident %lld KiB, heap in use %lld KiB\n", last, lastHeap);
    std::fflush(stdout);
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, &clock, [&] {
        ++minute;
        last = residentKiB();
        lastHeap = heapInUseKiB();
        if (minute == 1) {
            afterFirstMinute = last;
            heapAfterFirstMinute = lastHeap;
        }
        std::printf("minute %d: resident %lld KiB, heap in use %lld KiB; exam line %d, %d answers; "
                    "reader line %d; sprite line %d\n",
            minute, last, lastHeap, program.gameVariables().currentLine, answered,
            program.form5Variables().readingPosition.lineNumber,
            program.module1().spritePosition.lineNumber);
        std::fflush(stdout);
        if (minute == minutes) {
            for (QWidget *window : { static_cast<QWidget *>(exam), static_cast<QWidget *>(reading),
                     static_cast<QWidget *>(sprite) })
                shown
                    += window->isVisible() ? QLatin1String(" ") + window->objectName() : QString();
            QCoreApplication::quit();
        }
    });
    clock.start(60 * 1000);
    QCoreApplication::exec();

    std::printf("growth after the first minute: resident %+lld KiB (%lld to %lld), heap in use "
                "%+lld KiB; %d messages; windows shown:%s\n",
        last - afterFirstMinute, afterFirstMinute, last, lastHeap - heapAfterFirstMinute,
        quiet.messages, qPrintable(shown));
    setDialogs(nullptr);
    return 0;
}

struct Box {
    const char *window;
    const char *name;
};

// Every box a user can type into, and the window that must be open for it.
const Box boxes[] = {
    { "Form1", "Text1" },
    { "Form1", "Combo1" },
    { "Form1", "Text2" },
    { "game", "Text2" },
    { "game", "Text1" },
    { "game", "Combo1" },
    { "Form5", "Text3" },
    { "Form5", "Text4" },
    { "Form5", "Combo1" },
    { "Form5", "Text1" },
    { "Form5", "Text2" },
    { "Form6", "Text3" },
    { "Form6", "Text1" },
    { "Form6", "Text2" },
};

QWidget *openWindow(TavrelApp &program, const QString &name)
{
    Form1 *main = program.form1();
    if (name == QLatin1String("Form1")) {
        main->show();
        return main;
    }
    if (name == QLatin1String("game")) {
        if (!program.existingGame() || !program.existingGame()->isVisible())
            main->Picture4_Click();
        return program.gameWindow();
    }
    if (name == QLatin1String("Form5")) {
        if (!program.existingForm5())
            main->Picture7_Click();
        program.form5()->show();
        return program.form5();
    }
    if (!program.existingForm6())
        program.form5()->Picture4_Click();
    program.form6()->Label6_Click(); // paused: Text3 takes typing
    return program.form6();
}

int timeKeys()
{
    QuietDialogs quiet;
    setDialogs(&quiet);
    TavrelApp program;
    program.startUp();
    program.existingStart()->Form_Click();
    program.form1()->Picture1_Click(); // a practice runs, so every key is checked

    const QString piece = QStringLiteral("dim pen as new 画笔(1, 2) ' 注释 ");
    const QString pasted = piece.repeated(100000 / piece.size() + 1).left(100000);
    std::printf("%-14s %9s %10s %10s %10s %14s\n", "box", "holds", "paste ms", "erase ms", "key ms",
        "100th key ms");
    for (const Box &box : boxes) {
        QWidget *window = openWindow(program, QLatin1String(box.window));
        window->show();
        auto *target = window->findChild<QWidget *>(QLatin1String(box.name));
        target->show();
        target->setFocus();
        settle();

        QElapsedTimer timer;
        QApplication::clipboard()->setText(pasted);
        timer.start();
        sendKey(target, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
        settle();
        const double pasteMs = timer.nsecsElapsed() / 1e6;

        // Erased first: a single-line box is full at 32767 characters and would refuse the key.
        timer.restart();
        sendKey(target, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        settle();
        const double eraseMs = timer.nsecsElapsed() / 1e6;

        timer.restart();
        sendKey(target, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        settle();
        const double keyMs = timer.nsecsElapsed() / 1e6;

        // A hundred more keys, each erasing and typing: what typing on costs.
        for (int i = 0; i < 99; ++i) {
            sendKey(target, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
            sendKey(target, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
            settle();
        }
        timer.restart();
        sendKey(target, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        sendKey(target, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
        settle();
        const double laterMs = timer.nsecsElapsed() / 1e6 / 2;

        QString held;
        if (auto *line = qobject_cast<QLineEdit *>(target))
            held = line->text();
        else if (auto *combo = qobject_cast<QComboBox *>(target))
            held = combo->currentText();
        else if (auto *area = qobject_cast<VbTextArea *>(target))
            held = area->text();
        std::printf("%-14s %9lld %10.1f %10.1f %10.1f %14.1f\n",
            qPrintable(
                QStringLiteral("%1.%2").arg(QLatin1String(box.window), QLatin1String(box.name))),
            qint64(held.size()), pasteMs, eraseMs, keyMs, laterMs);
        std::fflush(stdout);
    }
    setDialogs(nullptr);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    installProgramLook();
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.contains(QLatin1String("--keys")))
        return timeKeys();
    const bool warm = arguments.removeAll(QLatin1String("--warm")) > 0;
    bool ok = false;
    const int minutes = arguments.value(0).toInt(&ok);
    return soak(ok && minutes > 0 ? minutes : 10, warm);
}
