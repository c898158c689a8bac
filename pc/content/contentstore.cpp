#include "contentstore.h"

#include "definitionrank.h"
#include "format/contentschema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include <atomic>
#include <initializer_list>

namespace {

sqlite3 *connection = nullptr;
int generation = 0;
QByteArray openedUri;
bool failed = false; // a statement failed since takeDatabaseError last looked
// The same, of the connections that other threads read the whole headword list through.
std::atomic<bool> failedElsewhere = false;

// The search orders by words_fts.rowid rather than words._id: the WHERE clause makes the two
// equal, and only the FTS order lets SQLite stop after LIMIT rows instead of joining and sorting
// every match of a short prefix.
// The search of each mode. With the meanings each row brings its meaning's blob; without, only
// the link's meaning id, and no meaning's page is read: a list reads the previews of the rows it
// shows.
#define SEARCH_SQL(meaningColumns, meanings, meaningJoin, dictionaries)                            \
    "SELECT words.word, words._id, words.inflection_of, words.transcription, "                     \
    "links.dictionary_id, " meaningColumns ", links.rowid, links.word_id FROM words_fts, words, "  \
    "links" meanings " WHERE words_fts MATCH ?1 AND words._id = words_fts.rowid AND "              \
    "(links.word_id = words._id OR links.word_id = words.inflection_of)" meaningJoin dictionaries  \
    " ORDER BY words_fts.rowid LIMIT ?2"
#define SEARCH_WITH_MEANINGS_SQL(dictionaries)                                                     \
    SEARCH_SQL("meanings._id, meanings.meaning_blob", ", meanings",                                \
               " AND links.meaning_id = meanings._id", dictionaries)
#define SEARCH_WITHOUT_MEANINGS_SQL(dictionaries)                                                  \
    SEARCH_SQL("links.meaning_id, NULL", "", "", dictionaries)
#define ENGLISH_ONLY                                                                               \
    " AND links.dictionary_id<>1 AND links.dictionary_id<>2 AND links.dictionary_id<>3 AND "       \
    "links.dictionary_id<>4"
#define BULGARIAN_RELATED " AND links.dictionary_id<>5"
const char searchAllSql[] = SEARCH_WITH_MEANINGS_SQL("");
const char searchEnglishSql[] = SEARCH_WITH_MEANINGS_SQL(ENGLISH_ONLY);
const char searchBulgarianSql[] = SEARCH_WITH_MEANINGS_SQL(BULGARIAN_RELATED);
const char listAllSql[] = SEARCH_WITHOUT_MEANINGS_SQL("");
const char listEnglishSql[] = SEARCH_WITHOUT_MEANINGS_SQL(ENGLISH_ONLY);
const char listBulgarianSql[] = SEARCH_WITHOUT_MEANINGS_SQL(BULGARIAN_RELATED);
#undef BULGARIAN_RELATED
#undef ENGLISH_ONLY
#undef SEARCH_WITHOUT_MEANINGS_SQL
#undef SEARCH_WITH_MEANINGS_SQL
#undef SEARCH_SQL

const char otherEntriesSql[] =
    "SELECT word_id, dictionary_id, rowid FROM links WHERE (word_id=? OR word_id=?) AND "
    "dictionary_id<>?";

const char allEntriesSql[] = "SELECT word_id, dictionary_id, rowid FROM links WHERE (word_id=?1 "
                             "OR word_id=?2) ORDER BY dictionary_id";

const char entrySql[] =
    "SELECT words.word, words.inflection_of, words.transcription, links.dictionary_id, "
    "meanings._id, meanings.meaning_blob, links.word_id FROM words, links, meanings WHERE "
    "words._id=?1 AND links.rowid=?2 AND links.meaning_id=meanings._id";

const char wordSql[] = "SELECT word FROM words WHERE _id=?1";

const char meaningSql[] = "SELECT meaning_blob FROM meanings WHERE _id=?1";

// The word's own entry in a dictionary: the index narrows to the words holding the phrase, the
// comparison keeps the word itself (as written, else in another case).
const char entryNamedSql[] =
    "SELECT links.word_id, links.rowid FROM words_fts, words, links WHERE words_fts MATCH ?1 "
    "AND words._id = words_fts.rowid AND (words.word = ?2 OR words.word = ?2 COLLATE NOCASE) "
    "AND links.word_id = words._id AND links.dictionary_id = ?3 "
    "ORDER BY words.word = ?2 DESC, length(words.word) LIMIT 1";

// The index finds the rows that begin with the word; of them, those that are the word.
const char lemmasSql[] =
    "SELECT DISTINCT lemma.word FROM words_fts JOIN words AS form ON form._id = words_fts.rowid "
    "JOIN words AS lemma ON lemma._id = form.inflection_of WHERE words_fts MATCH ?1 AND "
    "form.inflection_of <> 0 AND form.word = ?2 ORDER BY lemma._id LIMIT 4";

// A word with entries in several dictionaries comes once per entry: the reader drops repeats,
// which costs less than having SQLite find them.
const char headwordsSql[] = "SELECT words.word FROM links, words WHERE words._id = links.word_id";

// Absent from older databases: preparing fails there, which reads as "no word is common".
const char wordFrequencySql[] = "SELECT word, rank FROM word_frequency";

const char wordMatchSql[] = "SELECT words.word FROM words_fts, words WHERE words_fts MATCH ?1 "
                            "AND words._id = words_fts.rowid LIMIT ?2";

// The best hits first: a word in a first sense weighs most, one in the headword, an example or
// a relation least. Only the first candidates in link order (?3 of them, shorter headwords
// first) are weighed, so that a common word costs no more than a rare one; ties keep the link
// order, so that the same text lists the same rows. The score and how common the headword is
// (a rank of the frequency lists, which older databases lack) come along for the ordering of
// the hits that are as good.
#define DEFINITION_SEARCH_SQL(rankColumn, rankJoin)                                                \
    "SELECT hits.entry, links.word_id, words.word, links.dictionary_id, meanings._id, "            \
    "meanings.meaning_blob, hits.score, " rankColumn " FROM (SELECT entry, score FROM "            \
    "(SELECT rowid AS entry, definition_rank(definitions_fts, 8.0, 3.0, 1.0, 1.0, ?4) AS score "   \
    "FROM "                                                                                        \
    "definitions_fts WHERE definitions_fts MATCH ?1 ORDER BY rowid LIMIT ?3) ORDER BY score, "     \
    "entry LIMIT ?2) AS hits JOIN links ON links.rowid = hits.entry JOIN words ON words._id = "    \
    "links.word_id JOIN meanings ON meanings._id = links.meaning_id " rankJoin                     \
    " ORDER BY hits.score, hits.entry"
const char definitionSearchSql[] = DEFINITION_SEARCH_SQL(
    "word_frequency.rank", "LEFT JOIN word_frequency ON word_frequency.word = lower(words.word)");
const char definitionSearchWithoutRanksSql[] = DEFINITION_SEARCH_SQL("NULL", "");
#undef DEFINITION_SEARCH_SQL

// Counts up to ?2 matches, which bounds the cost of a common word.
const char definitionCountSql[] = "SELECT count(*) FROM (SELECT rowid FROM definitions_fts WHERE "
                                  "definitions_fts MATCH ?1 LIMIT ?2)";

const char definitionsIndexSql[] =
    "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'definitions_fts'";

// A table every content database has; the optional ones (the frequency lists and the index of
// the meanings, which older databases lack) are no damage when missing.
enum class Table { Required, Optional };

Statement prepare(const char *sql, Table table = Table::Required)
{
    if (!connection)
        return nullptr;
    Statement statement = prepareStatement(connection, sql);
    // The schema was read when the file opened: a statement of its tables that no longer
    // prepares meets a damaged file.
    if (!statement)
        failed = failed || table == Table::Required;
    return statement;
}

// The definitions index is optional while the file has none; one that is there and no longer
// prepares (a shadow table lost, an unknown tokenizer) is damaged.
Table optionalIndex()
{
    return hasDefinitionsIndex() ? Table::Required : Table::Optional;
}

// Binds ints to parameters first.. in order; null at the first failure.
Statement bindInts(Statement statement, std::initializer_list<int> values, int first = 1)
{
    if (!statement)
        return nullptr;
    int index = first;
    for (int value : values) {
        if (sqlite3_bind_int(statement.get(), index++, value) != SQLITE_OK) {
            failed = true;
            return nullptr;
        }
    }
    return statement;
}

// Binds the FTS query (SQLite keeps its own copy) to ?1 and the row limit to ?2; null when
// either fails.
Statement bindQueryAndLimit(Statement statement, const char *ftsQuery, int limit)
{
    if (!statement)
        return nullptr;
    if (sqlite3_bind_text(statement.get(), 1, ftsQuery, -1, SQLITE_TRANSIENT) != SQLITE_OK) {
        failed = true;
        return nullptr;
    }
    return bindInts(std::move(statement), {limit}, 2);
}

// The statements a keystroke runs, kept for the open connection once prepared: a keystroke's
// search costs little more than preparing it. The searches of each mode with their meanings and
// without, then the meaning read by id.
Statement keptStatements[7];
constexpr int keptMeaning = 6;

const char *searchSql(SearchMode mode, bool withMeanings)
{
    if (mode == SearchMode::EnglishOnly)
        return withMeanings ? searchEnglishSql : listEnglishSql;
    if (mode == SearchMode::BulgarianRelated)
        return withMeanings ? searchBulgarianSql : listBulgarianSql;
    return withMeanings ? searchAllSql : listAllSql;
}

int keptSearchIndex(SearchMode mode, bool withMeanings)
{
    const int first = withMeanings ? 0 : 3;
    if (mode == SearchMode::EnglishOnly)
        return first + 1;
    if (mode == SearchMode::BulgarianRelated)
        return first + 2;
    return first;
}

// The text as one quoted FTS5 phrase: its own quotation marks doubled, so that none of it is
// FTS5 syntax. A NUL would end the query inside its quotes, which FTS5 then refuses as a syntax
// error that would read as damage; no word holds one, so it goes.
QByteArray ftsPhrase(const QString &text)
{
    QString phrase = text;
    phrase.remove(QChar(0));
    phrase.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return '"' + phrase.toUtf8() + '"';
}

// Steps through every row of one statement on a read-only connection of its own to the database
// at uri, so that any thread may read; false when not every row could be read.
bool readRows(const QByteArray &uri, const char *sql,
              const std::function<void(sqlite3_stmt *)> &row)
{
    if (uri.isEmpty())
        return false;
    sqlite3 *handle = nullptr;
    bool read = sqlite3_open_v2(uri.constData(), &handle,
                                SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                nullptr) == SQLITE_OK;
    {
        // Finalized before its connection closes.
        const Statement statement = read ? prepareStatement(handle, sql) : nullptr;
        read = statement != nullptr;
        int result = SQLITE_DONE;
        while (read && (result = sqlite3_step(statement.get())) == SQLITE_ROW)
            row(statement.get());
        read = read && result == SQLITE_DONE;
    }
    sqlite3_close(handle);
    return read;
}

QString reasonText(const char *text)
{
    return QCoreApplication::translate("ContentStore", text);
}

// Opens the connection on the file at path; on failure sets why in words a reader can act on.
bool openConnection(const QString &path, QString &why)
{
    const QFileInfo info(path);
    // Only a regular file: opening a pipe blocks and a device reads without end.
    if (path.isEmpty() || !info.exists()) {
        why = reasonText(QT_TRANSLATE_NOOP("ContentStore", "the file does not exist"));
        return false;
    }
    if (info.isDir()) {
        why = reasonText(QT_TRANSLATE_NOOP("ContentStore", "it is a folder, not a file"));
        return false;
    }
    if (!info.isFile()) {
        why = reasonText(QT_TRANSLATE_NOOP(
            "ContentStore", "it is not a regular file (a device, a pipe or a socket)"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = reasonText(QT_TRANSLATE_NOOP("ContentStore", "the file cannot be read (%1)"))
                  .arg(file.errorString());
        return false;
    }
    if (file.size() == 0) {
        why = reasonText(QT_TRANSLATE_NOOP("ContentStore", "the file is empty"));
        return false;
    }
    file.close();
    // Immutable: the content is never written, so SQLite takes no locks and creates no -wal or
    // -shm file beside it, whatever journal mode the file was left in. The name's bytes are the
    // file system's, percent-encoded for the URI.
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());
    const QByteArray uri =
        "file:" + QFile::encodeName(absolute).toPercentEncoding("/") + "?immutable=1";
    sqlite3 *handle = nullptr;
    // Only the GUI thread uses it: SQLite's locks around every call would guard nothing.
    if (sqlite3_open_v2(uri.constData(), &handle,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        why = reasonText(QT_TRANSLATE_NOOP("ContentStore", "SQLite cannot open it (%1)"))
                  .arg(QString::fromUtf8(sqlite3_errmsg(handle)));
        sqlite3_close(handle);
        return false;
    }
    // One prepare reads the schema: a file that is no database, or one without the tables and
    // columns the search needs, is refused here instead of showing "Found 0 words" for ever.
    if (!prepareStatement(handle, searchAllSql)) {
        why = reasonText(
                  QT_TRANSLATE_NOOP("ContentStore", "it is no content database of Lumora (%1)"))
                  .arg(QString::fromUtf8(sqlite3_errmsg(handle)));
        sqlite3_close(handle);
        return false;
    }
    // Tables of the same names in another format version mean other things: "found version 0,
    // needs 1".
    why = schemaVersionRefusal(handle);
    if (!why.isEmpty()) {
        sqlite3_close(handle);
        return false;
    }
    // The file lies in the system's own cache once read: a page cache of 1 MB (2 MB is SQLite's
    // default) keeps the pages a search walks and leaves the memory to the window.
    sqlite3_exec(handle, "PRAGMA cache_size=-1024", nullptr, nullptr, nullptr);
    addDefinitionRank(handle);
    connection = handle;
    openedUri = uri;
    failed = false;
    ++generation;
    return true;
}

} // namespace

bool openDatabase(const QString &path, QString *reason)
{
    closeDatabase();
    QString why;
    const bool opened = openConnection(path, why);
    if (reason)
        *reason = why;
    return opened;
}

int databaseGeneration()
{
    return generation;
}

void closeDatabase()
{
    if (!connection)
        return;
    // A statement left unfinalized keeps the connection open.
    for (Statement &kept : keptStatements)
        kept.reset();
    sqlite3_close(connection);
    connection = nullptr;
    openedUri.clear();
    ++generation;
}

QByteArray databaseUri()
{
    return openedUri;
}

bool stepRow(sqlite3_stmt *statement)
{
    if (!statement)
        return false;
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        failed = true;
    return false;
}

DatabaseError takeDatabaseError()
{
    const bool wasFailed = failedElsewhere.exchange(false) || failed;
    failed = false;
    return wasFailed ? DatabaseError::Damaged : DatabaseError::None;
}

Statement prepareSearch(const char *ftsQuery, SearchMode mode, int limit)
{
    return bindQueryAndLimit(prepare(searchSql(mode, true)), ftsQuery, limit);
}

sqlite3_stmt *keptSearch(const char *ftsQuery, SearchMode mode, int limit, bool withMeanings)
{
    Statement &kept = keptStatements[keptSearchIndex(mode, withMeanings)];
    if (kept) {
        sqlite3_reset(kept.get());
        kept = bindQueryAndLimit(std::move(kept), ftsQuery, limit);
    } else {
        kept = bindQueryAndLimit(prepare(searchSql(mode, withMeanings)), ftsQuery, limit);
    }
    return kept.get();
}

QByteArray meaningBlob(int meaningId)
{
    Statement &kept = keptStatements[keptMeaning];
    if (kept) {
        sqlite3_reset(kept.get());
        kept = bindInts(std::move(kept), {meaningId});
    } else {
        kept = bindInts(prepare(meaningSql), {meaningId});
    }
    if (!stepRow(kept.get()))
        return QByteArray();
    const auto *blob = static_cast<const char *>(sqlite3_column_blob(kept.get(), 0));
    return QByteArray(blob, sqlite3_column_bytes(kept.get(), 0));
}

Statement prepareOtherEntries(int wordId, int lemmaId, int excludedDictionaryId)
{
    return bindInts(prepare(otherEntriesSql), {wordId, lemmaId, excludedDictionaryId});
}

Statement prepareAllEntries(int wordId, int lemmaId)
{
    return bindInts(prepare(allEntriesSql), {wordId, lemmaId});
}

Statement prepareEntry(WordKey wordKey)
{
    return bindInts(prepare(entrySql), {wordIdOf(wordKey), linkRowIdOf(wordKey)});
}

Statement prepareWord(int wordId)
{
    return bindInts(prepare(wordSql), {wordId});
}

Statement prepareEntryNamed(const QString &word, int dictionaryId)
{
    Statement statement = prepare(entryNamedSql);
    if (!statement)
        return nullptr;
    const QByteArray query = ftsWholeWordQuery(word);
    const QByteArray text = word.toUtf8();
    if (sqlite3_bind_text(statement.get(), 1, query.constData(), -1, SQLITE_TRANSIENT) !=
            SQLITE_OK ||
        sqlite3_bind_text(statement.get(), 2, text.constData(), -1, SQLITE_TRANSIENT) !=
            SQLITE_OK) {
        failed = true;
        return nullptr;
    }
    return bindInts(std::move(statement), {dictionaryId}, 3);
}

Statement prepareWordMatch(const char *ftsQuery, int limit)
{
    return bindQueryAndLimit(prepare(wordMatchSql), ftsQuery, limit);
}

bool readHeadwords(const QByteArray &uri, const std::function<void(const char *, int)> &add)
{
    const bool read = readRows(uri, headwordsSql, [&add](sqlite3_stmt *statement) {
        add(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)),
            sqlite3_column_bytes(statement, 0));
    });
    // Every content database has the headwords: an open file that cannot give them all is
    // damaged, and the search that then misses them says so.
    if (!read && !uri.isEmpty())
        failedElsewhere = true;
    return read;
}

