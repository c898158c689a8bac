#include "definitionsearch.h"

#include "content/contentstore.h"
#include "pages/wordlink.h"

#include <QHash>
#include <QSet>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int definitionRowLimit = 100;
// The matches weighed for the best 100, in link order (shorter headwords first), and how far the
// count goes: beyond them a common word would cost a keystroke tens of milliseconds.
constexpr int rankedCandidates = 1000;
// Fewer for a text that is no more than a short beginning of a word or words that only join
// others: they match a large part of the meanings, and the reader has not yet said what to rank.
constexpr int rankedUnsaidCandidates = 100;
constexpr qsizetype shortPrefix = 3;
constexpr int countLimit = 10000;
// Below this many hits with every word, the entries that lack some of them are listed too, for
// texts of up to so many words (beyond them the choices of the words left out grow too many).
constexpr qsizetype fewHits = 5;
constexpr int maxRelaxedWords = 6;
// How much of the meaning a snippet keeps before its first word, and how much in all: the row
// shows one line, the painter cuts what does not fit.
constexpr qsizetype snippetLead = 30;
constexpr qsizetype snippetLength = 200;
// The stretch in which the snippet looks for as many different typed words as it can show.
constexpr qsizetype snippetWindow = 120;
// The text a hit's link carries to mark the words on its page: beyond this, the words the search
// kept instead of all that was pasted.
constexpr qsizetype maxFindText = 200;

// What the search keeps from one keystroke to the next of the same database, and how much of
// it: the words before the one being typed come back with every key.
constexpr qsizetype maxKept = 4096;
struct Kept
{
    int generation = -1;
    QHash<QByteArray, qint64> phraseRows; // an FTS phrase -> the entries that hold it
    QHash<QString, QStringList> lemmas;
};

Kept &kept()
{
    static Kept kept;
    if (kept.generation != databaseGeneration() || kept.phraseRows.size() > maxKept ||
        kept.lemmas.size() > maxKept)
        kept = Kept{databaseGeneration(), {}, {}};
    return kept;
}

QStringList keptLemmasOf(const QString &word)
{
    QHash<QString, QStringList> &lemmas = kept().lemmas;
    const auto found = lemmas.constFind(word);
    return found != lemmas.constEnd() ? *found : *lemmas.insert(word, lemmasOf(word));
}

// How many entries each phrase of an FTS query holds, in the query's order, as the ranking
// takes them (definitionrank.h); empty when one cannot be counted, and the ranking counts.
// The query's phrases are its quoted words, each with the "*" of a prefix after it: the typed
// words hold no quotation marks.
QByteArray phraseRowsOf(const QByteArray &query)
{
    QHash<QByteArray, qint64> &rows = kept().phraseRows;
    QByteArray counts;
    for (qsizetype open = query.indexOf('"'); open >= 0; open = query.indexOf('"', open)) {
        const qsizetype close = query.indexOf('"', open + 1);
        if (close < 0)
            return QByteArray();
        const qsizetype end =
            close + 1 < query.size() && query.at(close + 1) == '*' ? close + 2 : close + 1;
        const QByteArray phrase = query.mid(open, end - open);
        open = end;
        auto found = rows.constFind(phrase);
        if (found == rows.constEnd()) {
            const Statement count =
                prepareDefinitionCount(phrase.constData(), std::numeric_limits<int>::max());
            if (!stepRow(count.get()))
                return QByteArray();
            found = rows.insert(phrase, sqlite3_column_int64(count.get(), 0));
        }
        const qint64 value = *found;
        counts.append(reinterpret_cast<const char *>(&value), sizeof value);
    }
    return counts;
}

// The meaning on one line: its line breaks and runs of white space become single spaces; where
// each of its lines begins in it goes to starts.
QString oneLine(const QString &meaning, QList<qsizetype> &starts)
{
    // Written in place: the line is never longer than the meaning.
    QString line(meaning.size(), Qt::Uninitialized);
    QChar *out = line.data();
    qsizetype size = 0;
    bool space = false;
    bool lineBegins = true;
    for (const QChar c : meaning) {
        if (c.isSpace()) {
            space = size > 0;
            lineBegins = lineBegins || c == QLatin1Char('\n');
            continue;
        }
        if (space)
            out[size++] = QLatin1Char(' ');
        space = false;
        if (lineBegins)
            starts.append(size);
        lineBegins = false;
        out[size++] = c;
    }
    line.truncate(size);
    return line;
}

