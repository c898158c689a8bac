#pragma once

#include "notebookentry.h"
#include "reviewschedule.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

struct SavedWord
{
    NotebookEntry entry;
    qint64 savedAt = 0; // milliseconds since the epoch
    ReviewSchedule::Card card;
};

struct HistoryRecord
{
    qint64 id = 0;
    QString link;
    QString word;
    int dictionaryId = 0;
    qint64 openedAt = 0; // milliseconds since the epoch
};

// The learner's notebook: saved words with their review schedule, and the history of opened
// pages, in one SQLite file of the user's own (the content database is never written). Every
// change is one transaction that takes the write lock first, so that two programs on one file
// wait for each other instead of losing a write; the file is in WAL mode, so a process killed
// at any moment loses at most the change it was making and leaves the file whole. Nothing is
// cached: every read sees what the other program wrote.
class NotebookStore
{
public:
    enum class Opened {
        Ready,
        Started,    // a damaged or unreadable file was set aside and a new one started
        Newer,      // written by a later version of the program: left alone, not opened
        Unavailable // the file can be neither opened nor set aside
    };

    NotebookStore() = default;
    ~NotebookStore();
    NotebookStore(const NotebookStore &) = delete;
    NotebookStore &operator=(const NotebookStore &) = delete;

    // The notebook's file in the user's data folder.
    static QString defaultPath();

    Opened open(const QString &path);
    void close();
    bool isOpen() const { return db != nullptr; }
    // Where the damaged file went, after open returned Started.
    QString setAsidePath() const { return asidePath; }

    // Each change returns whether it is stored (committed); false changes nothing.
    bool save(const NotebookEntry &entry, qint64 now);
    bool remove(int entryId);
    bool isSaved(int entryId) const;
    QSet<int> savedEntryIds() const;
    QList<SavedWord> savedWords() const; // newest first

    bool recordOpening(const HistoryRecord &record);
    QList<HistoryRecord> history() const; // newest first
    bool removeHistory(const QList<qint64> &ids);
    bool clearHistory();

    // The saved words due on that day, the longest due first, new words last in saving order.
    QList<SavedWord> dueWords(int day) const;
    int dueCount(int day) const;
    // Stores the card an answer gave and logs the answer.
    bool recordReview(int entryId, const ReviewSchedule::Card &card, ReviewSchedule::Grade grade,
                      qint64 now);

    // Changes whenever any connection commits to the file: tells a reader when to read again.
    qint64 dataVersion() const;

private:
    enum class Attempt { Ok, Damaged, Newer, Busy, ReadOnly };
    Attempt attempt(const QString &path);
    Attempt prepareSchema();
    // Runs the statements, each bound by its function, as one transaction; false rolls back.
    using Bind = std::function<void(sqlite3_stmt *)>;
    bool write(const QList<QPair<const char *, Bind>> &statements);
    QList<SavedWord> readSaved(const char *sql, const Bind &bind) const;

    sqlite3 *db = nullptr;
    QString asidePath;
};

// The local calendar day of a moment, as a day number (Julian day).
int notebookDay(qint64 msecsSinceEpoch);
