// The definitions index on its own: a copy of a content database without it, then the index
// written again, timed, with the file's size before and after.
#include "content/definitionsindex.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <sqlite3.h>

namespace {

// Runs one or more statements and stops at the first that fails. The bool result lets callers
// chain steps with &&, so a failure skips the rest.
bool exec(sqlite3 *db, const char *sql)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "%s\n", message ? message : "unknown error");
    // SQLite allocates the message, so it must be released with sqlite3_free.
    sqlite3_free(message);
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: definitionsindexreport CONTENT.db COPY.db\n");
        return 2;
    }
    const QString copy = QFile::decodeName(argv[2]);
    // QFile::copy refuses to overwrite, so a copy left from an earlier run has to go first.
    QFile::remove(copy);
    if (!QFile::copy(QFile::decodeName(argv[1]), copy)) {
        std::fprintf(stderr, "cannot copy %s\n", argv[1]);
        return 1;
    }
    // The copy takes over the source's permissions; from a read-only source it couldn't be changed
    // below.
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    sqlite3 *db = nullptr;
    // Dropping the table only frees its pages inside the file; VACUUM gives them back, so that the
    // size read next is really without the index. Journal and syncing are off for speed, at the
    // price of rollback and crash protection.
    if (sqlite3_open(argv[2], &db) != SQLITE_OK ||
        !exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"
                  "DROP TABLE IF EXISTS definitions_fts; VACUUM;")) {
        sqlite3_close(db);
        return 1;
    }
    const qint64 before = QFileInfo(copy).size();
    QElapsedTimer timer;
    timer.start();
    QString error;
    // One transaction holds the whole writing; 'optimize' then merges the index's segments, and
    // its time counts as part of the index.
    const bool ok = exec(db, "BEGIN;") && writeDefinitionsIndex(db, &error) &&
                    exec(db, "COMMIT;"
                             "INSERT INTO definitions_fts(definitions_fts) VALUES('optimize');");
    const qint64 indexMs = timer.elapsed();
    const bool vacuumed = ok && exec(db, "VACUUM;");
    // Counted from the same start, so it includes indexMs: 40 s and 55 s mean the VACUUM took 15.
    const qint64 totalMs = timer.elapsed();
    sqlite3_close(db);
    if (!vacuumed) {
        std::fprintf(stderr, "cannot write the index: %s\n", qPrintable(error));
        return 1;
    }
    // A new QFileInfo, because an existing one may return a cached size.
    const qint64 after = QFileInfo(copy).size();
    std::printf("Without the definitions index: %lld bytes\n"
                "With it: %lld bytes (+%.1f %%)\n"
                "Index written in %.1f s, with the VACUUM %.1f s\n",
                before, after, 100.0 * double(after - before) / double(before), indexMs / 1000.0,
                totalMs / 1000.0);
    return 0;
}
