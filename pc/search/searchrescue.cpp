#include "searchrescue.h"

#include "commonwords.h"
#include "headwordindex.h"
#include "headwordindexloader.h"
#include "keyboardlayout.h"
#include "spellingsuggest.h"
#include "textwords.h"
#include "transliteration.h"

#include <QSet>
#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

constexpr int offerReadings = 2;      // Latin readings looked up for a text that has hits
constexpr int missReadings = 256;     // Latin readings checked in memory for a text without
constexpr int searchesPerTier = 3;    // readings searched before giving up on a tier
constexpr int formReadings = 8;       // readings looked up as forms in the database
constexpr int suggestionCount = 5;    // spelling suggestions shown
constexpr int minimumOfferLength = 3; // shorter texts read as too many words by chance
constexpr int longestReadText = 3;    // Latin letters that one Cyrillic letter may take
constexpr int halfTypedRank = 5000;   // a text that begins a word this common is half-typed
constexpr int weakHitRows = 2;        // "Did you mean" rows above weak hits
constexpr int twoEditLength = 6;      // shorter texts are two edits from too many words
constexpr int rowsPerWord = 3;        // hits shown for each word of a text
constexpr int wordsSearched = 8;      // words of a text searched one by one
constexpr int wordChecks = 3;         // suggestions checked for each word of a text of several
constexpr int wordsRescued = 3;       // words of a text rescued one by one: typos come few at once
// Headwords near a miss put in order by use and typing before the first are checked against the
// mode: the scan's own order (fewer edits, then the alphabet) knows neither.
constexpr int spellingCandidates = 100;

// How far the rescue of a text looks: the suggestions wanted, how many words it finds it may
// check against the mode (readings and spellings each), and whether a reading that only begins
// a headword counts.
struct RescueReach
{
    int suggestions;
    int checks;
    bool prefixes;
};
constexpr RescueReach wholeTextReach{suggestionCount, 4 * suggestionCount, true};
// One word among several needs only its likeliest word, and the text has up to wordsSearched
// of them: each gets a few checks so that a keystroke stays within a frame, and no prefix
// search, which in a mode that lacks the word's script reads every word that begins alike.
constexpr RescueReach oneWordReach{1, wordChecks, false};

// The frequency lists, read with the headwords (see HeadwordIndexLoader): none until they are,
// and none for a database without them. Asking starts the reading; *read says whether it is done.
std::shared_ptr<const CommonWords> commonWordsOrNone(bool *read = nullptr)
{
    static const auto none = std::make_shared<const CommonWords>();
    std::shared_ptr<const CommonWords> common = HeadwordIndexLoader::instance()->commonWords();
    if (read)
        *read = bool(common);
    return common ? common : none;
}

// Whether one of the statement's rows is the text, case aside.
bool rowsHoldWord(const Statement &statement, const QString &folded)
{
    bool found = false;
    while (!found && stepRow(statement.get()))
        found = columnText(statement.get(), 0).toCaseFolded() == folded;
    return found;
}

// Whether the text is a word of the database that the mode searches. The words alone are
// looked up first: that is cheaper, and most texts asked about are no words; a headword (known)
// needs only the mode's look-up.
bool isWordInMode(const QString &text, SearchMode mode, bool known = false)
{
    const QString folded = text.toCaseFolded();
    const QByteArray query = ftsWholeWordQuery(text);
    if (!known && !rowsHoldWord(prepareWordMatch(query.constData(), 50), folded))
        return false;
    if (mode != SearchMode::EnglishOnly && mode != SearchMode::BulgarianRelated)
        return true;
    return rowsHoldWord(prepareSearch(query.constData(), mode, 50), folded);
}

// Whether the case-folded text begins a common word, as a half-typed word does ("hous" is no
// typo of "hour"); a rarer word that begins so ("tehran" for "teh") does not count.
bool beginsCommonWord(const CommonWords &common, const QString &folded)
{
    const int started = common.bestRankStartingWith(folded);
    return started > 0 && started <= halfTypedRank;
}

