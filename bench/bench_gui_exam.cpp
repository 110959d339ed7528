// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The memory exam: one countdown tick (every 1 ms at the fast speed) and opening the exam.
#include "app/tavrelapp.h"
#include "corpus/corpus.h"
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
#include <QStringList>
#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

// The chooser refilled as the title-list builder does: a scan of lines 101..5150.
void fillChooser(game *exam)
{
    QStringList titles;
    for (int n = corpus::firstLine; n <= corpus::lastLine; ++n) {
        const QString text = corpus::loadCorpusLine(n);
        if (corpus::isTitleLine(text))
            titles.append(text);
    }
    exam->Combo1->addItems(titles);
}

game *startedExam(TavrelApp &program)
{
    game *exam = program.gameWindow();
    exam->show();
    exam->Combo1->clearAll();
    fillChooser(exam);
    exam->Combo1->setCurrentIndex(0);
    emit exam->Combo1->activated(0);
    // Far from 0, so that every measured tick is an ordinary one.
    exam->Label4->setCaption(QStringLiteral("1000000000"));
    return exam;
}

void flushEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The handler alone: what a tick costs the user-interface thread before painting.
static void BM_ExamCountdownTick(benchmark::State &state)
{
    TavrelApp program;
    game *exam = startedExam(program);
    exam->Timer1->setEnabled(false); // the benchmark drives the ticks
    for (auto _ : state)
        exam->Timer1_Timer();
    flushEvents();
}
BENCHMARK(BM_ExamCountdownTick);

// A tick with the repaint of the countdown label that follows it.
static void BM_ExamCountdownTickPainted(benchmark::State &state)
{
    TavrelApp program;
    game *exam = startedExam(program);
    exam->Timer1->setEnabled(false);
    flushEvents();
    for (auto _ : state) {
        exam->Timer1_Timer();
        QCoreApplication::processEvents();
    }
    flushEvents();
}
BENCHMARK(BM_ExamCountdownTickPainted);

// The main window's "记忆考场": the exam created anew (it was closed), its chooser cleared and
// refilled with the 1099 titles, shown.
static void BM_ExamOpen(benchmark::State &state)
{
    TavrelApp program;
    program.form1();
    for (auto _ : state) {
        game *exam = program.gameWindow();
        exam->Combo1->clearAll();
        fillChooser(exam);
        exam->show();
        program.form1()->hide();
        state.PauseTiming();
        program.closeWindow(exam);
        flushEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ExamOpen)->Unit(benchmark::kMillisecond);
