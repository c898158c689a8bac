// Whether common Bulgarian forms (irregular plurals, articled forms, aorist and imperfect,
// participles, imperatives) reach their lemma through the real search: a hit on the form itself
// whose Bulgarian Dictionary entry is the lemma's (its headword stands in capitals there).
// Usage: bulgarianformsreport [DATABASE] [FORMS.tsv]; prints the misses and the share.
#include "content/contentstore.h"
#include "search/search.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

namespace {

bool reaches(const QString &form, const QString &lemma)
{
    int count = 0;
    const QRegularExpression headword(QStringLiteral("(^|[^\\p{L}])") +
                                          QRegularExpression::escape(lemma.toUpper()) +
                                          QStringLiteral("($|[^\\p{L}])"),
                                      QRegularExpression::UseUnicodePropertiesOption);
    for (const SearchResult &hit : searchWords(form, &count, SearchMode::All)) {
        if (hit.dictionaryId == 3 && hit.word.compare(form, Qt::CaseInsensitive) == 0 &&
            headword.match(hit.preview).hasMatch())
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString database = args.value(1, QStringLiteral(LUMORA_DATABASE));
    const QString list = args.value(2, QStringLiteral(FORMS_LIST));
    QFile file(list);
    if (!file.open(QIODevice::ReadOnly) || !openDatabase(database.toUtf8().constData())) {
        std::fprintf(stderr, "cannot read %s or %s\n", qPrintable(list), qPrintable(database));
        return 1;
    }
    int total = 0;
    int reached = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (line.startsWith(QLatin1Char('#')) || fields.size() != 2)
            continue;
        ++total;
        if (reaches(fields.at(0), fields.at(1)))
            ++reached;
        else
            std::printf("miss: %s -> %s\n", qPrintable(fields.at(0)), qPrintable(fields.at(1)));
    }
    closeDatabase();
    std::printf("%d of %d forms reach their lemma (%.1f %%)\n", reached, total,
                total ? 100.0 * reached / total : 0.0);
    return total > 0 && reached * 100 >= total * 98 ? 0 : 1;
}
