#include "notebookstore.h"

#include "content/contentstore.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <sqlite3.h>

namespace {

constexpr int schemaVersion = 1;
// Another program's change takes a few milliseconds; a minute is a program that hangs.
constexpr int busyTimeoutMs = 5000;

const char schema[] =
    "CREATE TABLE IF NOT EXISTS saved ("
    " entry INTEGER PRIMARY KEY," // links.rowid of the content database
    " link TEXT NOT NULL, word TEXT NOT NULL, dictionary INTEGER NOT NULL,"
    " transcription TEXT NOT NULL, translation TEXT NOT NULL, senses TEXT NOT NULL,"
    " saved_at INTEGER NOT NULL,"
    " reviewed INTEGER NOT NULL DEFAULT 0, stability REAL NOT NULL DEFAULT 0,"
    " difficulty REAL NOT NULL DEFAULT 0, reps INTEGER NOT NULL DEFAULT 0,"
    " lapses INTEGER NOT NULL DEFAULT 0, last_day INTEGER NOT NULL DEFAULT 0,"
    " scheduled_days INTEGER NOT NULL DEFAULT 0, due_day INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS saved_by_time ON saved(saved_at);"
    "CREATE TABLE IF NOT EXISTS history ("
    " id INTEGER PRIMARY KEY, link TEXT NOT NULL, word TEXT NOT NULL,"
    " dictionary INTEGER NOT NULL, opened_at INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS history_by_time ON history(opened_at);"
    "CREATE TABLE IF NOT EXISTS reviews ("
    " id INTEGER PRIMARY KEY, entry INTEGER NOT NULL, grade INTEGER NOT NULL,"
    " reviewed_at INTEGER NOT NULL, day INTEGER NOT NULL, stability REAL NOT NULL,"
    " difficulty REAL NOT NULL, scheduled_days INTEGER NOT NULL);";

const char savedColumns[] =
    "SELECT entry, link, word, dictionary, transcription, translation, senses, saved_at,"
    " reviewed, stability, difficulty, reps, lapses, last_day, scheduled_days, due_day FROM saved";

void bindText(sqlite3_stmt *statement, int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

bool execute(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A file that SQLite cannot read as a database, as opposed to one another program holds.
bool isDamage(int code)
{
    switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT:
    case SQLITE_FULL:
        return false;
    default:
        return true;
    }
}

} // namespace

int notebookDay(qint64 msecsSinceEpoch)
{
    return int(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).date().toJulianDay());
}

NotebookStore::~NotebookStore()
{
    close();
}

QString NotebookStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QLatin1String("/notebook.sqlite");
}

void NotebookStore::close()
{
    if (db)
        sqlite3_close_v2(db);
    db = nullptr;
}

NotebookStore::Attempt NotebookStore::attempt(const QString &path)
{
    close();
    const QFileInfo info(path);
    // A pipe or a folder in its place would block or fail every open: it is no notebook.
    if (info.exists() && !info.isFile())
        return Attempt::Damaged;
    const int opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        close();
        return isDamage(opened) ? Attempt::Damaged : Attempt::Busy;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    const auto failure = [this] {
        const int code = sqlite3_errcode(db);
        close();
        return isDamage(code) ? Attempt::Damaged : Attempt::Busy;
    };
    // A file the user may not write is no notebook of this program's to set aside.
    if (sqlite3_db_readonly(db, "main") == 1) {
        close();
        return Attempt::ReadOnly;
    }
    {
        const Statement wal = prepareStatement(db, "PRAGMA journal_mode=WAL");
        if (!wal || sqlite3_step(wal.get()) != SQLITE_ROW)
            return failure();
        if (qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(wal.get(), 0)), "wal"))
            return failure();
    }
    {
        const Statement check = prepareStatement(db, "PRAGMA quick_check");
        if (!check || sqlite3_step(check.get()) != SQLITE_ROW)
            return failure();
        if (qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(check.get(), 0)), "ok")) {
            close();
            return Attempt::Damaged;
        }
    }
    // In WAL mode a commit is safe from a killed process without waiting for the disk; only a
    // power cut may undo the last commits, and it never damages the file.
    execute(db, "PRAGMA synchronous=NORMAL");
    const Attempt schemaReady = prepareSchema();
    if (schemaReady != Attempt::Ok)
        close();
    return schemaReady;
}

