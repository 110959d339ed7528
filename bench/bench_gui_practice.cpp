// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice window's costs that the user waits on: building it (with the two title lists
// of 1099 items), refilling those lists, one statistics tick, one key typed into the input
// box, and one accepted line through to the next question.
#include "app/tavrelapp.h"
#include "exam/game.h"
#include "kit/picturebox.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbshape.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"
#include "practice/form1.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <memory>

using namespace tavrel;

namespace {

void sendKey(QWidget *box, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &press);
    QCoreApplication::sendEvent(box, &release);
}

void pressEnter(QWidget *box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(box, &press);
    QCoreApplication::sendEvent(box, &release);
}

// A program whose main window runs the "VB.NET" set.
std::unique_ptr<TavrelApp> practising()
{
    auto program = std::make_unique<TavrelApp>();
    Form1 *form = program->form1();
    form->show();
    form->Picture1_Click();
    return program;
}

void BM_PracticeCreateMainWindow(benchmark::State &state)
{
    for (auto _ : state) {
        auto program = std::make_unique<TavrelApp>();
        benchmark::DoNotOptimize(program->form1());
        state.PauseTiming();
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PracticeCreateMainWindow)->Unit(benchmark::kMillisecond);

// The "记忆考场" button's part of it: both lists emptied and refilled.
void BM_PracticeRefillTitleLists(benchmark::State &state)
{
    TavrelApp program;
    Form1 *form = program.form1();
    for (auto _ : state) {
        program.gameWindow()->Combo1->clearAll();
        form->LXBC();
    }
}
BENCHMARK(BM_PracticeRefillTitleLists)->Unit(benchmark::kMillisecond);

void BM_PracticeStatisticsTick(benchmark::State &state)
{
    const auto program = practising();
    Form1 *form = program->form1();
    form->Text1->setText(form->Label1->caption().left(20));
    form->Label29->setCaption(QStringLiteral("540"));
    form->Label24->setCaption(QStringLiteral("120"));
    for (auto _ : state)
        form->Timer1_Timer();
}
BENCHMARK(BM_PracticeStatisticsTick)->Unit(benchmark::kMicrosecond);

// One character typed and erased again, half way into the question, with the box painted
// after each key as the screen would be. range(0): 0 types the question's own character,
// 1 a wrong one.
void BM_PracticeTypeKey(benchmark::State &state)
{
    const auto program = practising();
    Form1 *form = program->form1();
    const QString question = form->Label1->caption();
    const int half = question.size() / 2;
    form->Text1->setText(question.left(half));
    const QString key = state.range(0) == 0 ? question.mid(half, 1) : QStringLiteral("#");
    QImage canvas(form->Text1->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        sendKey(form->Text1, Qt::Key_unknown, key);
        form->Text1->render(&canvas);
        sendKey(form->Text1, Qt::Key_Backspace, QStringLiteral("\b"));
        form->Text1->render(&canvas);
    }
}
BENCHMARK(BM_PracticeTypeKey)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PracticeAcceptLine(benchmark::State &state)
{
    const auto program = practising();
    Form1 *form = program->form1();
    for (auto _ : state) {
        state.PauseTiming();
        form->Text1->setText(form->Label1->caption());
        state.ResumeTiming();
        pressEnter(form->Text1);
    }
}
BENCHMARK(BM_PracticeAcceptLine)->Unit(benchmark::kMicrosecond);

} // namespace
