// Whether common Bulgarian forms (irregular plurals, articled forms, aorist and imperfect,
// participles, imperatives) reach their lemma through the real search: a hit on the form itself
// whose Bulgarian Dictionary entry is the lemma's (its headword stands in capitals there).
// Also the share of Bulgarian Dictionary entries that still read only "(форми) X", names aside.
// Usage: bulgarianformsreport [DATABASE] [FORMS.tsv]; prints the misses and the shares.
#include "content/contentstore.h"
#include "search/search.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <sqlite3.h>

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

// Entries of dictionary 3, names among them, and entries whose only line besides the
// headings, synonyms and English equivalents is one "(форми)" word.
struct EntryCounts
{
    int entries = 0;
    int names = 0;
    int formsOnly = 0;
};

EntryCounts countEntries(const QString &database)
{
    EntryCounts counts;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(database).constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return counts;
    }
    Statement statement =
        prepareStatement(db, "SELECT meanings._id, meanings.meaning_blob FROM links JOIN meanings "
                             "ON meanings._id = links.meaning_id WHERE links.dictionary_id = 3");
    static const QRegularExpression heading(QStringLiteral("^[IVX]+\\."));
    sqlite3_stmt *row = statement.get();
    while (row && sqlite3_step(row) == SQLITE_ROW) {
        const QString meaning = QString::fromUtf8(decodeMeaningBlob(
            sqlite3_column_blob(row, 1), sqlite3_column_bytes(row, 1), sqlite3_column_int(row, 0)));
        ++counts.entries;
        if (meaning.contains(QStringLiteral("(собствено име)"))) {
            ++counts.names;
            continue;
        }
        QStringList body;
        for (const QString &line : meaning.split(QLatin1Char('\n'))) {
            if (!heading.match(line).hasMatch() && !line.contains(QStringLiteral("(синоними)")) &&
                !line.contains(QStringLiteral("(англ.)")))
                body.append(line);
        }
        if (body.size() == 1 && body.first().contains(QStringLiteral("(форми)")) &&
            !body.first().contains(QLatin1Char(',')))
            ++counts.formsOnly;
    }
    statement.reset();
    sqlite3_close(db);
    return counts;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString database = args.value(1, QStringLiteral(LUMORA_DATABASE));
    const QString list = args.value(2, QStringLiteral(FORMS_LIST));
    QFile file(list);
    if (!file.open(QIODevice::ReadOnly) || !openDatabase(database)) {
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
    const EntryCounts counts = countEntries(database);
    const int words = counts.entries - counts.names;
    std::printf("Bulgarian Dictionary: %d entries, %d names, %d read only \"(форми) X\" "
                "(%.2f %% of the %d besides names)\n",
                counts.entries, counts.names, counts.formsOnly,
                words ? 100.0 * counts.formsOnly / words : 0.0, words);
    return total > 0 && reached * 100 >= total * 98 ? 0 : 1;
}
