#include "definitionsearch.h"

#include "content/contentstore.h"
#include "pages/wordlink.h"

#include <QHash>
#include <QSet>
#include <sqlite3.h>

#include <algorithm>

namespace {

constexpr int definitionRowLimit = 100;
// The matches weighed for the best 100, in link order (shorter headwords first), and how far the
// count goes: beyond them a common word would cost a keystroke tens of milliseconds.
constexpr int rankedCandidates = 1000;
constexpr int countLimit = 10000;
// Below this many hits with every word, the entries that lack one of them are listed too.
constexpr qsizetype fewHits = 5;
// How much of the meaning a snippet keeps before its first word, and how much in all: the row
// shows one line, the painter cuts what does not fit.
constexpr qsizetype snippetLead = 30;
constexpr qsizetype snippetLength = 200;
// The stretch in which the snippet looks for as many different typed words as it can show.
constexpr qsizetype snippetWindow = 120;

// The meaning on one line: its line breaks and runs of white space become single spaces.
QString oneLine(const QString &meaning)
{
    QString line;
    line.reserve(meaning.size());
    bool space = false;
    for (const QChar c : meaning) {
        if (c.isSpace()) {
            space = !line.isEmpty();
            continue;
        }
        if (space)
            line += QLatin1Char(' ');
        space = false;
        line += c;
    }
    return line;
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
        const QByteArray word = '"' + terms.words.at(i).toUtf8() + '"';
        // The word being typed matches as a prefix; the entries that hold it whole as well
        // weigh more, so that "кон" brings horse before the words that merely begin with it.
        if (terms.lastIsPrefix && i + 1 == terms.words.size())
            query += '(' + word + " OR " + word + "*)";
        else
            query += word;
    }
    return query;
}

