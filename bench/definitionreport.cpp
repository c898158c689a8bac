// How often the search in the definitions brings the intended word among its first five rows
// (the notice above the entries that lack a word not counted), for the descriptions of
// definitionsamples.tsv or of the file named on the command line (tests/data/
// learner_descriptions.tsv: descriptions as learners write them), on the real content database.
#include "content/contentstore.h"
#include "search/definitionsearch.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    const QString path = qEnvironmentVariableIsSet("VELLOX_DB")
                             ? qEnvironmentVariable("VELLOX_DB")
                             : QFile::decodeName(LUMORA_DATABASE);
    QFile samples(argc > 1 ? QFile::decodeName(argv[1]) : QStringLiteral(DEFINITION_SAMPLES));
    if (!QFileInfo::exists(path) || !openDatabase(path) || !samples.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Needs the content database at %s and %s\n", qPrintable(path),
                     qPrintable(samples.fileName()));
        return 1;
    }
    int total = 0;
    int inFirstFive = 0;
    int inRows = 0;
    for (const QString &line : QString::fromUtf8(samples.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString text = line.section(QLatin1Char('\t'), 0, 0);
        const QStringList intended =
            line.section(QLatin1Char('\t'), 1).toLower().split(QLatin1Char('|'));
        const DefinitionResults results = searchDefinitions(text);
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
    closeDatabase();
    return 0;
}
