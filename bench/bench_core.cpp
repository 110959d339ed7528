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

static void titleListScan(benchmark::State &state)
{
    for (auto _ : state) {
        QStringList titles;
        for (int n = corpus::firstLine; n <= corpus::lastLine; ++n) {
            const QString line = corpus::loadCorpusLine(n);
            if (corpus::isTitleLine(line))
                titles.append(line);
        }
        benchmark::DoNotOptimize(titles);
    }
}
BENCHMARK(titleListScan);

static void substringScanOfAllLines(benchmark::State &state)
{
    const QString needle = QStringLiteral("Dim ");
    for (auto _ : state) {
        int matches = 0;
        for (int n = corpus::firstLine; n <= corpus::lastLine; ++n)
            matches += corpus::loadCorpusLine(n).contains(needle) ? 1 : 0;
        benchmark::DoNotOptimize(matches);
    }
}
BENCHMARK(substringScanOfAllLines);

static void searchByRecordWithEveryMatch(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(searchByRecord(QStringLiteral("Dim ")));
}
BENCHMARK(searchByRecordWithEveryMatch);

BENCHMARK_MAIN();