bool readWordFrequencies(const QByteArray &uri,
                         const std::function<void(const char *, int, int)> &add)
{
    return readRows(uri, wordFrequencySql, [&add](sqlite3_stmt *statement) {
        add(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)),
            sqlite3_column_bytes(statement, 0), sqlite3_column_int(statement, 1));
    });
}

Statement prepareDefinitionSearch(const char *ftsQuery, int limit, int candidates,
                                  const QByteArray &phraseRows)
{
    Statement statement = prepare(definitionSearchSql, Table::Optional);
    if (!statement)
        statement = prepare(definitionSearchWithoutRanksSql, optionalIndex());
    statement = bindInts(bindQueryAndLimit(std::move(statement), ftsQuery, limit), {candidates}, 3);
    // Unbound, the fourth parameter is null, and the ranking counts the rows itself.
    if (statement && !phraseRows.isEmpty() &&
        sqlite3_bind_blob(statement.get(), 4, phraseRows.constData(), int(phraseRows.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
        failed = true;
        return nullptr;
    }
    return statement;
}

Statement prepareDefinitionCount(const char *ftsQuery, int limit)
{
    return bindQueryAndLimit(prepare(definitionCountSql, optionalIndex()), ftsQuery, limit);
}

bool hasDefinitionsIndex()
{
    const Statement statement = prepare(definitionsIndexSql);
    return stepRow(statement.get());
}

QString wordText(int wordId)
{
    const Statement statement = prepareWord(wordId);
    if (stepRow(statement.get()))
        return columnText(statement.get(), 0);
    return QString();
}

QStringList lemmasOf(const QString &word)
{
    QStringList lemmas;
    const QByteArray text = word.toUtf8();
    Statement statement = prepare(lemmasSql);
    if (!statement ||
        sqlite3_bind_text(statement.get(), 1, ftsWholeWordQuery(word).constData(), -1,
                          SQLITE_TRANSIENT) != SQLITE_OK ||
        sqlite3_bind_text(statement.get(), 2, text.constData(), int(text.size()), SQLITE_STATIC) !=
            SQLITE_OK)
        return lemmas;
    while (stepRow(statement.get()))
        lemmas.append(columnText(statement.get(), 0));
    return lemmas;
}

QByteArray ftsWholeWordQuery(const QString &text)
{
    return "^" + ftsPhrase(text);
}

QByteArray ftsPrefixQuery(const QString &text)
{
    return ftsPhrase(text) + "*";
}
