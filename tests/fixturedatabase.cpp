#include "fixturedatabase.h"

#include "content/contentstore.h"
#include "content/contentwriter.h"

#include <sqlite3.h>

namespace {

// The frequency table as the content tool writes it, for databases that have one.
bool addFrequencies(const QString &path, const QList<QPair<QString, int>> &frequencies)
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *insert = nullptr;
    bool ok = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
                  SQLITE_OK &&
              sqlite3_exec(db,
                           "CREATE TABLE word_frequency(word TEXT PRIMARY KEY, rank INTEGER NOT "
                           "NULL) WITHOUT ROWID",
                           nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db, "INSERT INTO word_frequency VALUES (?1, ?2)", -1, &insert,
                                 nullptr) == SQLITE_OK;
    for (const auto &[word, rank] : frequencies) {
        const QByteArray text = word.toUtf8();
        ok = ok &&
             sqlite3_bind_text(insert, 1, text.constData(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
             sqlite3_bind_int(insert, 2, rank) == SQLITE_OK &&
             sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return ok;
}

} // namespace

FixtureDatabase::FixtureDatabase(const QList<FixtureWord> &words,
                                 const QList<FixtureEntry> &entries,
                                 const QList<QPair<QString, int>> &frequencies)
{
    filePath = dir.filePath(QStringLiteral("content-all.db"));
    ContentWriter writer;
    bool ok = writer.create(filePath);
    for (const FixtureWord &word : words)
        ok = ok && writer.addWord(word.id, word.word, word.inflectionOf, word.transcription);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const FixtureEntry &entry = entries.at(i);
        ok = ok && writer.addMeaning(int(i + 1), entry.meaning.toUtf8());
        ok = ok && writer.addLink(entry.wordId, entry.dictionaryId, int(i + 1)) == int(i + 1);
    }
    valid =
        ok && writer.finish() && (frequencies.isEmpty() || addFrequencies(filePath, frequencies));
}

bool FixtureDatabase::open() const
{
    closeDatabase();
    return openDatabase(filePath.toUtf8().constData());
}
