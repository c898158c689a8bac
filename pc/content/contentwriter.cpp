/*
 * Builds a content database from nothing. create lays down the tables and opens one transaction,
 * the add calls insert rows through statements prepared once, and finish indexes what was added,
 * commits and closes. The first failure is kept in error, after which the add calls and finish
 * only report failure, so a caller can add everything and check finish alone.
 */
#include "contentwriter.h"

#include "contentstore.h"
#include "definitionsindex.h"

#include <QFile>
#include <sqlite3.h>

struct ContentWriter::Statements
{
    sqlite3_stmt *word = nullptr;
    sqlite3_stmt *meaning = nullptr;
    sqlite3_stmt *link = nullptr;
    sqlite3_stmt *frequency = nullptr;

    // Finalizing null does nothing, so this also serves when create prepared only some of them.
    ~Statements()
    {
        sqlite3_finalize(frequency);
        sqlite3_finalize(word);
        sqlite3_finalize(meaning);
        sqlite3_finalize(link);
    }
};

namespace {

// The page size takes effect only before the first table exists. With the journal off nothing can
// be rolled back, so a failed build has to start again with a new file. words_fts stays empty
// until finishSql rebuilds it from words. The closing BEGIN gathers the inserts into one
// transaction instead of one each.
const char schemaSql[] =
    "PRAGMA page_size=4096;"
    "PRAGMA journal_mode=OFF;"
    "PRAGMA synchronous=OFF;"
    "CREATE TABLE words(_id INTEGER PRIMARY KEY, word TEXT NOT NULL, "
    "inflection_of INTEGER NOT NULL DEFAULT 0, transcription TEXT NOT NULL DEFAULT '');"
    "CREATE VIRTUAL TABLE words_fts USING fts5(word, content='words', content_rowid='_id', "
    "tokenize='unicode61 remove_diacritics 2', prefix='1 2 3');"
    "CREATE TABLE meanings(_id INTEGER PRIMARY KEY, meaning_blob BLOB NOT NULL);"
    "CREATE TABLE links(word_id INTEGER NOT NULL, dictionary_id INTEGER NOT NULL, "
    "meaning_id INTEGER NOT NULL);"
    "CREATE TABLE word_frequency(word TEXT PRIMARY KEY, rank INTEGER NOT NULL) WITHOUT ROWID;"
    "BEGIN;";

const char indexSql[] = "CREATE INDEX links_word_id ON links(word_id);";

// COMMIT comes first because VACUUM cannot run inside a transaction. definitions_fts must exist by
// now: writeDefinitionsIndex creates it.
const char finishSql[] = "COMMIT;"
                         "INSERT INTO words_fts(words_fts) VALUES('rebuild');"
                         "INSERT INTO words_fts(words_fts) VALUES('optimize');"
                         "INSERT INTO definitions_fts(definitions_fts) VALUES('optimize');"
                         "VACUUM;";

} // namespace

ContentWriter::~ContentWriter()
{
    delete statements;
    sqlite3_close(db);
}

// Keeps an earlier message, which is nearer the cause, and returns false so that callers can
// return its result.
bool ContentWriter::fail()
{
    if (error.isEmpty())
        error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("database not open");
    return false;
}

bool ContentWriter::exec(const char *sql)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        error = QString::fromUtf8(message ? message : "unknown error");
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool ContentWriter::create(const QString &path)
{
    QFile::remove(path);
    const QByteArray file = path.toUtf8();
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        return fail();
    if (!exec(schemaSql))
        return false;
    statements = new Statements;
    if (sqlite3_prepare_v2(db, "INSERT INTO words VALUES(?1, ?2, ?3, ?4)", -1, &statements->word,
                           nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "INSERT INTO meanings VALUES(?1, ?2)", -1, &statements->meaning,
                           nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "INSERT INTO links VALUES(?1, ?2, ?3)", -1, &statements->link,
                           nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "INSERT INTO word_frequency VALUES(?1, ?2)", -1,
                           &statements->frequency, nullptr) != SQLITE_OK)
        return fail();
    return true;
}

