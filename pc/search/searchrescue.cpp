#include "searchrescue.h"

#include "headwordindex.h"
#include "keyboardlayout.h"
#include "spellingsuggest.h"
#include "transliteration.h"

#include <sqlite3.h>

#include <memory>

namespace {

constexpr int offerReadings = 2;      // Latin readings looked up for a text that has hits
constexpr int missReadings = 256;     // Latin readings checked in memory for a text without
constexpr int searchesPerTier = 3;    // readings searched before giving up on a tier
constexpr int formReadings = 8;       // readings looked up as forms in the database
constexpr int suggestionCount = 5;    // spelling suggestions shown
constexpr int minimumOfferLength = 3; // shorter texts read as too many words by chance

// The index of the open database, built on first use and again after another open.
const HeadwordIndex &headwordIndex()
{
    static std::unique_ptr<HeadwordIndex> index;
    static int generation = -1;
    if (!index || generation != databaseGeneration()) {
        index = std::make_unique<HeadwordIndex>(HeadwordIndex::fromDatabase());
        generation = databaseGeneration();
    }
    return *index;
}

// Whether one of the statement's rows is the text, case aside. Finalizes the statement.
bool rowsHoldWord(sqlite3_stmt *statement, const QString &folded)
{
    bool found = false;
    while (statement && !found && sqlite3_step(statement) == SQLITE_ROW)
        found = columnText(statement, 0).toCaseFolded() == folded;
    sqlite3_finalize(statement);
    return found;
}

// Whether the text is a word of the database that the mode searches. The words alone are
// looked up first: that is cheaper, and most texts asked about are no words.
bool isWordInMode(const QString &text, SearchMode mode)
{
    const QString folded = text.toCaseFolded();
    const QByteArray query = ftsWholeWordQuery(text);
    if (!rowsHoldWord(prepareWordMatch(query.constData(), 50), folded))
        return false;
    if (mode != SearchMode::EnglishOnly && mode != SearchMode::BulgarianRelated)
        return true;
    return rowsHoldWord(prepareSearch(query.constData(), mode, 50), folded);
}

} // namespace

bool hitsIncludeText(const QList<SearchResult> &hits, const QString &text)
{
    const QString folded = text.toCaseFolded();
    for (const SearchResult &hit : hits)
        if (hit.word.size() == folded.size() && hit.word.toCaseFolded() == folded)
            return true;
    return false;
}

QStringList typedTextReadings(const QString &text, int transliterationLimit)
{
    QStringList readings = keyboardLayoutReadings(text);
    for (const QString &reading : cyrillicReadings(text, transliterationLimit))
        if (!readings.contains(reading))
            readings.append(reading);
    return readings;
}

SearchRescue rescueSearch(const QString &text, const QList<SearchResult> &hits, SearchMode mode)
{
    SearchRescue rescue;
    if (text.trimmed().isEmpty() || hitsIncludeText(hits, text))
        return rescue;

    if (!hits.isEmpty()) {
        // Typing goes on through many texts with hits: only a few exact look-ups here, and the
        // words are not read into memory.
        if (text.size() < minimumOfferLength)
            return rescue;
        for (const QString &reading : typedTextReadings(text, offerReadings)) {
            if (isWordInMode(reading, mode)) {
                rescue.kind = RescueKind::DidYouMean;
                rescue.text = reading;
                return rescue;
            }
        }
        return rescue;
    }

    const HeadwordIndex &index = headwordIndex();
    const QStringList readings = typedTextReadings(text, missReadings);
    auto searchReading = [&](const QString &reading) {
        int count = 0;
        QList<SearchResult> results = searchWords(reading, &count, mode);
        if (results.isEmpty())
            return false;
        rescue.kind = RescueKind::ShowingResultsFor;
        rescue.text = reading;
        rescue.results = std::move(results);
        return true;
    };
    // Readings that are headwords first; the index holds no forms, so next the likeliest
    // readings are looked up as words in the database; last the readings that begin a headword.
    auto searchIndexed = [&](bool whole) {
        int searched = 0;
        for (const QString &reading : readings) {
            if (searched >= searchesPerTier)
                break;
            const QString folded = reading.toCaseFolded();
            if (whole ? !index.contains(folded) : !index.hasWordStartingWith(folded))
                continue;
            ++searched;
            if (searchReading(reading))
                return true;
        }
        return false;
    };
    if (searchIndexed(true))
        return rescue;
    for (const QString &reading : readings.mid(0, formReadings))
        if (isWordInMode(reading, mode) && searchReading(reading))
            return rescue;
    if (searchIndexed(false))
        return rescue;

    const QString folded = text.toCaseFolded();
    for (const QString &word : spellingSuggestions(index, folded, 2, 4 * suggestionCount)) {
        if (rescue.suggestions.size() >= suggestionCount)
            break;
        if (isWordInMode(word, mode))
            rescue.suggestions.append(word);
    }
    if (!rescue.suggestions.isEmpty())
        rescue.kind = RescueKind::Suggestions;
    return rescue;
}