DefinitionSnippet definitionSnippet(const QString &meaning, const TypedTerms &terms)
{
    const QString line = oneLine(meaning);
    const QList<TermSpan> spans = findTerms(line, terms);
    qsizetype start = 0;
    if (!spans.isEmpty()) {
        const qsizetype first = bestStart(line, spans);
        if (first > snippetLead) {
            // From the start of a word a little before the first one.
            start = line.lastIndexOf(QLatin1Char(' '), first - snippetLead) + 1;
            if (first - start > snippetLead * 2) // one long word before it: cut inside it
                start = first - snippetLead;
        }
    }
    DefinitionSnippet snippet;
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

QByteArray ftsAllButOneQuery(const TypedTerms &terms)
{
    if (terms.words.size() < 3)
        return QByteArray();
    QByteArray query;
    for (qsizetype left = 0; left < terms.words.size(); ++left) {
        TypedTerms rest = terms;
        rest.words.removeAt(left);
        rest.lastIsPrefix = terms.lastIsPrefix && left + 1 < terms.words.size();
        query += (query.isEmpty() ? "(" : " OR (") + ftsDefinitionQuery(rest) + ')';
    }
    return query;
}

namespace {

// Whether a sense of the meaning begins with a gloss or translation (up to the first comma,
// semicolon, bracket, quotation mark or dash, past the headings, part-of-speech marks, sense
// numbers and a label in brackets) that holds every typed word whole: an entry that means just
// that.
bool senseMeansAll(const QString &meaning, const TypedTerms &terms)
{
    for (QStringView line : QStringView(meaning).split(QLatin1Char('\n'))) {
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
        qsizetype end = 0;
        while (end < line.size() && !QStringView(u";([\"\u2014").contains(line.at(end)))
            ++end;
        // A translation's synonyms stand apart by commas: any of them may be the one.
        for (QStringView unit : line.left(end).split(QLatin1Char(','))) {
            const QStringList lead = foldedTerms(unit);
            const auto inLead = [&](const QString &word) {
                return lead.contains(word);
            };
            if (!lead.isEmpty() && std::all_of(terms.words.begin(), terms.words.end(), inLead))
                return true;
        }
    }
    return false;
}

// The dictionary whose translations are in the script of the typed text: Bulgarian words are
// looked up in the English / Bulgarian entries, English ones in the Bulgarian / English ones.
int translatingDictionary(const QString &text)
{
    const bool cyrillic = std::any_of(text.begin(), text.end(),
                                      [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
    return int(cyrillic ? DictionaryId::EnglishBulgarian : DictionaryId::BulgarianEnglish);
}

// The hits of one FTS query, best first, leaving out the entries already listed; false when the
// index cannot be read.
bool appendHits(QList<DefinitionHit> &hits, const QByteArray &query, const TypedTerms &terms,
                const QString &text, const QSet<int> &listed)
{
    const StatementGuard search(
        prepareDefinitionSearch(query.constData(), definitionRowLimit, rankedCandidates));
    if (!search)
        return false;
    const qsizetype first = hits.size();
    // By link row id: 0 for an entry that translates the typed words in a sense of its own,
    // 1 for another entry with a sense that means them; the others are 2.
    QHash<int, int> groups;
    const int translating = translatingDictionary(text);
    while (sqlite3_step(search.get()) == SQLITE_ROW) {
        sqlite3_stmt *row = search.get();
        const int linkRowId = sqlite3_column_int(row, DefinitionLinkRowId);
        if (listed.contains(linkRowId))
            continue;
        DefinitionHit hit;
        hit.result.word = columnText(row, DefinitionWord);
        hit.result.dictionaryId = sqlite3_column_int(row, DefinitionDictionaryId);
        hit.result.link =
            wordLinkFinding(sqlite3_column_int(row, DefinitionWordId), linkRowId, text);
        const QByteArray meaning =
            decodeMeaningBlob(sqlite3_column_blob(row, DefinitionMeaningBlob),
                              sqlite3_column_bytes(row, DefinitionMeaningBlob),
                              sqlite3_column_int(row, DefinitionMeaningId));
        const QString meaningText = QString::fromUtf8(meaning);
        if (senseMeansAll(meaningText, terms))
            groups.insert(linkRowId, hit.result.dictionaryId == translating ? 0 : 1);
        DefinitionSnippet snippet = definitionSnippet(meaningText, terms);
        hit.result.preview = std::move(snippet.text);
        hit.marks = std::move(snippet.marks);
        hits.append(std::move(hit));
    }
    // The entries that mean just the typed words come first, translations before the rest:
    // "река" brings river before the brooks and streams that are small rivers.
    const auto groupOf = [&](const DefinitionHit &hit) {
        return groups.value(linkRowIdOf(decodeWordKey(hit.result.link.mid(wordLinkPrefix.size()))),
                            2);
    };
    std::stable_sort(
        hits.begin() + first, hits.end(),
        [&](const DefinitionHit &a, const DefinitionHit &b) { return groupOf(a) < groupOf(b); });
    return true;
}

} // namespace

DefinitionResults searchDefinitions(const QString &text)
{
    DefinitionResults results;
    const TypedTerms terms = typedTerms(text);
    const QByteArray query = ftsDefinitionQuery(terms);
    if (query.isEmpty())
        return results;
    if (!appendHits(results.hits, query, terms, text, {})) {
        results.indexMissing = !hasDefinitionsIndex();
        return results;
    }
    // A damaged index may fail part way: what was read is shown, and counted.
    results.total = int(results.hits.size());
    if (results.total == definitionRowLimit) {
        const StatementGuard count(prepareDefinitionCount(query.constData(), countLimit + 1));
        if (count && sqlite3_step(count.get()) == SQLITE_ROW)
            results.total = qMax(results.total, sqlite3_column_int(count.get(), 0));
        if (results.total > countLimit) {
            results.total = countLimit;
            results.moreThanTotal = true;
        }
    }
    // A description in the reader's own words seldom has every word of a definition: with few
    // entries that have them all, those that lack one follow.
    if (results.hits.size() < fewHits) {
        QSet<int> listed;
        for (const DefinitionHit &hit : results.hits)
            listed.insert(linkRowIdOf(decodeWordKey(hit.result.link.mid(wordLinkPrefix.size()))));
        const QByteArray nearQuery = ftsAllButOneQuery(terms);
        if (!nearQuery.isEmpty())
            appendHits(results.nearHits, nearQuery, terms, text, listed);
        while (results.hits.size() + results.nearHits.size() > definitionRowLimit)
            results.nearHits.removeLast();
    }
    return results;
}
