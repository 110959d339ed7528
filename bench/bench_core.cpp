// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Costs of the corpus operations the windows run while the user waits.
#include "core/codesearch.h"
#include "corpus/corpus.h"

#include <QStringList>
#include <benchmark/benchmark.h>

using namespace tavrel;

static void loadEveryLine(benchmark::State &state)
{
    for (auto _ : state) {
        qsizetype total = 0;
        for (int n = corpus::firstLine; n <= corpus::endMarkerLine; ++n)
            total += corpus::loadCorpusLine(n).size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(loadEveryLine);

static void titleLookupOfLastTitle(benchmark::State &state)
{
    const QString title = corpus::loadCorpusLine(5149);
    for (auto _ : state)
        benchmark::DoNotOptimize(corpus::titleLookup(title));
}
BENCHMARK(titleLookupOfLastTitle);

// The title lists' scan, as the title list and the exam's entry chooser are filled.
static void titles(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(corpus::titles());
}
BENCHMARK(titles);

static void searchMessagesOfARunningSearch(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(searchMessages(QStringLiteral("Dim ")));
}
BENCHMARK(searchMessagesOfARunningSearch);

// The reading window's two searches, with texts by how much they find: hundreds of lines, a
// few dozen, nothing.
static void recordSearch(benchmark::State &state, const char *needle)
{
    const QString text = QString::fromUtf8(needle);
    for (auto _ : state)
        benchmark::DoNotOptimize(searchByRecord(text));
}
BENCHMARK_CAPTURE(recordSearch, manyMatches, "Dim ");
BENCHMARK_CAPTURE(recordSearch, fewMatches, "DataTable");
BENCHMARK_CAPTURE(recordSearch, noMatch, "zzzz");

static void titleSearch(benchmark::State &state, const char *needle)
{
    const QString text = QString::fromUtf8(needle);
    for (auto _ : state)
        benchmark::DoNotOptimize(searchByTitle(text));
}
BENCHMARK_CAPTURE(titleSearch, manyMatches, "命名空间");
BENCHMARK_CAPTURE(titleSearch, fewMatches, "DataTable");
BENCHMARK_CAPTURE(titleSearch, noMatch, "zzzz");

BENCHMARK_MAIN();
