#include "contentwriter.h"

#include "format/contentschema.h"
#include "format/definitionsindex.h"
#include "format/meaningscrambler.h"

#include <QFile>
#include <sqlite3.h>

namespace {

// Created after the rows are in, which is cheaper than updating the index at every insert.
const char indexSql[] = "CREATE INDEX links_word_id ON links(word_id);";

// words_fts takes its text from the words table and no insert feeds it, so rebuild must run once
// the words are complete. VACUUM cannot run inside a transaction and so follows COMMIT.
const char finishSql[] = "COMMIT;"
                         "INSERT INTO words_fts(words_fts) VALUES('rebuild');"
                         "INSERT INTO words_fts(words_fts) VALUES('optimize');"
                         "INSERT INTO definitions_fts(definitions_fts) VALUES('optimize');"
                         "VACUUM;";

} // namespace

ContentWriter::~ContentWriter()
{
    // Statements go before the connection, since sqlite3_close refuses to close while any is still
    // open. After finish() both they and db are null, and closing null does nothing.
    wordInsert.reset();
    meaningInsert.reset();
    linkInsert.reset();
    frequencyInsert.reset();
    sqlite3_close(db);
}

bool ContentWriter::ready() const
{
    return wordInsert && meaningInsert && linkInsert && frequencyInsert && error.isEmpty();
}

bool ContentWriter::fail()
{
    // Keeps the first message, as later failures are usually its consequences.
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
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return fail();
    if (!exec(contentSchemaSql().constData()))
        return false;
    wordInsert = prepareStatement(db, "INSERT INTO words VALUES(?1, ?2, ?3, ?4)");
    meaningInsert = prepareStatement(db, "INSERT INTO meanings VALUES(?1, ?2)");
    linkInsert = prepareStatement(db, "INSERT INTO links VALUES(?1, ?2, ?3)");
    frequencyInsert = prepareStatement(db, "INSERT INTO word_frequency VALUES(?1, ?2)");
    if (!wordInsert || !meaningInsert || !linkInsert || !frequencyInsert)
        return fail();
    return true;
}

bool ContentWriter::addWord(int id, const QString &word, int inflectionOf,
                            const QString &transcription)
{
    if (!ready())
        return false;
    sqlite3_stmt *s = wordInsert.get();
    // SQLITE_STATIC makes SQLite read these buffers in place, so they must live until sqlite3_step
    // has run.
    const QByteArray wordUtf8 = word.toUtf8();
    const QByteArray transcriptionUtf8 = transcription.toUtf8();
    sqlite3_bind_int(s, 1, id);
    sqlite3_bind_text(s, 2, wordUtf8.constData(), int(wordUtf8.size()), SQLITE_STATIC);
    sqlite3_bind_int(s, 3, inflectionOf);
    sqlite3_bind_text(s, 4, transcriptionUtf8.constData(), int(transcriptionUtf8.size()),
                      SQLITE_STATIC);
    const bool ok = sqlite3_step(s) == SQLITE_DONE;
    // Reset even after a failure, so that the statement can be bound again for the next row.
    sqlite3_reset(s);
    return ok || fail();
}

bool ContentWriter::addMeaning(int id, const QByteArray &text)
{
    if (!ready())
        return false;
    const QByteArray scrambled = scrambleMeaning(text, id);
    sqlite3_stmt *s = meaningInsert.get();
    sqlite3_bind_int(s, 1, id);
    sqlite3_bind_blob(s, 2, scrambled.constData(), int(scrambled.size()), SQLITE_STATIC);
    const bool ok = sqlite3_step(s) == SQLITE_DONE;
    sqlite3_reset(s);
    return ok || fail();
}

int ContentWriter::addLink(int wordId, int dictionaryId, int meaningId)
{
    if (!ready())
        return 0;
    sqlite3_stmt *s = linkInsert.get();
    sqlite3_bind_int(s, 1, wordId);
    sqlite3_bind_int(s, 2, dictionaryId);
    sqlite3_bind_int(s, 3, meaningId);
    const bool ok = sqlite3_step(s) == SQLITE_DONE;
    sqlite3_reset(s);
    if (!ok) {
        fail();
        return 0;
    }
    // Row ids start at 1 here, which leaves 0 free to mean failure.
    return int(sqlite3_last_insert_rowid(db));
}

void ContentWriter::addKindsText(int linkRowId, const QString &text)
{
    if (linkRowId > 0 && !text.isEmpty())
        kinds.insert(linkRowId, text);
}

bool ContentWriter::addFrequency(const QString &word, int rank)
{
    if (!ready())
        return false;
    // The word is the table's primary key, so a repeated word fails and stops the writer.
    sqlite3_stmt *s = frequencyInsert.get();
    const QByteArray wordUtf8 = word.toUtf8();
    sqlite3_bind_text(s, 1, wordUtf8.constData(), int(wordUtf8.size()), SQLITE_STATIC);
    sqlite3_bind_int(s, 2, rank);
    const bool ok = sqlite3_step(s) == SQLITE_DONE;
    sqlite3_reset(s);
    return ok || fail();
}

bool ContentWriter::finish()
{
    if (!ready())
        return false;
    wordInsert.reset();
    meaningInsert.reset();
    linkInsert.reset();
    frequencyInsert.reset();
    if (!exec(indexSql) || !writeDefinitionsIndex(db, kinds, &error) || !exec(finishSql))
        return false;
    const bool closed = sqlite3_close(db) == SQLITE_OK;
    db = nullptr;
    return closed || fail();
}
