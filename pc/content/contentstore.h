#pragma once

#include "format/dictionaryid.h"
#include "format/meaningscrambler.h"
#include "format/sqlitestatement.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// The index of the main window's mode selector. Any value other than 1 and 2 searches the
// headwords like All; 3 searches the definitions instead (which a build without that mode reads
// as All).
enum class SearchMode : int {
    All = 0,
    EnglishOnly = 1,
    BulgarianRelated = 2,
    InDefinitions = 3,
};

// One entry: the word id (words._id) in the high 32 bits, the link row id (links.rowid) in the
// low 32 bits. Its hexadecimal text is the payload of word links.
using WordKey = quint64;

inline int wordIdOf(WordKey key)
{
    return int(quint32(key >> 32));
}
inline int linkRowIdOf(WordKey key)
{
    return int(quint32(key & 0xFFFFFFFFu));
}

// The columns of a search row, in the order of the search statements' SELECT.
enum SearchColumn : int {
    SearchWord = 0,
    SearchWordId = 1,
    SearchInflectionOf = 2,
    SearchTranscription = 3,
    SearchDictionaryId = 4,
    SearchMeaningId = 5,
    SearchMeaningBlob = 6,
    SearchLinkRowId = 7,
    SearchLinkWordId = 8,
};

// The columns of the entry row, in the order of the entry statement's SELECT.
enum EntryColumn : int {
    EntryWord = 0,
    EntryInflectionOf = 1,
    EntryTranscription = 2,
    EntryDictionaryId = 3,
    EntryMeaningId = 4,
    EntryMeaningBlob = 5,
    EntryLinkWordId = 6,
};

// The one process-wide read-only connection. Only start-up opens and closes it; everything runs
// on the GUI thread. A failed open leaves the store closed; opening again closes the connection
// that was open. Only a regular file holding the content tables opens; it is opened immutable,
// so nothing is ever written beside it. On failure, reason (when given) says why in a few
// words: the file is missing, a folder, empty, unreadable, no database, a database of another
// format version...
bool openDatabase(const QString &path, QString *reason = nullptr);
void closeDatabase();
// Changes with every open and close, so that what is built from one database is not used with
// another, nor once it is closed.
int databaseGeneration();
// The open database file as an SQLite URI, for a connection of another thread's own; empty
// while closed.
QByteArray databaseUri();

// What the statements of the open database met besides their rows.
enum class DatabaseError {
    None,
    Damaged, // SQLite failed with the file open: a damaged file or index, not "no rows"
};
// Steps a statement (null gives false): true for a row; false at the end of the rows and on an
// error, which is kept for takeDatabaseError.
bool stepRow(sqlite3_stmt *statement);
// Whether a statement failed to prepare, bind or step since the last call; clears it. A search
// that found nothing because of it has not found "nothing": the caller says so.
DatabaseError takeDatabaseError();

// Statement families. Each returns a statement with its parameters bound, or null when preparing
// or binding failed (which every caller treats as "no rows"). The caller steps it while
// SQLITE_ROW.
// The search rows end with the link's own word id (column 8), and the entry row with it
// (column 6): it differs from the word's id when a form reaches its lemma's entry.
Statement prepareSearch(const char *ftsQuery, SearchMode mode, int limit);
// The same search through the one statement kept for the mode on the open database, reset and
// bound anew: it stays the store's, and serves until the next call for the mode or until the
// database closes. Null as prepareSearch is. Without the meanings its rows hold the link's
// meaning id and no blob (a null column), and no meaning is read.
sqlite3_stmt *keptSearch(const char *ftsQuery, SearchMode mode, int limit,
                         bool withMeanings = true);
// The stored blob of a meaning; empty when there is none.
QByteArray meaningBlob(int meaningId);
Statement prepareOtherEntries(int wordId, int lemmaId, int excludedDictionaryId);
Statement prepareAllEntries(int wordId, int lemmaId);
Statement prepareEntry(WordKey wordKey);
// One word by id. Row columns: 0 words.word.
Statement prepareWord(int wordId);
// The entry of the headword written so (or, failing that, in another case) in the dictionary; no
// row when it has none. Row columns: 0 links.word_id, 1 links.rowid.
Statement prepareEntryNamed(const QString &word, int dictionaryId);
// The words that the FTS query matches, without their entries. Row columns: 0 words.word.
Statement prepareWordMatch(const char *ftsQuery, int limit);
// Calls add with the UTF-8 text of every word that has an entry of its own, once per entry,
// through a read-only connection of its own to the database at uri (see databaseUri), so that
// any thread may read them; false when they cannot all be read.
bool readHeadwords(const QByteArray &uri, const std::function<void(const char *, int)> &add);

// Calls add with the UTF-8 text and the rank (1 the commonest of its language) of every word of
// the frequency lists, as readHeadwords reads; false when the database has no such lists.
bool readWordFrequencies(const QByteArray &uri,
                         const std::function<void(const char *, int, int)> &add);

// The columns of a definition hit, in the order of the definition search's SELECT.
enum DefinitionColumn : int {
    DefinitionLinkRowId = 0,
    DefinitionWordId = 1,
    DefinitionWord = 2,
    DefinitionDictionaryId = 3,
    DefinitionMeaningId = 4,
    DefinitionMeaningBlob = 5,
    DefinitionScore = 6,        // BM25's: the lower, the better
    DefinitionHeadwordRank = 7, // of the frequency lists; null when on none
};
// The entries whose meanings hold every word of the FTS query, best first, at most limit of
// them, chosen among the first candidates matches in link order. phraseRows, when not empty,
// holds how many entries each phrase of the query matches, as definitionrank.h describes.
Statement prepareDefinitionSearch(const char *ftsQuery, int limit, int candidates,
                                  const QByteArray &phraseRows = QByteArray());
// How many entries the query matches, counting no further than limit. Row columns: 0 the count.
Statement prepareDefinitionCount(const char *ftsQuery, int limit);
// Whether the database has a definitions index: one built before it had none.
bool hasDefinitionsIndex();

// The text of one word; empty when there is none.
QString wordText(int wordId);
// The lemmas a word is an inflected form of ("teeth": tooth), found by the headword index;
// empty for a lemma or a word the database lacks.
QStringList lemmasOf(const QString &word);

// The search text as one quoted FTS5 phrase prefix, so that no character of it is FTS5 syntax.
// A NUL, which would end the query where SQLite reads it, is left out.
QByteArray ftsPrefixQuery(const QString &text);
// The search text as one quoted FTS5 phrase at the start of the word, not a prefix: it matches
// the words whose first tokens are the text's tokens.
QByteArray ftsWholeWordQuery(const QString &text);

// The most of a meaning that a page shows or a search looks through: a little more than the
// largest real entry (13.8 KB). Only a tampered file holds more; laying out megabytes would hold
// the window for minutes, and even this much of garbled text in many scripts takes it 70 ms.
inline constexpr int maxShownMeaningBytes = 16 * 1024;
