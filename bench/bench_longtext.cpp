// One keystroke on a long search text, on the real content database: the search and its rescue
// as the window runs them, for texts of 100 to 32,767 code units (the box's limit) in Latin,
// Cyrillic, mixed and right-to-left script, with hits and without. Each keystroke must stay
// within one frame (16 ms).
//
//   VELLOX_DB=/path/to/content-all.db build/bench/bench_longtext
#include "benchsupport.h"
#include "rescuesamples.h"
#include "search/headwordindexloader.h"

#include <benchmark/benchmark.h>

namespace {

// The texts people paste: prose in English, in Bulgarian, in Bulgarian spelt in Latin letters
// (every letter read each way it may be), both languages mixed, and a script the dictionary
// does not hold.
const char *const units[] = {
    "the quick brown fox jumps over the lazy dog and runs away, ",
    "бързата кафява лисица прескача мързеливото куче и бяга, ",
    "yayuyoshtzhchtsyaiujuja kyshta 4ovek shtastie qbalka ",
    "a house къща and a garden градина, ",
    "שלום עולם مرحبا بالعالم ",
};
const char *const unitNames[] = {"english", "bulgarian", "latinBulgarian", "mixed", "rightToLeft"};

QString longText(int unit, int length)
{
    const QString text = QString::fromUtf8(units[unit]);
    QString out;
    out.reserve(length);
    while (out.size() < length)
        out += text;
    out.truncate(length);
    return out;
}

// A keystroke that makes the text one character longer, and the one that takes it back.
void keystroke(benchmark::State &state)
{
    const QString text = longText(int(state.range(0)), int(state.range(1)));
    const SearchMode mode = SearchMode(state.range(2));
    std::vector<double> times;
    int step = 0;
    for (auto _ : state) {
        const QString typed = (step++ % 2 ? text.chopped(1) : text).toLower();
        QElapsedTimer timer;
        timer.start();
        int count = 0;
        const QList<SearchResult> hits = searchWords(typed, &count, mode);
        benchmark::DoNotOptimize(rescueSearch(typed, hits, mode));
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    const Percentiles p = percentilesOf(times);
    state.counters["median_ms"] = p.median;
    state.counters["p99_ms"] = p.p99;
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
    state.SetLabel(unitNames[state.range(0)]);
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (!openDatabase(benchDatabase()))
        return 1;
    // The words read, as after the first miss of a session: the bounds are the database's own.
    HeadwordIndexLoader::instance()->waitForIndex();
    auto *bench = benchmark::RegisterBenchmark("longText/keystroke", keystroke);
    for (int mode : {int(SearchMode::All), int(SearchMode::EnglishOnly)})
        for (int unit = 0; unit < int(std::size(units)); ++unit)
            for (int length : {100, 1000, 10000, 32767})
                bench->Args({unit, length, mode});
    bench->ArgNames({"script", "length", "mode"})->Unit(benchmark::kMillisecond)->Iterations(20);
    benchmark::RunSpecifiedBenchmarks();
    closeDatabase();
    benchmark::Shutdown();
    return 0;
}