NotebookStore::Attempt NotebookStore::prepareSchema()
{
    const auto version = [this] {
        const Statement statement = prepareStatement(db, "PRAGMA user_version");
        return statement && sqlite3_step(statement.get()) == SQLITE_ROW
                   ? sqlite3_column_int(statement.get(), 0)
                   : -1;
    };
    const auto failed = [this] {
        return isDamage(sqlite3_errcode(db)) ? Attempt::Damaged : Attempt::Busy;
    };
    int current = version();
    if (current < 0)
        return failed();
    if (current > schemaVersion)
        return Attempt::Newer;
    if (current == schemaVersion)
        return Attempt::Ok;
    // Two programs may start on a new file at once: the second finds the schema made.
    if (!execute(db, "BEGIN IMMEDIATE"))
        return failed();
    current = version();
    const bool made =
        current == schemaVersion ||
        (current == 0 && execute(db, schema) &&
         execute(
             db,
             QByteArray("PRAGMA user_version=" + QByteArray::number(schemaVersion)).constData()));
    if (made && execute(db, "COMMIT"))
        return Attempt::Ok;
    const Attempt result = current > schemaVersion ? Attempt::Newer : failed();
    execute(db, "ROLLBACK");
    return result;
}

NotebookStore::Opened NotebookStore::open(const QString &path)
{
    asidePath.clear();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool existed = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
    // Two programs that make a new file at once may find it locked in ways that SQLite does not
    // wait for (switching to WAL): the open is tried again while the other one finishes.
    QElapsedTimer waited;
    waited.start();
    Attempt result = attempt(path);
    while (result == Attempt::Busy && !waited.hasExpired(busyTimeoutMs)) {
        QThread::msleep(5);
        result = attempt(path);
    }
    switch (result) {
    case Attempt::Ok:
        return Opened::Ready;
    case Attempt::Newer:
        return Opened::Newer;
    case Attempt::Busy:
    case Attempt::ReadOnly:
        return Opened::Unavailable;
    case Attempt::Damaged:
        break;
    }
    if (!existed)
        return Opened::Unavailable;
    // Set aside, never deleted: the file may still hold words that a tool can recover. Its
    // journal goes with it, under the same new name.
    const QString aside =
        path + QLatin1String(".damaged-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    if (!QFile::rename(path, aside))
        return Opened::Unavailable;
    for (const char *suffix : {"-wal", "-shm"})
        if (QFileInfo::exists(path + QLatin1String(suffix)))
            QFile::rename(path + QLatin1String(suffix), aside + QLatin1String(suffix));
    asidePath = aside;
    return attempt(path) == Attempt::Ok ? Opened::Started : Opened::Unavailable;
}

bool NotebookStore::write(const QList<QPair<const char *, Bind>> &statements)
{
    // The write lock first: a transaction that began reading could not write once another
    // program had written, and the busy timeout would not help it.
    if (!db || !execute(db, "BEGIN IMMEDIATE"))
        return false;
    bool ok = true;
    for (const auto &[sql, bind] : statements) {
        const Statement statement = prepareStatement(db, sql);
        if (!statement) {
            ok = false;
            break;
        }
        bind(statement.get());
        if (sqlite3_step(statement.get()) != SQLITE_DONE) {
            ok = false;
            break;
        }
    }
    if (ok && execute(db, "COMMIT"))
        return true;
    execute(db, "ROLLBACK");
    return false;
}

bool NotebookStore::save(const NotebookEntry &entry, qint64 now)
{
    if (entry.entryId <= 0)
        return false;
    return write({{"INSERT INTO saved (entry, link, word, dictionary, transcription, translation,"
                   " senses, saved_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"
                   " ON CONFLICT(entry) DO NOTHING",
                   [&](sqlite3_stmt *s) {
                       sqlite3_bind_int(s, 1, entry.entryId);
                       bindText(s, 2, entry.link);
                       bindText(s, 3, entry.word);
                       sqlite3_bind_int(s, 4, entry.dictionaryId);
                       bindText(s, 5, entry.transcription);
                       bindText(s, 6, entry.translation);
                       bindText(s, 7, entry.senses);
                       sqlite3_bind_int64(s, 8, now);
                   }}});
}

bool NotebookStore::remove(int entryId)
{
    return write({{"DELETE FROM saved WHERE entry = ?1", [&](sqlite3_stmt *s) {
                       sqlite3_bind_int(s, 1, entryId);
                   }}});
}

bool NotebookStore::isSaved(int entryId) const
{
    if (!db)
        return false;
    const Statement statement = prepareStatement(db, "SELECT 1 FROM saved WHERE entry = ?1");
    if (!statement)
        return false;
    sqlite3_bind_int(statement.get(), 1, entryId);
    return sqlite3_step(statement.get()) == SQLITE_ROW;
}

QSet<int> NotebookStore::savedEntryIds() const
{
    QSet<int> ids;
    if (!db)
        return ids;
    const Statement statement = prepareStatement(db, "SELECT entry FROM saved");
    while (statement && sqlite3_step(statement.get()) == SQLITE_ROW)
        ids.insert(sqlite3_column_int(statement.get(), 0));
    return ids;
}

QList<SavedWord> NotebookStore::readSaved(const char *sql, const Bind &bind) const
{
    QList<SavedWord> words;
    if (!db)
        return words;
    const Statement statement = prepareStatement(db, sql);
    if (!statement)
        return words;
    if (bind)
        bind(statement.get());
    sqlite3_stmt *s = statement.get();
    while (sqlite3_step(s) == SQLITE_ROW) {
        SavedWord word;
        word.entry.entryId = sqlite3_column_int(s, 0);
        word.entry.link = columnText(s, 1);
        word.entry.word = columnText(s, 2);
        word.entry.dictionaryId = sqlite3_column_int(s, 3);
        word.entry.transcription = columnText(s, 4);
        word.entry.translation = columnText(s, 5);
        word.entry.senses = columnText(s, 6);
        word.savedAt = sqlite3_column_int64(s, 7);
        word.card.reviewed = sqlite3_column_int(s, 8) != 0;
        word.card.stability = sqlite3_column_double(s, 9);
        word.card.difficulty = sqlite3_column_double(s, 10);
        word.card.reps = sqlite3_column_int(s, 11);
        word.card.lapses = sqlite3_column_int(s, 12);
        word.card.lastDay = sqlite3_column_int(s, 13);
        word.card.scheduledDays = sqlite3_column_int(s, 14);
        word.card.dueDay = sqlite3_column_int(s, 15);
        words.append(word);
    }
    return words;
}

QList<SavedWord> NotebookStore::savedWords() const
{
    return readSaved(
        QByteArray(QByteArray(savedColumns) + " ORDER BY saved_at DESC, entry DESC").constData(),
        nullptr);
}

QList<SavedWord> NotebookStore::dueWords(int day) const
{
    return readSaved(QByteArray(QByteArray(savedColumns) +
                                " WHERE reviewed = 0 OR due_day <= ?1"
                                " ORDER BY reviewed DESC, due_day, saved_at, entry")
                         .constData(),
                     [day](sqlite3_stmt *s) { sqlite3_bind_int(s, 1, day); });
}

int NotebookStore::dueCount(int day) const
{
    if (!db)
        return 0;
    const Statement statement =
        prepareStatement(db, "SELECT count(*) FROM saved WHERE reviewed = 0 OR due_day <= ?1");
    if (!statement)
        return 0;
    sqlite3_bind_int(statement.get(), 1, day);
    return sqlite3_step(statement.get()) == SQLITE_ROW ? sqlite3_column_int(statement.get(), 0) : 0;
}

bool NotebookStore::recordReview(int entryId, const ReviewSchedule::Card &card,
                                 ReviewSchedule::Grade grade, qint64 now)
{
    return write(
        {{"UPDATE saved SET reviewed = 1, stability = ?2, difficulty = ?3, reps = ?4,"
          " lapses = ?5, last_day = ?6, scheduled_days = ?7, due_day = ?8 WHERE entry = ?1",
          [&](sqlite3_stmt *s) {
              sqlite3_bind_int(s, 1, entryId);
              sqlite3_bind_double(s, 2, card.stability);
              sqlite3_bind_double(s, 3, card.difficulty);
              sqlite3_bind_int(s, 4, card.reps);
              sqlite3_bind_int(s, 5, card.lapses);
              sqlite3_bind_int(s, 6, card.lastDay);
              sqlite3_bind_int(s, 7, card.scheduledDays);
              sqlite3_bind_int(s, 8, card.dueDay);
          }},
         {"INSERT INTO reviews (entry, grade, reviewed_at, day, stability, difficulty,"
          " scheduled_days) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
          [&](sqlite3_stmt *s) {
              sqlite3_bind_int(s, 1, entryId);
              sqlite3_bind_int(s, 2, int(grade));
              sqlite3_bind_int64(s, 3, now);
              sqlite3_bind_int(s, 4, card.lastDay);
              sqlite3_bind_double(s, 5, card.stability);
              sqlite3_bind_double(s, 6, card.difficulty);
              sqlite3_bind_int(s, 7, card.scheduledDays);
          }}});
}

bool NotebookStore::recordOpening(const HistoryRecord &record)
{
    return write(
        {{"INSERT INTO history (link, word, dictionary, opened_at) VALUES (?1, ?2, ?3, ?4)",
          [&](sqlite3_stmt *s) {
              bindText(s, 1, record.link);
              bindText(s, 2, record.word);
              sqlite3_bind_int(s, 3, record.dictionaryId);
              sqlite3_bind_int64(s, 4, record.openedAt);
          }}});
}

QList<HistoryRecord> NotebookStore::history() const
{
    QList<HistoryRecord> records;
    if (!db)
        return records;
    const Statement statement =
        prepareStatement(db, "SELECT id, link, word, dictionary, opened_at FROM history"
                             " ORDER BY opened_at DESC, id DESC");
    sqlite3_stmt *s = statement.get();
    while (s && sqlite3_step(s) == SQLITE_ROW)
        records.append({sqlite3_column_int64(s, 0), columnText(s, 1), columnText(s, 2),
                        sqlite3_column_int(s, 3), sqlite3_column_int64(s, 4)});
    return records;
}

bool NotebookStore::removeHistory(const QList<qint64> &ids)
{
    QList<QPair<const char *, Bind>> statements;
    for (const qint64 id : ids)
        statements.append({"DELETE FROM history WHERE id = ?1", [id](sqlite3_stmt *s) {
                               sqlite3_bind_int64(s, 1, id);
                           }});
    return !statements.isEmpty() && write(statements);
}

bool NotebookStore::clearHistory()
{
    return write({{"DELETE FROM history", [](sqlite3_stmt *) {
                   }}});
}

qint64 NotebookStore::dataVersion() const
{
    if (!db)
        return -1;
    const Statement statement = prepareStatement(db, "PRAGMA data_version");
    return statement && sqlite3_step(statement.get()) == SQLITE_ROW
               ? sqlite3_column_int64(statement.get(), 0)
               : -1;
}
