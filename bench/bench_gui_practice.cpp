// The practice window's costs that the user waits on: building it (with the two title lists
// of 1099 items), refilling those lists, one statistics tick, and one accepted line through
// to the next question.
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
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <memory>

using namespace tavrel;

namespace {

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