// The hits that are the word itself, case aside, the likeliest reading first: the entries its
// lemma reaches before the word's own, unless the word itself is the commoner (in a sentence ще
// is the future particle far more often than a form of ща; saw is seen more than sawn). A form
// of several lemmas (затвори: of затвор and of затворя) shows an entry of each before a second of
// any, however many dictionaries hold the first.
QList<SearchResult> entriesOfWord(const QString &word, const QList<SearchResult> &hits)
{
    const QString folded = word.toCaseFolded();
    QList<SearchResult> exact;
    for (const SearchResult &hit : hits)
        if (hit.word.toCaseFolded() == folded)
            exact.append(hit);
    std::stable_partition(exact.begin(), exact.end(),
                          [](const SearchResult &hit) { return !hit.lemma.isEmpty(); });
    // Until the lists are read every reading is as common as another: the order above stands.
    const std::shared_ptr<const CommonWords> common = commonWordsOrNone();
    const auto commonness = [&common](const SearchResult &hit) {
        const int rank = common->rank((hit.lemma.isEmpty() ? hit.word : hit.lemma).toCaseFolded());
        return rank > 0 ? rank : std::numeric_limits<int>::max();
    };
    // As common, a translation before an explanation: a reader of a sentence wants the word's
    // meaning in the other language first ("i went home": the pronoun I, not iodine).
    const auto bilingual = [](const SearchResult &hit) {
        return hit.dictionaryId == int(DictionaryId::EnglishBulgarian) ||
               hit.dictionaryId == int(DictionaryId::BulgarianEnglish);
    };
    std::stable_sort(exact.begin(), exact.end(), [&](const SearchResult &a, const SearchResult &b) {
        const int first = commonness(a);
        const int second = commonness(b);
        return first != second ? first < second : bilingual(a) && !bilingual(b);
    });
    QList<SearchResult> firsts;
    QList<SearchResult> repeats;
    QSet<QString> lemmas;
    for (const SearchResult &hit : exact) {
        const QString lemma = hit.lemma.toCaseFolded();
        (lemmas.contains(lemma) ? repeats : firsts).append(hit);
        lemmas.insert(lemma);
    }
    return (firsts + repeats).mid(0, rowsPerWord);
}

// The common words that a text with only weak hits may stand for (see weakHitSuggestions),
// checking at most checks of them against the mode: at most rows, and with commonerThan only
// those of a better rank.
QStringList commonWordsNear(const CommonWords &common, const QString &text, SearchMode mode,
                            int checks, int rows = weakHitRows, int commonerThan = 0)
{
    const QString folded = text.toCaseFolded();
    if (folded.size() < minimumOfferLength || textWords(folded) != QStringList{folded})
        return {};
    if (common.isEmpty() || beginsCommonWord(common, folded))
        return {};
    // A word commoner than the text's own continuations, and than commonerThan.
    int ceiling = common.bestRankStartingWith(folded);
    if (commonerThan > 0 && (ceiling == 0 || commonerThan < ceiling))
        ceiling = commonerThan;
    QStringList near = common.near(folded, 1, checks);
    if (near.isEmpty() && folded.size() >= twoEditLength)
        near = common.near(folded, 2, checks);
    QStringList words;
    for (const QString &word : near) {
        if (words.size() >= rows)
            break;
        if ((ceiling == 0 || common.rank(word) < ceiling) && isWordInMode(word, mode))
            words.append(word);
    }
    return words;
}

// The common word near a text that the keys also spell as another word (see commonWordsNear),
// when it is commoner than that reading: a rare reading ("слад" for "slad") must not hide the
// likelier typo of a common word (salad). One at most, so that the reading's own word stays in
// the first rows, as beside the weak hits.
QStringList commonerThanReading(const CommonWords &common, const QString &text,
                                const QString &reading, SearchMode mode, int checks)
{
    return commonWordsNear(common, text, mode, checks, 1, common.rank(reading.toCaseFolded()));
}

