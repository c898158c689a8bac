// The search in the definitions on the real content database, keystroke by keystroke: every
// prefix of texts of one to four words, English and Bulgarian, common and rare words. Each
// benchmark reports the median and the 99th percentile of one keystroke's search.
#include "benchsupport.h"
#include "content/contentstore.h"
#include "search/definitionsearch.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const QStringList englishCommon = {"water",           "the",
                                   "a person who",    "part of the body",
                                   "used for making", "natural stream of water"};
const QStringList englishRare = {"carnivorous",       "ornithology",    "hoots at night",
                                 "two wheels pedals", "zygomatic bone", "roasted beans"};
const QStringList bulgarianCommon = {"вода",        "на",       "голям",
                                     "човек който", "за да се", "който е на"};
const QStringList bulgarianRare = {"чадър",    "ябълка",     "прозорец",
                                   "часовник", "бяла врана", "остър нож за"};

// Every text the box holds while the texts are typed: their prefixes, one letter at a time.
QStringList keystrokesOf(const QStringList &texts)
{
    // "the" gives "t", "th" and "the". Prefixes that texts share stay in the list, so "чадър" and
    // "часовник" each add "ч" and "ча", and both are timed.
    QStringList typed;
    for (const QString &text : texts)
        for (qsizetype length = 1; length <= text.size(); ++length)
            typed.append(text.left(length));
    return typed;
}

// Needs the database already open. The times of all iterations go into one sample: the 74 prefixes
// of englishCommon over three iterations make 222 times, and the 99th percentile is then the third
// largest of them.
void runKeystrokes(benchmark::State &state, const QStringList &texts)
{
    const QStringList typed = keystrokesOf(texts);
    std::vector<double> times;
    // Each keystroke's slowest time, to name the worst on stderr.
    std::vector<std::pair<double, QString>> slowest(size_t(typed.size()));
    for (auto _ : state) {
        for (qsizetype i = 0; i < typed.size(); ++i) {
            // A new timer for each keystroke keeps the bookkeeping below out of the next figure.
            // It is read before results goes out of scope, so freeing the rows isn't counted
            // either.
            QElapsedTimer timer;
            timer.start();
            const DefinitionResults results = searchDefinitions(typed.at(i));
            benchmark::DoNotOptimize(results.total);
            times.push_back(timer.nsecsElapsed() / 1e6);
            // Index i means the same keystroke in every iteration, so its slot keeps the maximum:
            // 4, 6 and 5 ms leave 6. The push above must come first, because times.back() is read
            // here.
            slowest[size_t(i)] = {std::max(slowest[size_t(i)].first, times.back()), typed.at(i)};
        }
    }
    // Sorting through reverse iterators puts the largest first; pairs compare by time, then by
    // text.
    std::sort(slowest.rbegin(), slowest.rend());
    for (size_t i = 0; i < slowest.size() && i < 5; ++i)
        std::fprintf(stderr, "  slow: %6.2f ms  \"%s\"\n", slowest[i].first,
                     qPrintable(slowest[i].second));
    const Percentiles p = percentilesOf(times);
    state.counters["keystrokes"] = double(typed.size());
    state.counters["median_ms"] = p.median;
    state.counters["p99_ms"] = p.p99;
    // The dereference needs at least one time, which the non-empty lists and the fixed iteration
    // count provide.
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
}

void EnglishCommon(benchmark::State &state)
{
    runKeystrokes(state, englishCommon);
}
void EnglishRare(benchmark::State &state)
{
    runKeystrokes(state, englishRare);
}
void BulgarianCommon(benchmark::State &state)
{
    runKeystrokes(state, bulgarianCommon);
}
void BulgarianRare(benchmark::State &state)
{
    runKeystrokes(state, bulgarianRare);
}
void AllKeystrokes(benchmark::State &state)
{
    // One sample over all four lists, so its percentiles are not an average of the other
    // benchmarks' figures.
    runKeystrokes(state, englishCommon + englishRare + bulgarianCommon + bulgarianRare);
}

// Texts a reader may paste or an entry may hold, up to the search box's 32,767 characters: the
// same word again and again, one endless word, FTS5's own syntax, words joined by zero-width
// joiners, thousands of different words. Each is searched whole and with one more and one fewer
// character, as the keystrokes after a paste.
QStringList hostileTexts()
{
    const QList<QPair<QString, QString>> kinds = {
        {"river ", ""},     {"river", ""}, {"NEAR( ", ""},     {"NEAR(", ""},
        {"OR ", ""},        {"\"*", ""},   {"вода ", ""},      {"1 2 3 ", ""},
        {"a\u200D", "zwj"}, {"", "words"}, {"AND NOT \"", ""}, {"рекаriver\u0301", ""},
    };
    QStringList texts;
    for (const int length : {100, 1000, 8000, 32767}) {
        for (const auto &[unit, kind] : kinds) {
            QString text;
            if (kind == "words") {
                // Different words: every one a term of its own.
                for (int i = 0; text.size() < length; ++i)
                    text += QString::number(i * 7919, 36) + "ing ";
            } else if (kind == "zwj") {
                for (int i = 0; text.size() < length; ++i)
                    text += QChar(u'a' + i % 26) + QString(QChar(0x200D));
            } else {
                while (text.size() < length)
                    text += unit;
            }
            text.truncate(length);
            texts << text << text.left(length - 1) << text.left(length - 1) + "x";
        }
    }
    return texts;
}

void HostileTexts(benchmark::State &state)
{
    std::vector<double> times;
    double worst = 0;
    QString worstText;
    const QStringList texts = hostileTexts();
    for (auto _ : state) {
        for (const QString &text : texts) {
            QElapsedTimer timer;
            timer.start();
            const DefinitionResults results = searchDefinitions(text);
            benchmark::DoNotOptimize(results.total);
            times.push_back(timer.nsecsElapsed() / 1e6);
            if (times.back() > 16) // over a frame
                std::fprintf(stderr, "  %6.2f ms  \"%s\" (%d characters)\n", times.back(),
                             qPrintable(text.left(24)), int(text.size()));
            if (times.back() > worst) {
                worst = times.back();
                worstText = text.left(24) + QString(" (%1 characters)").arg(text.size());
            }
        }
    }
    std::fprintf(stderr, "  slowest: %6.2f ms  \"%s\"\n", worst, qPrintable(worstText));
    const Percentiles p = percentilesOf(times);
    state.counters["keystrokes"] = double(texts.size());
    state.counters["median_ms"] = p.median;
    state.counters["p99_ms"] = p.p99;
    state.counters["max_ms"] = worst;
}

BENCHMARK(EnglishCommon)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(EnglishRare)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BulgarianCommon)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BulgarianRare)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AllKeystrokes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(HostileTexts)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // A set VELLOX_DB replaces the built-in path entirely: if it can't be opened, the program ends
    // rather than trying the other.
    const QString path = qEnvironmentVariableIsSet("VELLOX_DB")
                             ? qEnvironmentVariable("VELLOX_DB")
                             : QFile::decodeName(LUMORA_DATABASE);
    // Opened once here, ahead of every benchmark, so no figure includes the opening.
    if (!QFileInfo::exists(path) || !openDatabase(path)) {
        std::fprintf(stderr, "No content database at %s\n", qPrintable(path));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    closeDatabase();
    return 0;
}