// A sense's line past its heading, part-of-speech mark, sense number ("I. n. 1.") and a label in
// brackets.
QStringView senseBody(QStringView line)
{
    line = line.trimmed();
    for (;;) {
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        if (space < 0 || space > 6 || line.at(space - 1) != QLatin1Char('.'))
            break;
        line = line.mid(space + 1).trimmed();
    }
    if (line.startsWith(QLatin1Char('('))) {
        const qsizetype close = line.indexOf(QLatin1Char(')'));
        line = close < 0 ? QStringView() : line.mid(close + 1).trimmed();
    }
    return line;
}

// The names of a sense's bracket that opens with open ("[= ", "[type of: "), in order.
QStringList bracketNames(QStringView sense, QLatin1String open)
{
    QStringList names;
    const qsizetype at = sense.indexOf(open);
    if (at < 0)
        return names;
    QStringView bracket = sense.mid(at + open.size());
    bracket = bracket.left(bracket.indexOf(QLatin1Char(']')));
    for (QStringView name : bracket.split(QLatin1Char(','))) {
        if (!name.trimmed().isEmpty())
            names.append(name.trimmed().toString());
    }
    return names;
}

// The sense on the line of the meaning that holds position: its definition, the body up to its
// first bracket or quoted example, the first name of its bracket of other names, and the kinds
// it is a kind or an instance of.
void senseAt(QStringView line, const QList<qsizetype> &starts, qsizetype position,
             DefinitionSnippet &snippet)
{
    const auto next = std::upper_bound(starts.begin(), starts.end(), position);
    const qsizetype begin = next == starts.begin() ? 0 : *(next - 1);
    const qsizetype end = next == starts.end() ? line.size() : *next;
    const QStringView sense = senseBody(line.mid(begin, end - begin));
    QStringView body = sense;
    for (const QChar stop : {QChar(u'['), QChar(u'"'), QChar(0x201C)}) {
        const qsizetype at = body.indexOf(stop);
        if (at >= 0)
            body = body.left(at);
    }
    snippet.sense = body.trimmed().toString();
    snippet.senseFirstName = bracketNames(sense, QLatin1String("[= ")).value(0);
    snippet.senseKinds = bracketNames(sense, QLatin1String("[type of: ")) +
                         bracketNames(sense, QLatin1String("[instance of: "));
}

// Where the snippet begins: at the match after which the most different typed words follow
// within the window, the first such one.
qsizetype bestStart(QStringView line, const QList<TermSpan> &spans)
{
    qsizetype best = 0;
    int bestCount = 0;
    for (qsizetype i = 0; i < spans.size(); ++i) {
        QSet<QString> words;
        for (qsizetype j = i; j < spans.size(); ++j) {
            if (spans.at(j).start - spans.at(i).start >= snippetWindow)
                break;
            words.insert(line.mid(spans.at(j).start, spans.at(j).length).toString().toLower());
        }
        if (int(words.size()) > bestCount) {
            bestCount = int(words.size());
            best = spans.at(i).start;
        }
    }
    return best;
}

} // namespace

QByteArray ftsDefinitionQuery(const TypedTerms &terms)
{
    QByteArray query;
    for (qsizetype i = 0; i < terms.words.size(); ++i) {
        // FTS5 joins a parenthesised group to the words before it only with an explicit AND.
        if (!query.isEmpty())
            query += " AND ";
        // Words hold no quotation marks: they are separators.
        QByteArray stems = '"' + terms.stems.at(i).toUtf8() + '"';
        for (const QString &other : terms.otherStems.value(i))
            stems += " OR \"" + other.toUtf8() + '"';
        // The word being typed matches as a prefix; the entries that hold it whole as well
        // weigh more, so that "кон" brings horse before the words that merely begin with it.
        if (terms.lastIsPrefix && i + 1 == terms.words.size())
            query += '(' + stems + " OR \"" + terms.words.at(i).toUtf8() + "\"*)";
        else if (stems.contains(" OR "))
            query += '(' + stems + ')';
        else
            query += stems;
    }
    return query;
}

