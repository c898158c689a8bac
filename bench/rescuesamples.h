#pragma once

// Samples of real headwords drawn from the content database for the rescue's measurements, and
// the rows that the window would show for a typed text.

#include "content/contentstore.h"
#include "search/resultrows.h"
#include "search/search.h"
#include "search/searchrescue.h"
#include "search/spellingsuggest.h"
#include "search/textwords.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <sqlite3.h>

#include <algorithm>

// The database measured: $VELLOX_DB, else the source tree's.
inline QString benchDatabase()
{
    const QString path = qEnvironmentVariable("VELLOX_DB");
    return path.isEmpty() ? QFile::decodeName(LUMORA_DATABASE) : path;
}

// The first column of every row of a query on the measured database, as text, through a
// read-only connection of its own (the store's is private). Empty when the query fails.
inline QStringList benchColumn(const QByteArray &sql)
{
    QStringList values;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(benchDatabase()).constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
        const Statement statement = prepareStatement(db, sql.constData());
        while (statement && sqlite3_step(statement.get()) == SQLITE_ROW)
            values.append(columnText(statement.get(), 0));
    }
    sqlite3_close(db);
    return values;
}

// A random draw of count words (fixed seed) without repeats; all of them when count is 0.
inline QStringList drawn(QStringList words, int count, quint32 seed)
{
    if (count <= 0 || words.size() <= count)
        return words;
    QRandomGenerator random(seed);
    std::shuffle(words.begin(), words.end(), random);
    words.resize(count);
    return words;
}

// Headwords with an entry of their own in the given dictionaries that match the pattern whole,
// drawn at random (fixed seed) without repeats; all of them when count is 0.
inline QStringList sampleHeadwords(const QString &dictionaries, const QString &pattern, int count,
                                   quint32 seed)
{
    const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern));
    QStringList words;
    for (const QString &word : benchColumn(
             "SELECT DISTINCT words.word FROM words, links WHERE links.word_id = words._id AND "
             "links.dictionary_id IN (" +
             dictionaries.toUtf8() + ") ORDER BY words._id"))
        if (whole.match(word).hasMatch())
            words.append(word);
    return drawn(words, count, seed);
}

// Common words that are headwords: the words of the frequency lists ranked up to maxRank whose
// lower-case form is a headword of the given dictionaries matching the pattern, drawn at random
// (fixed seed). Empty for a database without the lists.
inline QStringList sampleCommonHeadwords(const QString &dictionaries, const QString &pattern,
                                         int maxRank, int count, quint32 seed)
{
    QSet<QString> headwords;
    for (const QString &word : sampleHeadwords(dictionaries, pattern, 0, 0))
        headwords.insert(word.toLower());
    QStringList common;
    for (const QString &word : benchColumn("SELECT word FROM word_frequency WHERE rank <= " +
                                           QByteArray::number(maxRank) + " ORDER BY rank"))
        if (headwords.contains(word))
            common.append(word);
    return drawn(common, count, seed);
}

// The one typo generator of every report: edits random edits (a letter inserted, dropped or
// replaced by one of the word's own script, or two neighbours swapped), kept only when the result
// is exactly that many edits from the word. Empty when the word is too short for them.
inline QString typoOf(const QString &word, int edits, QRandomGenerator &random)
{
    const QString letters = word.at(0).script() == QChar::Script_Cyrillic
                                ? QStringLiteral("абвгдежзийклмнопрстуфхцчшщъьюя")
                                : QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    for (int attempt = 0; attempt < 50; ++attempt) {
        QString out = word;
        for (int edit = 0; edit < edits && out.size() > 1; ++edit) {
            const int at = random.bounded(int(out.size()));
            const QChar letter = letters.at(random.bounded(int(letters.size())));
            switch (random.bounded(4)) {
            case 0:
                out.insert(at, letter);
                break;
            case 1:
                out.remove(at, 1);
                break;
            case 2:
                out[at] = letter;
                break;
            default:
                if (at + 1 < out.size())
                    std::swap(out[at], out[at + 1]);
                break;
            }
        }
        if (editDistance(out, word) == edits)
            return out;
    }
    return QString();
}

// The rows of the list as the window fills it for a typed text.

inline QList<ResultRow> windowRows(const QString &typed, SearchMode mode)
{
    const QString query = withoutSurroundingMarks(typed).toLower();
    int count = 0;
    const QList<SearchResult> hits = searchWords(query, &count, mode);
    return resultRows(hits, rescueSearch(query, hits, mode, typed.toLower()));
}

// The first lines of the list as the window fills it: rescue rows and hits, each row named by
// the word it leads to.
inline QStringList shownRows(const QString &typed, SearchMode mode, int rows)
{
    QStringList shown;
    for (const ResultRow &row : windowRows(typed, mode)) {
        if (row.kind == ResultRowKind::Hit)
            shown.append(row.hit.word);
        else if (row.kind == ResultRowKind::Notice)
            shown.append(QStringLiteral("(notice)"));
        else
            shown.append(row.text);
    }
    return shown.mid(0, rows);
}

inline bool rowsHold(const QStringList &rows, const QString &word)
{
    const QString folded = word.toCaseFolded();
    return std::any_of(rows.begin(), rows.end(),
                       [&](const QString &row) { return row.toCaseFolded() == folded; });
}