bool ContentWriter::addWord(int id, const QString &word, int inflectionOf,
                            const QString &transcription)
{
    if (!statements || !error.isEmpty())
        return false;
    sqlite3_stmt *s = statements->word;
    const QByteArray wordUtf8 = word.toUtf8();
    const QByteArray transcriptionUtf8 = transcription.toUtf8();
    sqlite3_bind_int(s, 1, id);
    // SQLITE_STATIC makes no copy, so the byte arrays must live until the step is done. The
    // bindings outlast the reset, but each call binds all four again before stepping.
    sqlite3_bind_text(s, 2, wordUtf8.constData(), int(wordUtf8.size()), SQLITE_STATIC);
    sqlite3_bind_int(s, 3, inflectionOf);
    sqlite3_bind_text(s, 4, transcriptionUtf8.constData(), int(transcriptionUtf8.size()),
                      SQLITE_STATIC);
    const bool ok = sqlite3_step(s) == SQLITE_DONE;
    sqlite3_reset(s);
    return ok || fail();
}

bool ContentWriter::addMeaning(int id, const QByteArray &text)
{
    if (!statements || !error.isEmpty())
        return false;
    // The key follows the parity of id, so a reader must descramble with the same id: text stored
    // under 7 is garbled when read as 8.
    QByteArray scrambled(text.size(), '\0');
    descrambleMeaning(text.constData(), int(text.size()), scrambled.data(), id);
    sqlite3_stmt *s = statements->meaning;
    sqlite3_bind_int(s, 1, id);
    sqlite3_bind_blob(s, 2, scrambled.constData(), int(scrambled.size()), SQLITE_STATIC);
    const bool ok = sqlite3_step(s) == SQLITE_DONE;
    sqlite3_reset(s);
    return ok || fail();
}

// Returns the new row id, the low half of a WordKey. Row ids start at 1 in a fresh table, so 0
// means failure. The word and meaning may be added later, but before finish: the definitions index
// joins all three tables and leaves out a link lacking either.
int ContentWriter::addLink(int wordId, int dictionaryId, int meaningId)
{
    if (!statements || !error.isEmpty())
        return 0;
    sqlite3_stmt *s = statements->link;
    sqlite3_bind_int(s, 1, wordId);
    sqlite3_bind_int(s, 2, dictionaryId);
    sqlite3_bind_int(s, 3, meaningId);
    const bool ok = sqlite3_step(s) == SQLITE_DONE;
    sqlite3_reset(s);
    if (!ok) {
        fail();
        return 0;
    }
    return int(sqlite3_last_insert_rowid(db));
}

// The word is the primary key, compared byte for byte: "May" and "may" are two rows, while
// repeating either fails.
bool ContentWriter::addFrequency(const QString &word, int rank)
{
    if (!statements || !error.isEmpty())
        return false;
    sqlite3_stmt *s = statements->frequency;
    const QByteArray wordUtf8 = word.toUtf8();
    sqlite3_bind_text(s, 1, wordUtf8.constData(), int(wordUtf8.size()), SQLITE_STATIC);
    sqlite3_bind_int(s, 2, rank);
    const bool ok = sqlite3_step(s) == SQLITE_DONE;
    sqlite3_reset(s);
    return ok || fail();
}

bool ContentWriter::finish()
{
    if (!statements || !error.isEmpty())
        return false;
    // sqlite3_close refuses a connection with live statements. The null makes later add calls and
    // a second finish return false.
    delete statements;
    statements = nullptr;
    if (!exec(indexSql) || !writeDefinitionsIndex(db, &error) || !exec(finishSql))
        return false;
    const bool closed = sqlite3_close(db) == SQLITE_OK;
    db = nullptr;
    return closed || fail();
}