DefinitionSnippet definitionSnippet(const QString &meaning, const TypedTerms &terms, bool withSense)
{
    QList<qsizetype> lineStarts;
    const QString line = oneLine(meaning, lineStarts);
    const QList<TermSpan> spans = findTerms(line, terms);
    qsizetype start = 0;
    DefinitionSnippet snippet;
    if (!spans.isEmpty()) {
        const qsizetype first = bestStart(line, spans);
        if (withSense)
            senseAt(line, lineStarts, first, snippet);
        if (first > snippetLead) {
            // From the start of a word a little before the first one.
            start = line.lastIndexOf(QLatin1Char(' '), first - snippetLead) + 1;
            if (first - start > snippetLead * 2) // one long word before it: cut inside it
                start = first - snippetLead;
        }
    }
    const QString ellipsis(QChar(0x2026));
    const qsizetype shift = start > 0 ? ellipsis.size() - start : 0;
    snippet.text = (start > 0 ? ellipsis : QString()) + line.mid(start, snippetLength);
    if (start + snippetLength < line.size())
        snippet.text += ellipsis;
    for (const TermSpan &span : spans) {
        if (span.start >= start && span.start + span.length <= start + snippetLength)
            snippet.marks.append({span.start + shift, span.length});
    }
    return snippet;
}

QByteArray ftsSomeWordsQuery(const TypedTerms &terms, int count)
{
    const qsizetype size = terms.words.size();
    if (count < 1 || count >= size)
        return QByteArray();
    // Every choice of count of the words, as a mask over them, in a fixed order.
    QByteArray query;
    for (quint32 mask = (1u << size) - 1; mask > 0; --mask) {
        if (qPopulationCount(mask) != uint(count))
            continue;
        TypedTerms some;
        for (qsizetype i = 0; i < size; ++i) {
            if (mask & (1u << (size - 1 - i))) {
                some.words.append(terms.words.at(i));
                some.stems.append(terms.stems.at(i));
                some.otherStems.append(terms.otherStems.value(i));
            }
        }
        some.lastIsPrefix = terms.lastIsPrefix && (mask & 1u);
        query += (query.isEmpty() ? "(" : " OR (") + ftsDefinitionQuery(some) + ')';
    }
    return query;
}

