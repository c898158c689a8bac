// Parse and render time of large meanings: generated ones from 64 KB to 1 MB (growth must be
// linear) and the largest meanings of the real content database when it exists; first the cost
// of one parse in a fresh process, page faults included.
#include "content/contentstore.h"
#include "format/meaningparser.h"
#include "meaning/meaningrenderer.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>
#include <sqlite3.h>

namespace {

QString generatedMeaning(int bytes)
{
    QString text;
    for (int i = 0; text.size() < bytes; ++i) {
        if (i % 300 == 0)
            text += QStringLiteral("%1. n.\n").arg(QLatin1String(i / 300 % 2 ? "II" : "I"));
        text += QStringLiteral("%1. (label) to RUN fast; \"they run home\" [= sprint, dash]\n")
                    .arg(i % 999 + 1);
    }
    return text;
}

void parseAndRender(benchmark::State &state)
{
    const QString text = generatedMeaning(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(renderMeaning(parseMeaning(text, QStringLiteral("run"), true)));
    state.SetBytesProcessed(state.iterations() * text.size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(parseAndRender)
    ->RangeMultiplier(2)
    ->Range(64 << 10, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void largestRealMeanings(benchmark::State &state)
{
    QList<QPair<QString, QPair<QString, bool>>> meanings; // text, headword, wordNet
    sqlite3 *db = nullptr;
    sqlite3_open_v2(LUMORA_DATABASE, &db, SQLITE_OPEN_READONLY, nullptr);
    Statement statement = prepareStatement(
        db, "SELECT words.word, links.dictionary_id, meanings._id, meanings.meaning_blob "
            "FROM meanings JOIN links ON links.meaning_id = meanings._id JOIN words ON "
            "words._id = links.word_id ORDER BY length(meanings.meaning_blob) DESC LIMIT 20");
    qint64 bytes = 0;
    sqlite3_stmt *row = statement.get();
    while (row && sqlite3_step(row) == SQLITE_ROW) {
        const QByteArray text = decodeMeaningBlob(
            sqlite3_column_blob(row, 3), sqlite3_column_bytes(row, 3), sqlite3_column_int(row, 2));
        bytes += text.size();
        meanings.append(
            {QString::fromUtf8(text), {columnText(row, 0), sqlite3_column_int(row, 1) == 5}});
    }
    statement.reset();
    sqlite3_close(db);
    for (auto _ : state) {
        for (const auto &[text, headword] : meanings)
            benchmark::DoNotOptimize(
                renderMeaning(parseMeaning(text, headword.first, headword.second)));
    }
    state.counters["meanings"] = double(meanings.size());
    state.counters["largest_kb"] =
        meanings.isEmpty() ? 0 : meanings.first().first.toUtf8().size() / 1024.0;
    state.SetBytesProcessed(state.iterations() * bytes);
}

} // namespace

// The first parse of a 1 MB meaning in a fresh process: every page of the ~25 MB its runs and
// HTML take is new to the process, which is the cost a reader would meet.
void reportFirstParse()
{
    const QString text = generatedMeaning(1 << 20);
    QElapsedTimer timer;
    timer.start();
    const QString html = renderMeaning(parseMeaning(text, QStringLiteral("run"), true));
    std::printf("first parse and render of 1 MB in this process: %.1f ms (%lld characters of "
                "HTML)\n",
                timer.nsecsElapsed() / 1e6, static_cast<long long>(html.size()));
}

int main(int argc, char **argv)
{
    reportFirstParse();
    // From here on glibc keeps freed memory: otherwise, whenever it hands a run's memory back to
    // the kernel, the next run pays thousands of page faults again (10-15 us each on the
    // development VMs), and the figures would measure glibc's trimming, not the parser.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    benchmark::Initialize(&argc, argv);
    if (QFileInfo::exists(LUMORA_DATABASE))
        benchmark::RegisterBenchmark("largestRealMeanings/20", largestRealMeanings)
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
