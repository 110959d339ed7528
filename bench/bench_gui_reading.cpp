// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Costs of the fast-reading window: one reading tick into a short and a long content box,
// ten seconds of reading at the fast speed through the real event loop, and a search with
// many matches.
#include "app/tavrelapp.h"
#include "corpus/corpus.h"
#include "kit/picturebox.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"
#include "reading/form5.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRadioButton>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

using namespace tavrel;

namespace {

// Corpus code lines, CR LF after each, until the text holds `units` UTF-16 units.
QString contentOf(int units)
{
    QString text;
    for (int n = 102; text.size() < units; ++n) {
        const QString line = corpus::loadCorpusLine(n);
        if (!corpus::isTitleLine(line))
            text += line + QStringLiteral("\r\n");
    }
    return text.left(units);
}

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds
        = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// One tick of automatic reading, the content box already holding `range(0)` units. The reader
// stays on one long code line so that every tick appends one character to the content box;
// `range(1)` also lets the window repaint after each tick, as the running program does.
void readingTickIntoContentBox(benchmark::State &state)
{
    TavrelApp program;
    Form5 *reading = program.form5();
    reading->show();
    QCoreApplication::processEvents();
    const QString base = contentOf(int(state.range(0)));
    const bool repaint = state.range(1) != 0;
    constexpr int ticksPerRefill = 500;

    ReadingPosition &position = reading->readingPosition;
    position.lineNumber = 106; // a code line of about 100 characters
    position.loadLine();
    reading->Text2->setText(base);
    int ticks = 0;
    for (auto _ : state) {
        position.charPos = 10;
        reading->Timer1_Timer();
        if (repaint)
            QCoreApplication::processEvents();
        if (++ticks == ticksPerRefill) {
            state.PauseTiming();
            reading->Text2->setText(base);
            ticks = 0;
            state.ResumeTiming();
        }
    }
    state.SetLabel(repaint ? "tick and repaint" : "tick only");
}
BENCHMARK(readingTickIntoContentBox)
    ->Args({ 10, 0 })
    ->Args({ 10000, 0 })
    ->Args({ 10, 1 })
    ->Args({ 10000, 1 });

// Ten seconds of reading at 1 ms per character from line 101, through the real event loop.
void fastReadingForTenSeconds(benchmark::State &state)
{
    for (auto _ : state) {
        TavrelApp program;
        Form5 *reading = program.form5();
        reading->show();
        QCoreApplication::processEvents();

        long long ticks = 0;
        QObject::connect(reading->Timer1, &VbTimer::timeout, reading, [&ticks] { ++ticks; });
        reading->Option3->setChecked(true);
        reading->Check1->setChecked(true);

        QEventLoop loop;
        QTimer::singleShot(10000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        const double cpuBefore = cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        loop.exec();
        const double elapsed = clock.nsecsElapsed() / 1e9;
        const double cpu = cpuSeconds() - cpuBefore;

        reading->Check1->setChecked(false);
        state.counters["chars_per_s"] = double(ticks) / elapsed;
        state.counters["cpu_percent"] = 100.0 * cpu / elapsed;
        state.counters["chars_shown"] = double(ticks);
    }
}
BENCHMARK(fastReadingForTenSeconds)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole "按记录搜索" handler for "Dim ", with every match shown in the content box.
void searchByRecordForDim(benchmark::State &state)
{
    TavrelApp program;
    Form5 *reading = program.form5();
    reading->show();
    reading->Text3->setText(QStringLiteral("Dim "));
    const bool repaint = state.range(0) != 0;
    for (auto _ : state) {
        reading->Picture2_Click();
        if (repaint)
            QCoreApplication::processEvents();
    }
    state.counters["result_units"] = double(reading->Text2->toPlainText().size());
    state.SetLabel(repaint ? "handler and repaint" : "handler only");
}
BENCHMARK(searchByRecordForDim)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