namespace {

// How closely a sense of the meaning says the typed words: by its gloss or translation (up to
// the first comma, semicolon, bracket, quotation mark or dash, past the headings,
// part-of-speech marks, sense numbers and a label in brackets), either just the typed words
// ("котка" of cat), or every one of them among others ("дива котка" of wildcat).
enum class SenseMatch { Just, Holds, None };
SenseMatch senseMatch(const QString &meaning, const TypedTerms &terms)
{
    SenseMatch best = SenseMatch::None;
    for (QStringView line : QStringView(meaning).split(QLatin1Char('\n'))) {
        line = senseBody(line);
        qsizetype end = 0;
        const auto stops = [](QChar c) {
            return c == u';' || c == u'(' || c == u'[' || c == u'"' || c == QChar(0x2014);
        };
        while (end < line.size() && !stops(line.at(end)))
            ++end;
        // A translation's synonyms stand apart by commas: any of them may be the one.
        for (QStringView unit : line.left(end).split(QLatin1Char(','))) {
            QStringList lead = foldedTerms(unit);
            for (QString &word : lead)
                word = rememberedStem(word);
            const auto inLead = [&](const QString &stem) {
                return lead.contains(stem);
            };
            if (lead.isEmpty() || !std::all_of(terms.stems.begin(), terms.stems.end(), inLead))
                continue;
            const auto typed = [&](const QString &stem) {
                return terms.stems.contains(stem);
            };
            if (std::all_of(lead.begin(), lead.end(), typed))
                return SenseMatch::Just;
            best = SenseMatch::Holds;
        }
    }
    return best;
}

// The dictionary whose translations are in the script of the typed text: Bulgarian words are
// looked up in the English / Bulgarian entries, English ones in the Bulgarian / English ones.
int translatingDictionary(const QString &text)
{
    const bool cyrillic = std::any_of(text.begin(), text.end(),
                                      [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
    return int(cyrillic ? DictionaryId::EnglishBulgarian : DictionaryId::BulgarianEnglish);
}

// How much better a hit ranks for a common headword: its score is weighed by up to three times as
// much for the commonest words, less the rarer they are, nothing beyond the lists' last ranks.
double commonnessWeight(sqlite3_stmt *row)
{
    constexpr double lastRank = 50000;
    if (sqlite3_column_type(row, DefinitionHeadwordRank) == SQLITE_NULL)
        return 1;
    const double rank = qMax(1, sqlite3_column_int(row, DefinitionHeadwordRank));
    return 1 + 2 * qMax(0.0, std::log(lastRank / rank) / std::log(lastRank));
}

int candidatesOf(const TypedTerms &terms)
{
    const bool shortWordTyped =
        terms.words.size() == 1 && terms.lastIsPrefix && terms.words.first().size() <= shortPrefix;
    const bool joiningOnly = !terms.joiningWordsLeft &&
                             std::all_of(terms.words.begin(), terms.words.end(), isJoiningWord);
    return shortWordTyped || joiningOnly ? rankedUnsaidCandidates : rankedCandidates;
}

// The hits of one FTS query, best first, leaving out the entries already listed; false when the
// index cannot be read.
bool appendHits(QList<DefinitionHit> &hits, const QByteArray &query, const TypedTerms &terms,
                const QString &text, const QSet<int> &listed)
{
    const Statement search = prepareDefinitionSearch(query.constData(), definitionRowLimit,
                                                     candidatesOf(terms), phraseRowsOf(query));
    if (!search)
        return false;
    // The entries that mean just the typed words come first, translations before the rest,
    // then those with a sense that holds them: "река" brings river before the brooks and
    // streams that are small rivers. Among equals the better score, weighed for how common the
    // headword is: a reader who describes a word mostly means a common one.
    struct Ranked
    {
        DefinitionHit hit;
        int group = 0;
        double score = 0;
        // Of a hit in the English dictionary: the sense its snippet shows, the first of that
        // sense's other names, and its kinds.
        QString sense;
        QString firstName;
        QStringList kinds;
    };
    QList<Ranked> ranked;
    const int translating = translatingDictionary(text);
    while (stepRow(search.get())) {
        sqlite3_stmt *row = search.get();
        const int linkRowId = sqlite3_column_int(row, DefinitionLinkRowId);
        if (listed.contains(linkRowId))
            continue;
        Ranked entry;
        DefinitionHit &hit = entry.hit;
        hit.result.word = columnText(row, DefinitionWord);
        hit.result.dictionaryId = sqlite3_column_int(row, DefinitionDictionaryId);
        hit.result.link =
            wordLinkFinding(sqlite3_column_int(row, DefinitionWordId), linkRowId, text);
        // As much as a page shows: the snippet and the senses come from there.
        const QByteArray meaning = decodeMeaningBlob(
            sqlite3_column_blob(row, DefinitionMeaningBlob),
            qMin(sqlite3_column_bytes(row, DefinitionMeaningBlob), maxShownMeaningBytes),
            sqlite3_column_int(row, DefinitionMeaningId));
        const QString meaningText = QString::fromUtf8(meaning);
        // A description ("the father of your father") is no term to translate.
        const SenseMatch match =
            terms.joiningWordsLeft ? SenseMatch::None : senseMatch(meaningText, terms);
        entry.group = (match == SenseMatch::Just    ? 0
                       : match == SenseMatch::Holds ? 2
                                                    : 4) +
                      (match != SenseMatch::None && hit.result.dictionaryId != translating);
        entry.score = sqlite3_column_double(row, DefinitionScore) * commonnessWeight(row);
        // Only the English dictionary's rows are grouped by their sense.
        const bool english = hit.result.dictionaryId == int(DictionaryId::EnglishDictionary);
        DefinitionSnippet snippet = definitionSnippet(meaningText, terms, english);
        hit.result.preview = std::move(snippet.text);
        hit.marks = std::move(snippet.marks);
        if (english) {
            entry.sense = std::move(snippet.sense);
            entry.firstName = std::move(snippet.senseFirstName);
            entry.kinds = std::move(snippet.senseKinds);
        }
        ranked.append(std::move(entry));
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) {
        return a.group != b.group ? a.group < b.group : a.score < b.score;
    });
    // The English dictionary has an entry for each name of a sense, all with its definition:
    // the sense is listed once at the place of its best entry, by its own name when that is
    // among them (the name that the others list first), and its other names follow the entries
    // that say something else.
    QHash<QString, QList<qsizetype>> entriesOfSense; // best first
    for (qsizetype i = 0; i < ranked.size(); ++i) {
        if (!ranked.at(i).sense.isEmpty())
            entriesOfSense[ranked.at(i).sense].append(i);
    }
    QList<bool> repeat(ranked.size(), false);
    for (const QList<qsizetype> &entries : std::as_const(entriesOfSense)) {
        if (entries.size() < 2)
            continue;
        qsizetype own = entries.first();
        int mostNamed = 0;
        for (const qsizetype candidate : entries) {
            const QString &word = ranked.at(candidate).hit.result.word;
            const int named = int(std::count_if(entries.begin(), entries.end(), [&](qsizetype i) {
                return ranked.at(i).firstName == word;
            }));
            if (named > mostNamed) {
                mostNamed = named;
                own = candidate;
            }
        }
        std::swap(ranked[entries.first()], ranked[own]);
        for (qsizetype i = 1; i < entries.size(); ++i)
            repeat[entries.at(i)] = true;
    }
    QList<Ranked> shown;
    QList<Ranked> later;
    for (qsizetype i = 0; i < ranked.size(); ++i)
        (repeat.at(i) ? later : shown).append(std::move(ranked[i]));
    // A description in general words means the broader word more often than a narrower kind of
    // it: an entry whose sense is a kind of a word shown after it brings that word up before it
    // ("a doctor who treats teeth": dentist before orthodontist).
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (const QString &kind : std::as_const(shown.at(i).kinds)) {
            const auto broader =
                std::find_if(shown.begin() + i + 1, shown.end(), [&](const Ranked &entry) {
                    return !entry.sense.isEmpty() && entry.hit.result.word == kind;
                });
            if (broader != shown.end()) {
                shown.move(broader - shown.begin(), i);
                break;
            }
        }
    }
    for (QList<Ranked> *part : {&shown, &later}) {
        for (Ranked &entry : *part)
            hits.append(std::move(entry.hit));
    }
    return true;
}

} // namespace