// The readings of a text (typedTextReadings), those of the keys as typed first when the text is
// the typed one without the marks around it: on the Bulgarian layouts , . ; [ ] and ` are
// letters (",wmd" is рупа on BDS). A reading is as long as the keys, so none longer than
// longest is made.
QStringList readingsOfKeys(const QString &text, const QString &typed, int transliterationLimit,
                           qsizetype longest)
{
    QStringList readings;
    if (!typed.isEmpty() && typed != text && typed.size() <= longest)
        readings = keyboardLayoutReadings(typed);
    for (const QString &reading : typedTextReadings(text, transliterationLimit))
        if (!readings.contains(reading))
            readings.append(reading);
    return readings;
}

// The readings of the keys as typed that are words of the mode, when the text is the typed one
// without the marks around it and those marks may be letters (see readingsOfKeys): at most as
// many as there are "Did you mean" rows ("pita[" is питаш on one phonetic layout, питая on the
// other).
QStringList wordsOfMarkedKeys(const QString &text, const QString &typed, SearchMode mode,
                              qsizetype longest)
{
    QStringList words;
    if (typed.isEmpty() || typed == text || typed.size() > longest)
        return words;
    for (const QString &reading : keyboardLayoutReadings(typed))
        if (words.size() < weakHitRows && isWordInMode(reading, mode))
            words.append(reading);
    return words;
}

// The rescue of rescueSearch, looking as far as reach allows.
SearchRescue rescueWithin(const QString &text, const QList<SearchResult> &hits, SearchMode mode,
                          RescueReach reach, const QString &typed = QString());

