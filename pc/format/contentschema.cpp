#include "contentschema.h"

#include "sqlitestatement.h"

#include <QCoreApplication>
#include <sqlite3.h>

namespace {

const char tablesSql[] =
    "CREATE TABLE words(_id INTEGER PRIMARY KEY, word TEXT NOT NULL, "
    "inflection_of INTEGER NOT NULL DEFAULT 0, transcription TEXT NOT NULL DEFAULT '');"
    "CREATE VIRTUAL TABLE words_fts USING fts5(word, content='words', content_rowid='_id', "
    "tokenize='unicode61 remove_diacritics 2', prefix='1 2 3');"
    "CREATE TABLE meanings(_id INTEGER PRIMARY KEY, meaning_blob BLOB NOT NULL);"
    "CREATE TABLE links(word_id INTEGER NOT NULL, dictionary_id INTEGER NOT NULL, "
    "meaning_id INTEGER NOT NULL);"
    "CREATE TABLE word_frequency(word TEXT PRIMARY KEY, rank INTEGER NOT NULL) WITHOUT ROWID;"
    "BEGIN;";

} // namespace

QByteArray contentSchemaSql()
{
    return "PRAGMA page_size=4096;"
           "PRAGMA journal_mode=OFF;"
           "PRAGMA synchronous=OFF;"
           "PRAGMA user_version=" +
           QByteArray::number(contentSchemaVersion) + ";" + tablesSql;
}

int schemaVersionOf(sqlite3 *db)
{
    const Statement statement = prepareStatement(db, "PRAGMA user_version");
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW)
        return -1;
    return sqlite3_column_int(statement.get(), 0);
}

QString schemaVersionRefusal(sqlite3 *db)
{
    const int found = schemaVersionOf(db);
    if (found == contentSchemaVersion)
        return QString();
    return QCoreApplication::translate("ContentSchema", "found version %1, needs %2")
        .arg(found)
        .arg(contentSchemaVersion);
}
