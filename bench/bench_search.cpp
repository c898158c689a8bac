// Search latency per prefix length on a synthetic database of the real shape (and on the real
// content database when it exists), next to the bare search statement stepped without decoding.
#include "benchsupport.h"
#include "content/contentstore.h"
#include "contentwriter.h"
#include "search/search.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>

namespace {

const QString latin = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString cyrillic = QStringLiteral("абвгдежзийклмнопрстуфхцчшщъьюя");

QString randomWord(QRandomGenerator &random, const QString &alphabet)
{
    // Frequent letters first: a skewed distribution like real text.
    QString word;
    const int length = 2 + random.bounded(10);
    for (int i = 0; i < length; ++i) {
        const int bound = int(alphabet.size());
        word += alphabet.at(qMin(random.bounded(bound), random.bounded(bound)));
    }
    return word;
}

// A synthetic database is used again only when it is newer than this program (whose build follows
// every change of the writer and of the shape drawn here) and the store opens it, which it does
// only for a database of the schema it reads.
bool isFresh(const QString &path)
{
    const QFileInfo file(path);
    const QFileInfo program(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    if (!file.isFile() || file.lastModified() < program.lastModified())
        return false;
    const bool usable = openDatabase(path);
    closeDatabase();
    return usable;
}

bool buildSynthetic(const QString &path)
{
    if (isFresh(path))
        return true;
    std::fprintf(stderr, "Building the synthetic database at %s...\n", qPrintable(path));
    // Written under another name and renamed when complete: an interrupted build leaves no
    // half-written database to be taken for a fresh one.
    const QString partial = path + QStringLiteral(".partial");
    QRandomGenerator random(1);
    ContentWriter writer;
    if (!writer.create(partial))
        return false;
    const int lemmas = 250000;
    int id = 0;
    int meaning = 0;
    for (int i = 0; i < lemmas; ++i) {
        const QString &alphabet = i % 2 ? cyrillic : latin;
        const QString lemma = randomWord(random, alphabet);
        const int lemmaId = ++id;
        writer.addWord(lemmaId, lemma);
        const int dictionaries = 1 + random.bounded(2);
        for (int d = 0; d < dictionaries; ++d) {
            QByteArray text;
            const int size = 50 + random.bounded(1950);
            while (text.size() < size)
                text += (randomWord(random, alphabet) + QLatin1Char(' ')).toUtf8();
            writer.addMeaning(++meaning, text);
            writer.addLink(lemmaId, i % 2 ? 1 + random.bounded(4) : 5 - 4 * (d % 2), meaning);
        }
        // Forms pointing at the lemma: three on average.
        for (int f = 0; f < 3; ++f)
            writer.addWord(++id, lemma + alphabet.at(random.bounded(int(alphabet.size()))),
                           lemmaId);
    }
    if (!writer.finish())
        return false;
    QFile::remove(path);
    return QFile::rename(partial, path);
}

QStringList prefixesOf(int length)
{
    // Every prefix of this length from a fixed list of common starts, both scripts.
    static const QStringList seeds = {
        "abandon", "become",   "constant",  "different", "example", "follow",
        "general", "house",    "important", "language",  "machine", "number",
        "people",  "question", "relation",  "system",    "through", "understand",
        "village", "water",    "английски", "българия",  "вода",    "голям",
        "дете",    "език",     "живот",     "книга",     "маса",    "начин",
        "отговор", "работа",   "следващ",   "тяхно",     "училище", "човек"};
    QStringList out;
    for (const QString &seed : seeds)
        out.append(seed.left(length));
    return out;
}

void report(benchmark::State &state, std::vector<double> &times)
{
    const Percentiles p = percentilesOf(times);
    state.counters["median_ms"] = p.median;
    state.counters["p99_ms"] = p.p99;
}

bool open(const QString &path)
{
    return openDatabase(path);
}

// Times each search of the prefixes of one length; the database is opened outside the timing.
void timeSearches(benchmark::State &state, const QString &path, double (*search)(const QString &))
{
    if (!open(path)) {
        state.SkipWithError("cannot open the database");
        return;
    }
    std::vector<double> times;
    const QStringList prefixes = prefixesOf(int(state.range(0)));
    for (auto _ : state) {
        for (const QString &prefix : prefixes)
            times.push_back(search(prefix));
    }
    report(state, times);
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    QList<QPair<QString, QString>> databases = {
        {QStringLiteral("synthetic"), QStringLiteral(SYNTHETIC_DATABASE)}};
    if (QFileInfo::exists(LUMORA_DATABASE))
        databases.append({QStringLiteral("real"), QStringLiteral(LUMORA_DATABASE)});
    if (!buildSynthetic(SYNTHETIC_DATABASE))
        return 1;
    for (const auto &[name, path] : databases) {
        benchmark::RegisterBenchmark(("searchWords/" + name).toUtf8().constData(), timeSearches,
                                     path, &searchMs)
            ->DenseRange(1, 6)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("bareStatement/" + name).toUtf8().constData(), timeSearches,
                                     path, &bareStatementMs)
            ->DenseRange(1, 6)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    closeDatabase();
    benchmark::Shutdown();
    return 0;
}
