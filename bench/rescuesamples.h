#pragma once

// Samples of real headwords drawn from the content database for the rescue's measurements, and
// the rows that the window would show for a typed text.

#include "content/contentstore.h"
#include "search/resultrows.h"
#include "search/search.h"
#include "search/searchrescue.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>
#include <sqlite3.h>

#include <algorithm>

// The database measured: $VELLOX_DB, else the source tree's.
inline QByteArray benchDatabase()
{
    const QByteArray path = qgetenv("VELLOX_DB");
    return path.isEmpty() ? QByteArray(LUMORA_DATABASE) : path;
}

// Headwords with an entry of their own in the given dictionaries that match the pattern whole,
// drawn at random (fixed seed) without repeats; all of them when count is 0.
inline QStringList sampleHeadwords(const QString &dictionaries, const QString &pattern, int count,
                                   quint32 seed)
{
    QStringList words;
    sqlite3_stmt *statement = nullptr;
    const QByteArray sql = "SELECT DISTINCT words.word FROM words, links WHERE links.word_id = "
                           "words._id AND links.dictionary_id IN (" +
                           dictionaries.toUtf8() + ") ORDER BY words._id";
    // The store's connection is private: a second read-only one serves the sampling.
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(benchDatabase().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK) {
        const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern));
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const QString word = QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
            if (whole.match(word).hasMatch())
                words.append(word);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    if (count <= 0 || words.size() <= count)
        return words;
    QRandomGenerator random(seed);
    std::shuffle(words.begin(), words.end(), random);
    words.resize(count);
    return words;
}

// The first lines of the list as the window fills it: rescue rows and hits, each row named by
// the word it leads to.
inline QStringList shownRows(const QString &typed, SearchMode mode, int rows)
{
    const QString query = typed.toLower();
    int count = 0;
    const QList<SearchResult> hits = searchWords(query, &count, mode);
    const SearchRescue rescue = rescueSearch(query, hits, mode);
    QStringList shown;
    for (const ResultRow &row : resultRows(hits, rescue)) {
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
