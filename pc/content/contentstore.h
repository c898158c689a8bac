#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3_stmt;

// The five dictionaries of the content database. Values are stored in links.dictionary_id.
enum class DictionaryId : int {
    EnglishBulgarian = 1,
    BulgarianEnglish = 2,
    BulgarianDictionary = 3,
    BulgarianThesaurus = 4,
    EnglishDictionary = 5,
};

// The index of the main window's mode selector. Any value other than 1 and 2 searches like All.
enum class SearchMode : int {
    All = 0,
    EnglishOnly = 1,
    BulgarianRelated = 2,
};

// The one process-wide read-only connection. Only start-up opens and closes it; everything runs
// on the GUI thread. A failed open leaves the store closed. Only a regular file holding the
// content tables opens; it is opened immutable, so nothing is ever written beside it.
bool openDatabase(const char *path);
void closeDatabase();
// Counts the successful opens, so that what is built from one database is not used with another.
int databaseGeneration();

// Statement families. Each returns a statement with its parameters bound, or null when preparing
// or binding failed (which every caller treats as "no rows"). The caller steps it while
// SQLITE_ROW and always finalizes it.
// The search rows end with the link's own word id (column 8), and the entry row with it
// (column 6): it differs from the word's id when a form reaches its lemma's entry.
sqlite3_stmt *prepareSearch(const char *ftsQuery, SearchMode mode, int limit);
sqlite3_stmt *prepareOtherEntries(int wordId, int lemmaId, int excludedDictionaryId);
sqlite3_stmt *prepareAllEntries(int wordId, int lemmaId);
sqlite3_stmt *prepareEntry(quint64 wordKey);
// One word by id. Row columns: 0 words.word.
sqlite3_stmt *prepareWord(int wordId);
// The words that the FTS query matches, without their entries. Row columns: 0 words.word.
sqlite3_stmt *prepareWordMatch(const char *ftsQuery, int limit);
// The words that have an entry of their own, once per entry. Row columns: 0 words.word.
sqlite3_stmt *prepareHeadwords();

// The text of one word; empty when there is none.
QString wordText(int wordId);

// The search text as one quoted FTS5 phrase prefix, so that no character of it is FTS5 syntax.
QByteArray ftsPrefixQuery(const QString &text);
// The search text as one quoted FTS5 phrase at the start of the word, not a prefix: it matches
// the words whose first tokens are the text's tokens.
QByteArray ftsWholeWordQuery(const QString &text);

// XORs count bytes of input with the key chosen by the parity of meaningId into output. The same
// call scrambles and descrambles; the content writer uses it too, so the keys live only here.
void descrambleMeaning(const void *input, int count, void *output, int meaningId);

// A text column as a string; a null text gives an empty string.
QString columnText(sqlite3_stmt *statement, int column);

// Decodes a stored meaning blob into its UTF-8 text.
QByteArray decodeMeaningBlob(const void *blob, int count, int meaningId);