// The rows that stand for one word of a text with several: its entries, else what its rescue
// finds while *rescuesLeft allows, else the first phrases it begins. *readAs receives the word
// whose entries they are.
// Only the words that begin with the whole word are looked up: a prefix search for a short
// word the mode does not hold (и in English only) reads every word that begins with it.
QList<SearchResult> rowsOfWord(const QString &word, SearchMode mode, int *rescuesLeft,
                               QString *readAs)
{
    const QString query = word.toLower();
    *readAs = query;
    const QList<SearchResult> hits = searchWholeWord(query, mode);
    QList<SearchResult> rows = entriesOfWord(query, hits);
    if (!rows.isEmpty() || *rescuesLeft <= 0)
        return rows.isEmpty() ? hits.mid(0, rowsPerWord) : rows;
    --*rescuesLeft;
    const SearchRescue rescue = rescueWithin(query, hits, mode, oneWordReach);
    switch (rescue.kind) {
    case RescueKind::ShowingResultsFor:
        rows = entriesOfWord(rescue.text, rescue.results);
        if (!rows.isEmpty())
            *readAs = rescue.text;
        return rows.isEmpty() ? rescue.results.mid(0, rowsPerWord) : rows;
    case RescueKind::DidYouMean:
    case RescueKind::Suggestions:
        rows = entriesOfWord(rescue.suggestions.first(),
                             searchWholeWord(rescue.suggestions.first(), mode));
        if (!rows.isEmpty()) {
            *readAs = rescue.suggestions.first();
            return rows;
        }
        break;
    case RescueKind::None:
    case RescueKind::EachWord:
        break;
    }
    return hits.mid(0, rowsPerWord);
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

QStringList weakHitSuggestions(const QString &text, SearchMode mode)
{
    return commonWordsNear(*commonWordsOrNone(), text, mode, 4 * weakHitRows);
}

QList<SearchResult> eachWordResults(const QStringList &words, SearchMode mode, QStringList *readAs)
{
    QList<SearchResult> results;
    QSet<QString> links;
    int rescuesLeft = wordsRescued;
    for (const QString &word : words.mid(0, wordsSearched)) {
        QString reading;
        const QList<SearchResult> rows = rowsOfWord(word, mode, &rescuesLeft, &reading);
        if (readAs)
            readAs->append(reading);
        for (const SearchResult &row : rows) {
            if (links.contains(row.link))
                continue;
            links.insert(row.link);
            results.append(row);
        }
    }
    return results;
}

SearchRescue rescueSearch(const QString &text, const QList<SearchResult> &hits, SearchMode mode,
                          const QString &typed)
{
    return rescueWithin(text, hits, mode, wholeTextReach, typed);
}

namespace {

SearchRescue rescueWithin(const QString &text, const QList<SearchResult> &hits, SearchMode mode,
                          RescueReach reach, const QString &typed)
{
    SearchRescue rescue;
    const bool marksTaken = !typed.isEmpty() && typed != text;
    if (text.trimmed().isEmpty() || (!marksTaken && hitsIncludeText(hits, text)))
        return rescue;

    // Nothing longer than every headword can be one or begin one, so neither can a reading that
    // long; a text reads as at least a third of its length (sht is щ), and is at most two edits
    // from a suggestion. Until the words are read, the bound is the longest word the spelling
    // looks at.
    HeadwordIndexLoader *loader = HeadwordIndexLoader::instance();
    if (!hits.isEmpty()) {
        // Typing goes on through many texts with hits: only a few exact look-ups here, and the
        // words are not read for them (the frequency lists are). Whoever has typed the start of
        // a common word is still typing it: no other reading is offered.
        const std::shared_ptr<const HeadwordIndex> index = loader->indexIfRead();
        const qsizetype longest = index ? index->longestWord() : HeadwordIndex::longestScanned;
        if (text.size() < minimumOfferLength || text.size() > longestReadText * longest)
            return rescue;
        // Until the lists are read nothing is common: asked again once they are.
        bool listsRead = false;
        const std::shared_ptr<const CommonWords> common = commonWordsOrNone(&listsRead);
        rescue.withoutWords = !listsRead;
        // Keys typed with marks that a layout reads as letters ("pita[" is питая on the new
        // phonetic one) are neither the word the marks taken away leave nor a half-typed one.
        const QStringList marked = wordsOfMarkedKeys(text, typed, mode, longest);
        rescue.suggestions = marked;
        const bool typing =
            hitsIncludeText(hits, text) || beginsCommonWord(*common, text.toCaseFolded());
        // Else the headword the keys spell on another layout first, then the common words an
        // edit away: "tona" may be тона as well as tone.
        const QStringList readings =
            typing || !marked.isEmpty() ? QStringList() : typedTextReadings(text, offerReadings);
        for (const QString &reading : readings) {
            if (reading.size() <= longest && isWordInMode(reading, mode)) {
                rescue.suggestions.append(reading);
                break;
            }
        }
        const QStringList near =
            typing ? QStringList()
                   : commonWordsNear(*common, text, mode, std::min(reach.checks, 4 * weakHitRows));
        for (const QString &word : near)
            if (rescue.suggestions.size() < weakHitRows && !rescue.suggestions.contains(word))
                rescue.suggestions.append(word);
        if (!rescue.suggestions.isEmpty()) {
            rescue.kind = RescueKind::DidYouMean;
            rescue.text = rescue.suggestions.first();
        }
        return rescue;
    }

    // Several words: each is looked up alone; readings and spellings of the whole text would
    // only find some other phrase by chance.
    const QStringList words = textWords(text);
    if (words.size() >= 2) {
        rescue.tried.eachWord = true;
        QStringList readAs;
        rescue.results = eachWordResults(words, mode, &readAs);
        rescue.withoutWords = !loader->indexIfRead();
        // A phrase headword with a word mistyped ("golden pheasnt"): the phrase put right.
        const QString phrase = readAs.join(QLatin1Char(' '));
        if (readAs.size() == words.size() && phrase != words.join(QLatin1Char(' ')).toLower()) {
            int count = 0;
            QList<SearchResult> phraseHits = searchWords(phrase, &count, mode);
            if (hitsIncludeText(phraseHits, phrase)) {
                rescue.kind = RescueKind::ShowingResultsFor;
                rescue.text = phrase;
                rescue.results = std::move(phraseHits);
                return rescue;
            }
        }
        if (!rescue.results.isEmpty()) {
            rescue.kind = RescueKind::EachWord;
            rescue.suggestions = words;
        }
        return rescue;
    }
    rescue.tried.layouts = !keyboardLayoutReadings(typed.isEmpty() ? text : typed).isEmpty();
    rescue.tried.transliteration = !cyrillicReadings(text, 1).isEmpty();

    const std::shared_ptr<const HeadwordIndex> index = loader->index();
    rescue.withoutWords = !index;
    const qsizetype longest = index ? index->longestWord() : HeadwordIndex::longestScanned;
    if (text.size() > longestReadText * longest)
        return rescue;
    QStringList readings = readingsOfKeys(text, typed, missReadings, longest);
    readings.removeIf([longest](const QString &reading) { return reading.size() > longest; });
    auto searchReading = [&](const QString &reading) {
        int count = 0;
        QList<SearchResult> results =
            reach.prefixes ? searchWords(reading, &count, mode) : searchWholeWord(reading, mode);
        if (results.isEmpty())
            return false;
        rescue.kind = RescueKind::ShowingResultsFor;
        rescue.text = reading;
        rescue.results = std::move(results);
        rescue.suggestions = commonerThanReading(*commonWordsOrNone(), text, reading, mode,
                                                 std::min(reach.checks, 4 * weakHitRows));
        return true;
    };
    // Readings that are headwords first; the index holds no forms, so next the likeliest
    // readings are looked up as words in the database; last the readings that begin a headword.
    // Before the words are read only the database is asked.
    auto searchIndexed = [&](bool whole) {
        int searched = 0;
        for (const QString &reading : readings) {
            if (!index || searched >= searchesPerTier)
                break;
            const QString folded = reading.toCaseFolded();
            if (whole ? !index->contains(folded) : !index->hasWordStartingWith(folded))
                continue;
            ++searched;
            if (searchReading(reading))
                return true;
        }
        return false;
    };
    if (searchIndexed(true))
        return rescue;
    for (const QString &reading : readings.mid(0, std::min(formReadings, reach.checks)))
        if (isWordInMode(reading, mode) && searchReading(reading))
            return rescue;
    // A common word an edit away is likelier than a reading that only begins some headword
    // ("truk" is a typo of truck before it is the start of тръкна).
    // The frequency lists come with the words: the first miss of a session is answered from the
    // database alone.
    if (!index)
        return rescue;
    const std::shared_ptr<const CommonWords> lists = commonWordsOrNone();
    const QStringList common =
        commonWordsNear(*lists, text, mode, std::min(reach.checks, 4 * weakHitRows));
    if (common.isEmpty() && reach.prefixes && searchIndexed(false))
        return rescue;

    const QString folded = text.toCaseFolded();
    rescue.tried.spelling = true;
    // The common words near are the likeliest spellings: when they are all that is wanted, the
    // headwords need no reading. Otherwise the headwords near come beside them, never in their
    // place: a common form (occurred for "occured") is in the lists but is no headword.
    QStringList near = common;
    if (common.size() < reach.suggestions)
        for (const QString &word : spellingSuggestions(*index, folded, 2, spellingCandidates))
            if (!near.contains(word))
                near.append(word);
    lists->orderCommonFirst(near, folded);
    int checked = 0;
    for (const QString &word : near) {
        if (rescue.suggestions.size() >= reach.suggestions || checked++ >= reach.checks)
            break;
        if (isWordInMode(word, mode, true))
            rescue.suggestions.append(word);
    }
    if (!rescue.suggestions.isEmpty())
        rescue.kind = RescueKind::Suggestions;
    return rescue;
}

} // namespace