DefinitionResults searchDefinitions(const QString &text)
{
    DefinitionResults results;
    TypedTerms terms = typedTerms(text);
    addLemmaStems(terms, keptLemmasOf);
    const QByteArray query = ftsDefinitionQuery(terms);
    if (query.isEmpty())
        return results;
    const QString findText =
        text.size() <= maxFindText
            ? text
            : terms.words.join(QLatin1Char(' ')) + QLatin1String(terms.lastIsPrefix ? "" : " ");
    if (!appendHits(results.hits, query, terms, findText, {})) {
        results.indexMissing = !hasDefinitionsIndex();
        return results;
    }
    // A damaged index may fail part way: what was read is shown, and counted.
    results.total = int(results.hits.size());
    if (results.total == definitionRowLimit) {
        const Statement count = prepareDefinitionCount(query.constData(), countLimit + 1);
        if (stepRow(count.get()))
            results.total = qMax(results.total, sqlite3_column_int(count.get(), 0));
        if (results.total > countLimit) {
            results.total = countLimit;
            results.moreThanTotal = true;
        }
    }
    // A description in the reader's own words seldom has every word of a definition: with few
    // entries that have them all, those that have most of them follow, from those that lack one
    // word on, as far as half of the words.
    QSet<int> listed;
    for (const DefinitionHit &hit : std::as_const(results.hits))
        listed.insert(linkRowIdOf(decodeWordKey(hit.result.link.mid(wordLinkPrefix.size()))));
    const int size = int(terms.words.size());
    if (size >= 2 && size <= maxRelaxedWords && results.hits.size() < fewHits)
        appendHits(results.nearHits, ftsSomeWordsQuery(terms, (size + 1) / 2), terms, findText,
                   listed);
    while (results.hits.size() + results.nearHits.size() > definitionRowLimit)
        results.nearHits.removeLast();
    return results;
}
