#include "definitionsearch.h"

#include "content/contentstore.h"
#include "pages/wordlink.h"

#include <QSet>
#include <sqlite3.h>

namespace {

constexpr int definitionRowLimit = 100;
// The matches weighed for the best 100, in link order (shorter headwords first), and how far the
// count goes: beyond them a common word would cost a keystroke tens of milliseconds.
constexpr int rankedCandidates = 2000;
constexpr int countLimit = 10000;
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
    for (const QString &word : terms.words) {
        if (!query.isEmpty())
            query += ' ';
        // Words hold no quotation marks: they are separators.
        query += '"' + word.toUtf8() + '"';
    }
    if (terms.lastIsPrefix && !query.isEmpty())
        query += '*';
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

DefinitionResults searchDefinitions(const QString &text)
{
    DefinitionResults results;
    const TypedTerms terms = typedTerms(text);
    const QByteArray query = ftsDefinitionQuery(terms);
    if (query.isEmpty())
        return results;
    const StatementGuard search(
        prepareDefinitionSearch(query.constData(), definitionRowLimit, rankedCandidates));
    if (!search) {
        results.indexMissing = !hasDefinitionsIndex();
        return results;
    }
    while (sqlite3_step(search.get()) == SQLITE_ROW) {
        sqlite3_stmt *row = search.get();
        DefinitionHit hit;
        hit.result.word = columnText(row, DefinitionWord);
        hit.result.dictionaryId = sqlite3_column_int(row, DefinitionDictionaryId);
        hit.result.link = wordLinkFinding(sqlite3_column_int(row, DefinitionWordId),
                                          sqlite3_column_int(row, DefinitionLinkRowId), text);
        const QByteArray meaning =
            decodeMeaningBlob(sqlite3_column_blob(row, DefinitionMeaningBlob),
                              sqlite3_column_bytes(row, DefinitionMeaningBlob),
                              sqlite3_column_int(row, DefinitionMeaningId));
        DefinitionSnippet snippet = definitionSnippet(QString::fromUtf8(meaning), terms);
        hit.result.preview = std::move(snippet.text);
        hit.marks = std::move(snippet.marks);
        results.hits.append(std::move(hit));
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
    return results;
}
