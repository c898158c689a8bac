#include "fixturedatabase.h"

#include "content/contentstore.h"
#include "contentwriter.h"

#include <QFile>
#include <sqlite3.h>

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
        writer.addKindsText(int(i + 1), entry.kinds);
    }
    for (const auto &[word, rank] : frequencies)
        ok = ok && writer.addFrequency(word, rank);
    valid = ok && writer.finish();
}

bool FixtureDatabase::open() const
{
    return openDatabase(filePath);
}

QStringList tableRows(const QString &path, const char *sql, const QString &separator)
{
    QStringList rows;
    sqlite3 *db = nullptr;
    // Read-only, so a wrong path fails instead of creating an empty database.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        // The statement ends with this block, before the connection is closed: sqlite3_close
        // refuses while a statement is still open. A statement that could not be prepared skips
        // the loop.
        const Statement statement = prepareStatement(db, sql);
        while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
            QStringList columns;
            for (int i = 0; i < sqlite3_column_count(statement.get()); ++i)
                columns.append(columnText(statement.get(), i));
            rows.append(columns.join(separator));
        }
    }
    // Also needed after a failed open, which can still hand out a connection; closing null does
    // nothing.
    sqlite3_close(db);
    return rows;
}
