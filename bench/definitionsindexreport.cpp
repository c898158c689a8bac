// What the definitions index costs: the file's size as the content tool built it, against a
// copy of it without the index. (The index is not written again here: part of it, the kinds of
// the senses, comes from the sources, which the database does not hold.)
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
    QFile::remove(copy);
    if (!QFile::copy(QFile::decodeName(argv[1]), copy)) {
        std::fprintf(stderr, "cannot copy %s\n", argv[1]);
        return 1;
    }
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    sqlite3 *db = nullptr;
    const bool dropped = sqlite3_open(argv[2], &db) == SQLITE_OK &&
                         exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"
                                  "DROP TABLE IF EXISTS definitions_fts; VACUUM;");
    sqlite3_close(db);
    if (!dropped)
        return 1;
    const qint64 without = QFileInfo(copy).size();
    const qint64 with = QFileInfo(QFile::decodeName(argv[1])).size();
    std::printf("Without the definitions index: %lld bytes\n"
                "With it: %lld bytes (+%.1f %%)\n",
                without, with, 100.0 * double(with - without) / double(without));
    return 0;
}
