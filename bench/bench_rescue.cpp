// The cost of the search's rescue on the real content database: texts that find nothing (the
// whole rescue path, with the words read), texts with hits (the search as before, then the
// rescue's few look-ups and the common words an edit away), phrases searched word by word, and
// the first miss, which starts reading the words beside it.
//
//   VELLOX_DB=/path/to/content-all.db build/bench/bench_rescue
#include "benchsupport.h"
#include "rescuesamples.h"
#include "search/headwordindexloader.h"
#include "search/keyboardlayout.h"
#include "search/transliteration.h"

#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

QStringList misses;
QStringList withHits;
QStringList phrases;

double searchAndRescueMs(const QString &text)
{
    QElapsedTimer timer;
    timer.start();
    int count = 0;
    const QString query = withoutSurroundingMarks(text); // as the window takes a pasted text
    const QList<SearchResult> hits = searchWords(query, &count, SearchMode::All);
    benchmark::DoNotOptimize(rescueSearch(query, hits, SearchMode::All));
    return timer.nsecsElapsed() / 1e6;
}

void timeTexts(benchmark::State &state, const QStringList *texts, double (*run)(const QString &))
{
    std::vector<double> times;
    for (auto _ : state)
        for (const QString &text : *texts)
            times.push_back(run(text));
    const Percentiles p = percentilesOf(times);
    state.counters["median_ms"] = p.median;
    state.counters["p99_ms"] = p.p99;
    state.counters["texts"] = double(texts->size());
}

void firstMiss(benchmark::State &state)
{
    std::vector<double> times;
    for (auto _ : state) {
        state.PauseTiming();
        closeDatabase(); // a new open makes the next miss read the words again
        openDatabase(benchDatabase());
        state.ResumeTiming();
        times.push_back(searchAndRescueMs(QStringLiteral("qzqzqzqz")));
        state.PauseTiming();
        HeadwordIndexLoader::instance()->waitForIndex();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = percentilesOf(times).median;
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (!openDatabase(benchDatabase()))
        return 1;
    HeadwordIndexLoader::instance()->waitForIndex();
    const QStringList english =
        sampleHeadwords(QStringLiteral("1,5"), QStringLiteral("[a-z]{3,}"), 200, 11);
    const QStringList bulgarian = sampleHeadwords(
        QStringLiteral("2,3,4"), QStringLiteral("[абвгдежзийклмнопрстуфхцчшщъьюя]{3,}"), 200, 12);
    // The ways of mistyping of the quality report, with its typo generator; the texts that find
    // nothing time the whole rescue, the others the rescue beside hits (a "did you mean").
    QRandomGenerator random(13);
    QStringList candidates;
    for (const QString &word : english) {
        candidates.append(latinKeysOnLayout(word, KeyboardLayout::Bds));
        candidates.append(latinKeysOnLayout(word, KeyboardLayout::Phonetic));
        candidates.append(typoOf(word, 1, random));
    }
    for (const QString &word : bulgarian) {
        candidates.append(layoutKeysOnLatin(word, KeyboardLayout::Bds));
        candidates.append(officialTransliteration(word));
        candidates.append(typoOf(word, 1, random));
    }
    candidates.removeAll(QString());
    int count = 0;
    for (const QString &text : candidates) {
        if (searchWords(text, &count, SearchMode::All).isEmpty())
            misses.append(text);
        else
            withHits.append(text);
    }
    // Texts with hits as typing goes: every prefix of the sampled headwords from 2 letters on.
    for (const QString &word : english.mid(0, 60) + bulgarian.mid(0, 60))
        for (qsizetype length = 2; length <= word.size(); ++length)
            if (!searchWords(word.left(length), &count, SearchMode::All).isEmpty())
                withHits.append(word.left(length));

    // Phrases pasted whole: each word is looked up when the phrase finds nothing.
    QFile phraseFile(QStringLiteral(PHRASES_LIST));
    if (phraseFile.open(QIODevice::ReadOnly))
        for (const QByteArray &line : phraseFile.readAll().split('\n'))
            if (!line.startsWith('#') && line.contains('\t'))
                phrases.append(QString::fromUtf8(line.left(line.indexOf('\t'))).toLower());

    benchmark::RegisterBenchmark("rescue/firstMiss", firstMiss)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("rescue/miss", timeTexts, &misses, &searchAndRescueMs)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("rescue/hits/searchOnly", timeTexts, &withHits, &searchMs)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("rescue/hits/searchAndRescue", timeTexts, &withHits,
                                 &searchAndRescueMs)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("rescue/phrases", timeTexts, &phrases, &searchAndRescueMs)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    closeDatabase();
    benchmark::Shutdown();
    return 0;
}
