// How often the search in the definitions brings the intended word among its first five rows
// (the notice above the entries that lack a word not counted), for the descriptions of
// definitionsamples.tsv or of the file named on the command line (tests/data/
// learner_descriptions.tsv: descriptions as learners write them), on the real content database.
// With --typed, every description is typed a letter at a time first, and the times of the
// keystrokes and of the last keys follow.
#include "content/contentstore.h"
#include "search/definitionsearch.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Kept apart, so that callgrind can count the last keys alone (--toggle-collect=lastKey*).
Q_NEVER_INLINE DefinitionResults lastKey(const QString &text)
{
    return searchDefinitions(text);
}

double percentile(std::vector<double> times, double share)
{
    if (times.empty())
        return 0;
    std::sort(times.begin(), times.end());
    return times.at(std::min(times.size() - 1, size_t(share * double(times.size()))));
}

} // namespace

int main(int argc, char **argv)
{
    // --typed: each description is typed a letter at a time, every keystroke searched, as the
    // mode does; the report then also gives the times of the keystrokes and of the last keys.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const bool typed = arguments.removeAll(QStringLiteral("--typed")) > 0;
    const QString path = qEnvironmentVariableIsSet("VELLOX_DB")
                             ? qEnvironmentVariable("VELLOX_DB")
                             : QFile::decodeName(LUMORA_DATABASE);
    QFile samples(!arguments.isEmpty() ? arguments.first() : QStringLiteral(DEFINITION_SAMPLES));
    if (!QFileInfo::exists(path) || !openDatabase(path) || !samples.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Needs the content database at %s and %s\n", qPrintable(path),
                     qPrintable(samples.fileName()));
        return 1;
    }
    std::vector<double> keyTimes;
    std::vector<double> lastTimes;
    int total = 0;
    int inFirstFive = 0;
    int inRows = 0;
    for (const QString &line : QString::fromUtf8(samples.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString text = line.section(QLatin1Char('\t'), 0, 0);
        const QStringList intended =
            line.section(QLatin1Char('\t'), 1).toLower().split(QLatin1Char('|'));
        if (typed) {
            for (qsizetype length = 1; length < text.size(); ++length) {
                QElapsedTimer timer;
                timer.start();
                const DefinitionResults results = searchDefinitions(text.left(length));
                keyTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
            }
        }
        QElapsedTimer timer;
        timer.start();
        const DefinitionResults results = lastKey(text);
        lastTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
        keyTimes.push_back(lastTimes.back());
        // The rows the reader sees: the hits with every word, then those that lack one.
        const QList<DefinitionHit> rows = results.hits + results.nearHits;
        // Where the intended word stands among all the rows (0: not among them), so that a
        // miss of the ranking tells from a description that shares too few words with the entry.
        int rank = 0;
        for (int i = 0; i < rows.size() && rank == 0; ++i) {
            if (intended.contains(rows.at(i).result.word.toLower()))
                rank = i + 1;
        }
        ++total;
        inRows += rank > 0 ? 1 : 0;
        rank = rank <= 5 ? rank : -rank;
        inFirstFive += rank > 0 ? 1 : 0;
        QStringList firstRows;
        for (int i = 0; i < rows.size() && i < 5; ++i)
            firstRows.append(rows.at(i).result.word);
        std::printf("%s  %-45s -> %s [%d of %d] %s\n", rank > 0 ? "ok  " : "MISS", qPrintable(text),
                    qPrintable(intended.join(QLatin1Char('|'))), rank, results.total,
                    qPrintable(firstRows.join(QStringLiteral(", "))));
    }
    std::printf("\nIntended word in the first five rows: %d of %d (%.0f %%); among the rows at "
                "all: %d\n",
                inFirstFive, total, total ? 100.0 * inFirstFive / total : 0.0, inRows);
    if (typed)
        std::printf("Every keystroke (%d): median %.2f ms, p99 %.2f ms; the last keys (%d): "
                    "median %.2f ms, p99 %.2f ms, slowest %.2f ms\n",
                    int(keyTimes.size()), percentile(keyTimes, 0.5), percentile(keyTimes, 0.99),
                    int(lastTimes.size()), percentile(lastTimes, 0.5), percentile(lastTimes, 0.99),
                    percentile(lastTimes, 1));
    closeDatabase();
    return 0;
}
