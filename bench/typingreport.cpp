// How quickly typing finds a word on the real content database: common English lemmas (by
// WordNet's tagged sense counts), Bulgarian thesaurus headwords and inflected forms. Typed in
// full each must come first; the report gives the share of its letters typed before it shows
// among the first eight hits.
#include "content/contentstore.h"
#include "content/databasepath.h"
#include "search/headwordindexloader.h"
#include "search/search.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace {

// Sums each lemma's counts over the four part-of-speech files, so a word used as both noun and
// verb is ranked by its total. A file that cannot be opened is skipped; with none of them the list
// is empty and the English row reports 0 words.
QStringList frequentEnglishLemmas(int count)
{
    QHash<QString, int> tags;
    for (const char *pos : {"noun", "verb", "adj", "adv"}) {
        QFile file(QStringLiteral("/usr/share/wordnet/index.") + QLatin1String(pos));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        while (!file.atEnd()) {
            const QList<QByteArray> fields = file.readLine().split(' ');
            // The licence text at the head of WordNet's index files is indented, so a leading
            // space marks a line that holds no lemma.
            if (fields.size() < 6 || fields.at(0).isEmpty() || fields.at(0).startsWith(' '))
                continue;
            const int pointers = fields.at(3).toInt();
            // The pointer symbols vary in number and push the later fields along. With 2 pointers
            // they fill fields 4 and 5, the sense count is field 6 and the tagged count field 7,
            // which is 4 + 2 + 1.
            if (4 + pointers + 1 < fields.size())
                tags[QString::fromUtf8(fields.at(0))] += fields.at(4 + pointers + 1).toInt();
        }
    }
    QList<QPair<int, QString>> ranked;
    for (auto it = tags.constBegin(); it != tags.constEnd(); ++it) {
        if (!it.key().contains(QLatin1Char('_')) && it.key().size() > 1)
            ranked.append({-it.value(), it.key()});
    }
    // Counts are stored negated, so an ascending sort puts the most used first: -120 comes before
    // -7. Equal counts fall back to the word itself, which keeps the choice independent of the
    // hash's order.
    std::sort(ranked.begin(), ranked.end());
    QStringList words;
    for (int i = 0; i < count && i < ranked.size(); ++i)
        words.append(ranked.at(i).second);
    return words;
}

// The SQL must take its row limit as ?1 and give the word in column 0. A failing step ends the
// loop just as the last row does, leaving a shorter list.
QStringList query(sqlite3 *db, const char *sql, int count)
{
    QStringList words;
    const Statement statement = prepareStatement(db, sql);
    sqlite3_bind_int(statement.get(), 1, count);
    while (sqlite3_step(statement.get()) == SQLITE_ROW)
        words.append(columnText(statement.get(), 0));
    return words;
}

struct Outcome
{
    int found = 0;
    int first = 0;
    // A running sum while measure() loops, then the mean over the found words only.
    double share = 0;
    QStringList missing;
};

Outcome measure(const QStringList &words)
{
    Outcome outcome;
    for (const QString &word : words) {
        int count = 0;
        const QString text = word.toLower();
        const QList<SearchResult> full = searchWords(text, &count, SearchMode::All);
        // The search text is lower-cased but the hit is compared with the word as stored, so case
        // counts here.
        if (!full.isEmpty() && full.first().word == word)
            ++outcome.first;
        bool shown = false;
        // Tries ever longer prefixes and stops at the first that shows the word: one of 8 letters
        // seen after 3 adds 0.375.
        for (int length = 1; length <= text.size() && !shown; ++length) {
            const QList<SearchResult> hits =
                searchWords(text.left(length), &count, SearchMode::All);
            for (int i = 0; i < hits.size() && i < 8; ++i) {
                if (hits.at(i).word == word) {
                    shown = true;
                    outcome.share += double(length) / text.size();
                    break;
                }
            }
        }
        if (shown)
            ++outcome.found;
        else
            outcome.missing.append(word);
    }
    if (outcome.found)
        outcome.share /= outcome.found;
    return outcome;
}

void print(const char *name, const QStringList &words, const Outcome &outcome)
{
    std::printf(
        "%-22s %4d words: first when typed in full %4d, found %4d, mean share typed %.0f %%\n",
        name, int(words.size()), outcome.first, outcome.found, 100 * outcome.share);
    if (!outcome.missing.isEmpty())
        std::printf("    not found: %s\n",
                    qPrintable(outcome.missing.mid(0, 20).join(QLatin1String(", "))));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString path = argc > 1 ? QFile::decodeName(argv[1]) : databasePath();
    sqlite3 *db = nullptr;
    if (!openDatabase(path) || sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                               SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "typingreport: cannot open %s\n", qPrintable(path));
        return 1;
    }
    // The window has the frequency lists from its first searches on, which order the hits.
    HeadwordIndexLoader::instance()->waitForIndex();
    const QStringList english = frequentEnglishLemmas(600);
    // Thesaurus headwords with the most meaning groups are the most used words.
    const QStringList bulgarian = query(
        db,
        "SELECT words.word FROM words JOIN links ON links.word_id = words._id JOIN meanings ON "
        "meanings._id = links.meaning_id WHERE links.dictionary_id = 4 AND words.word NOT LIKE '% "
        "%' "
        "ORDER BY length(meanings.meaning_blob) DESC, words._id LIMIT ?1",
        400);
    const QStringList forms = query(
        db,
        "SELECT form.word FROM words AS form JOIN words AS lemma ON lemma._id = form.inflection_of "
        "WHERE form.inflection_of <> 0 AND form.word NOT LIKE '% %' AND form._id % 97 = 0 "
        "ORDER BY form._id LIMIT ?1",
        500);
    sqlite3_close(db);
    std::printf("Database: %s\n", qPrintable(path));
    print("English lemmas", english, measure(english));
    print("Bulgarian thesaurus", bulgarian, measure(bulgarian));
    print("Inflected forms", forms, measure(forms));
    closeDatabase();
    return 0;
}
