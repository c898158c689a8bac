#include "content/contentstore.h"
#include "fixturedatabase.h"
#include "notebook/notebookentry.h"
#include "notebook/notebooklists.h"
#include "notebook/notebookstore.h"
#include "pages/wordlink.h"

#include <QtTest>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

NotebookEntry entry(int id, const QString &word, int dictionary = 1)
{
    NotebookEntry e;
    e.entryId = id;
    e.link = wordLink(id, id);
    e.word = word;
    e.dictionaryId = dictionary;
    e.transcription = QStringLiteral("t") + word;
    e.translation = QStringLiteral("first ") + word;
    e.senses = QStringLiteral("n.: first %1\nsecond %1").arg(word);
    return e;
}

qint64 at(int year, int month, int day, int hour)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0)).toMSecsSinceEpoch();
}

QStringList words(const QList<SavedWord> &saved)
{
    QStringList out;
    for (const SavedWord &w : saved)
        out.append(w.entry.word);
    return out;
}

// The rows as text: "# day" for a heading, "word×n" for a row of n openings.
QStringList rowTexts(const QList<NotebookRow> &rows)
{
    QStringList out;
    for (const NotebookRow &row : rows)
        out.append(row.heading
                       ? QStringLiteral("# ") + QDate::fromJulianDay(row.day).toString(Qt::ISODate)
                       : row.word + QStringLiteral("×%1").arg(row.ids.size()));
    return out;
}

} // namespace

class TestNotebookStore : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString storePath() const { return dir.filePath(QStringLiteral("notebook.sqlite")); }

private slots:
    void init()
    {
        for (const QString &name :
             QDir(dir.path())
                 .entryList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot)) {
            QFileInfo info(dir.filePath(name));
            if (info.isDir() && !info.isSymLink())
                QDir(info.filePath()).removeRecursively();
            else
                QFile::remove(info.filePath());
        }
    }

    void savedWordsNewestFirstAndOnce()
    {
        NotebookStore store;
        QCOMPARE(store.open(storePath()), NotebookStore::Opened::Ready);
        QVERIFY(store.save(entry(1, "cat"), 1000));
        QVERIFY(store.save(entry(2, "dog"), 2000));
        QVERIFY(store.save(entry(3, "кон", 2), 3000));
        // Saving again is no second word and keeps the first saving's time.
        QVERIFY(store.save(entry(1, "cat"), 4000));
        QCOMPARE(words(store.savedWords()), QStringList({"кон", "dog", "cat"}));
        const SavedWord kon = store.savedWords().first();
        QCOMPARE(kon.entry.link, wordLink(3, 3));
        QCOMPARE(kon.entry.dictionaryId, 2);
        QCOMPARE(kon.entry.transcription, QStringLiteral("tкон"));
        QCOMPARE(kon.entry.senses, entry(3, "кон").senses);
        QCOMPARE(store.savedWords().last().savedAt, 1000);
        QVERIFY(store.isSaved(2));
        QVERIFY(store.remove(2));
        QVERIFY(!store.isSaved(2));
        QCOMPARE(store.savedEntryIds(), QSet<int>({1, 3}));
        QVERIFY(!store.save(NotebookEntry(), 5000));
    }

    void keptAcrossOpenings()
    {
        {
            NotebookStore store;
            QCOMPARE(store.open(storePath()), NotebookStore::Opened::Ready);
            QVERIFY(store.save(entry(7, "seven"), 1));
            QVERIFY(store.recordOpening({0, wordLink(7, 7), "seven", 1, 2}));
        }
        NotebookStore again;
        QCOMPARE(again.open(storePath()), NotebookStore::Opened::Ready);
        QCOMPARE(words(again.savedWords()), QStringList({"seven"}));
        QCOMPARE(again.history().size(), 1);
        QCOMPARE(again.history().first().word, QStringLiteral("seven"));
        QCOMPARE(tableRows(storePath(), "PRAGMA journal_mode", "|"), QStringList({"wal"}));
        QCOMPARE(tableRows(storePath(), "PRAGMA user_version", "|"), QStringList({"1"}));
    }

    // Two programs on one file: neither keeps a copy, so each sees the other's writes at once
    // and neither overwrites them.
    void twoConnectionsShareEveryWrite()
    {
        NotebookStore first, second;
        QCOMPARE(first.open(storePath()), NotebookStore::Opened::Ready);
        QCOMPARE(second.open(storePath()), NotebookStore::Opened::Ready);
        const qint64 version = first.dataVersion();
        for (int i = 1; i <= 20; ++i) {
            QVERIFY((i % 2 ? first : second).save(entry(i, QString::number(i)), i));
            QVERIFY((i % 2 ? second : first)
                        .recordOpening({0, wordLink(i, i), QString::number(i), 1, i}));
        }
        QCOMPARE(first.savedWords().size(), 20);
        QCOMPARE(second.history().size(), 20);
        QVERIFY(first.dataVersion() != version);
        QVERIFY(second.remove(5));
        QVERIFY(!first.isSaved(5));
    }

    void history()
    {
        NotebookStore store;
        QCOMPARE(store.open(storePath()), NotebookStore::Opened::Ready);
        const QList<HistoryRecord> records = {
            {0, wordLink(1, 1), "cat", 1, at(2026, 3, 1, 9)},
            {0, wordLink(2, 2), "dog", 1, at(2026, 3, 1, 10)},
            {0, wordLink(1, 1), "cat", 1, at(2026, 3, 1, 11)},
            {0, wordLink(3, 3), "café", 5, at(2026, 3, 2, 8)},
        };
        for (const HistoryRecord &record : records)
            QVERIFY(store.recordOpening(record));
        const QList<HistoryRecord> kept = store.history();
        QCOMPARE(kept.size(), 4);
        QCOMPARE(kept.first().word, QStringLiteral("café"));
        QCOMPARE(kept.first().dictionaryId, 5);
        QCOMPARE(rowTexts(historyRows(kept, QString())),
                 QStringList({"# 2026-03-02", "café×1", "# 2026-03-01", "cat×2", "dog×1"}));
        // Removing a row removes every opening it stands for.
        QVERIFY(store.removeHistory(historyRows(kept, QStringLiteral("cat")).at(1).ids));
        QCOMPARE(rowTexts(historyRows(store.history(), QString())),
                 QStringList({"# 2026-03-02", "café×1", "# 2026-03-01", "dog×1"}));
        QVERIFY(!store.removeHistory({}));
        QVERIFY(store.clearHistory());
        QVERIFY(store.history().isEmpty());
    }

    void historyRowsFiltered_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("all") << ""
                             << QStringList({"# 2026-03-02", "cat×1", "Café×1", "# 2026-03-01",
                                             "cat×2", "уда\u0301рение×1"});
        QTest::newRow("case and accents aside")
            << "CAFE" << QStringList({"# 2026-03-02", "Café×1"});
        QTest::newRow("a stress mark aside")
            << "ударе" << QStringList({"# 2026-03-01", "уда\u0301рение×1"});
        QTest::newRow("a day without matches has no heading")
            << "ca" << QStringList({"# 2026-03-02", "cat×1", "Café×1", "# 2026-03-01", "cat×2"});
        QTest::newRow("white space around")
            << "  cat " << QStringList({"# 2026-03-02", "cat×1", "# 2026-03-01", "cat×2"});
        QTest::newRow("nothing") << "zebra" << QStringList();
    }
    void historyRowsFiltered()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, rows);
        // Newest first, as the store gives them.
        const QList<HistoryRecord> records = {
            {6, wordLink(1, 1), "cat", 1, at(2026, 3, 2, 9)},
            {5, wordLink(3, 3), "Café", 5, at(2026, 3, 2, 8)},
            {4, wordLink(1, 1), "cat", 1, at(2026, 3, 1, 22)},
            {3, wordLink(4, 4), QString::fromUtf8("уда\u0301рение"), 3, at(2026, 3, 1, 21)},
            {2, wordLink(1, 1), "cat", 1, at(2026, 3, 1, 8)},
        };
        QCOMPARE(rowTexts(historyRows(records, filter)), rows);
    }

    void wordListFiltered_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("all") << "" << QStringList({"кон×0", "dog×0", "cat×0"});
        QTest::newRow("by word") << "do" << QStringList({"dog×0"});
        QTest::newRow("by translation") << "FIRST К" << QStringList({"кон×0"});
        QTest::newRow("nothing") << "zebra" << QStringList();
    }
    void wordListFiltered()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, rows);
        const QList<SavedWord> saved = {
            {entry(3, "кон"), 3, {}}, {entry(2, "dog"), 2, {}}, {entry(1, "cat"), 1, {}}};
        QCOMPARE(rowTexts(wordListRows(saved, filter)), rows);
    }

    void dueWords()
    {
        NotebookStore store;
        QCOMPARE(store.open(storePath()), NotebookStore::Opened::Ready);
        for (int i = 1; i <= 4; ++i)
            QVERIFY(store.save(entry(i, QString::number(i)), i));
        const int today = 1000;
        QCOMPARE(store.dueCount(today), 4);
        const ReviewSchedule::Card good =
            ReviewSchedule::review({}, ReviewSchedule::Grade::Good, today);
        QVERIFY(store.recordReview(2, good, ReviewSchedule::Grade::Good, 10));
        QVERIFY(store.recordReview(
            3, ReviewSchedule::review({}, ReviewSchedule::Grade::Again, today - 5),
            ReviewSchedule::Grade::Again, 11));
        // The word answered long ago comes first, the new ones after it in saving order; the
        // word answered today is not due.
        QCOMPARE(words(store.dueWords(today)), QStringList({"3", "1", "4"}));
        QCOMPARE(store.dueCount(today), 3);
        QCOMPARE(store.dueCount(good.dueDay), 4);
        const SavedWord two = store.savedWords().at(2);
        QCOMPARE(two.entry.word, QStringLiteral("2"));
        QVERIFY(two.card.reviewed);
        QCOMPARE(two.card.stability, good.stability);
        QCOMPARE(two.card.difficulty, good.difficulty);
        QCOMPARE(two.card.dueDay, good.dueDay);
        QCOMPARE(two.card.reps, 1);
        QCOMPARE(tableRows(storePath(), "SELECT entry, grade, day FROM reviews ORDER BY id", "|"),
                 QStringList({"2|3|1000", "3|1|995"}));
    }

    // What is no notebook is set aside under a new name, its bytes kept, and a new notebook
    // starts in its place.
    void damagedFileSetAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QByteArray("my words: cat, dog\n");
        QTest::newRow("database header, then noise")
            << QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x5a');
        QTest::newRow("random pages") << [] {
            QByteArray noise(8192, Qt::Uninitialized);
            quint32 x = 12345;
            for (char &c : noise)
                c = char((x = x * 1664525u + 1013904223u) >> 24);
            return noise;
        }();
    }
    void damagedFileSetAside()
    {
        QFETCH(QByteArray, bytes);
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        NotebookStore store;
        QCOMPARE(store.open(storePath()), NotebookStore::Opened::Started);
        QVERIFY(store.setAsidePath().startsWith(storePath() + QStringLiteral(".damaged-")));
        QFile aside(store.setAsidePath());
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), bytes);
        QVERIFY(store.save(entry(1, "cat"), 1));
        QCOMPARE(words(store.savedWords()), QStringList({"cat"}));
    }

    // A notebook whose pages were damaged after it was written.
    void corruptedPagesSetAside()
    {
        {
            NotebookStore store;
            QCOMPARE(store.open(storePath()), NotebookStore::Opened::Ready);
            for (int i = 1; i <= 300; ++i)
                QVERIFY(store.save(entry(i, QStringLiteral("word %1").arg(i)), i));
        }
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.size() > 8192);
        // The second page, from its header on: the first of the tables.
        file.seek(4096);
        file.write(QByteArray(4096, '\xff'));
        file.close();
        NotebookStore store;
        QCOMPARE(store.open(storePath()), NotebookStore::Opened::Started);
        QVERIFY(QFileInfo::exists(store.setAsidePath()));
        QVERIFY(store.savedWords().isEmpty());
    }

    void unreadablePlacesSetAside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a named pipe") << "pipe";
        QTest::newRow("a file the user may not read") << "unreadable";
    }
    void unreadablePlacesSetAside()
    {
        QFETCH(QString, kind);
        const QByteArray path = QFile::encodeName(storePath());
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(storePath()));
        } else if (kind == QLatin1String("pipe")) {
            QCOMPARE(mkfifo(path.constData(), 0600), 0);
        } else {
            {
                NotebookStore store;
                QCOMPARE(store.open(storePath()), NotebookStore::Opened::Ready);
            }
            QFile::remove(storePath() + QStringLiteral("-wal"));
            QFile::remove(storePath() + QStringLiteral("-shm"));
            QCOMPARE(chmod(path.constData(), 0), 0);
            if (access(path.constData(), R_OK) == 0)
                QSKIP("The file stays readable to this user (root)");
        }
        NotebookStore store;
        QCOMPARE(store.open(storePath()), NotebookStore::Opened::Started);
        QVERIFY(QFileInfo::exists(store.setAsidePath()) || QFileInfo(store.setAsidePath()).isDir());
        QVERIFY(store.save(entry(1, "cat"), 1));
    }

    void newerNotebookLeftAlone()
    {
        {
            NotebookStore store;
            QCOMPARE(store.open(storePath()), NotebookStore::Opened::Ready);
            QVERIFY(store.save(entry(1, "cat"), 1));
        }
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath()).constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "PRAGMA user_version=2", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        NotebookStore store;
        QCOMPARE(store.open(storePath()), NotebookStore::Opened::Newer);
        QVERIFY(!store.isOpen());
        QVERIFY(!store.save(entry(2, "dog"), 2));
        QCOMPARE(tableRows(storePath(), "SELECT word FROM saved", "|"), QStringList({"cat"}));
        QCOMPARE(QDir(dir.path()).entryList(QStringList{"*damaged*"}, QDir::Files), QStringList());
    }

    void folderThatCannotBeMade()
    {
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        NotebookStore store;
        QCOMPARE(store.open(dir.filePath(QStringLiteral("blocker/notebook.sqlite"))),
                 NotebookStore::Opened::Unavailable);
        QVERIFY(!store.isOpen());
        QVERIFY(!store.save(entry(1, "cat"), 1));
        QVERIFY(store.savedWords().isEmpty());
        QCOMPARE(store.dueCount(0), 0);
    }

    // What a saved word keeps of its entry: a form's row saves its lemma's entry.
    void entryFromContent()
    {
        FixtureDatabase fixture(
            {{1, "run", 0, "rʌn"}, {2, "ran", 1, "ræn"}, {3, "solo"}},
            {{1, 5, "I. v.\n1. to run fast \"run home\"\n2. to flow\n3. to manage\n4. to last"},
             {1, 1, "1. тичам; RUN away"},
             {3, 2, "alone"}});
        QVERIFY(fixture.open());
        const NotebookEntry run = notebookEntry(wordLink(1, 1));
        QCOMPARE(run.entryId, 1);
        QCOMPARE(run.link, wordLink(1, 1));
        QCOMPARE(run.word, QStringLiteral("run"));
        QCOMPARE(run.dictionaryId, 5);
        QCOMPARE(run.transcription, QStringLiteral("rʌn"));
        QCOMPARE(run.translation, QStringLiteral("to run fast run home"));
        QCOMPARE(run.senses,
                 QStringLiteral("v.: to run fast run home\nv.: to flow\nv.: to manage"));
        const NotebookEntry throughForm = notebookEntry(wordLink(2, 2));
        QCOMPARE(throughForm.entryId, 2);
        QCOMPARE(throughForm.link, wordLink(1, 2));
        QCOMPARE(throughForm.word, QStringLiteral("run"));
        QCOMPARE(throughForm.translation, QStringLiteral("тичам; RUN away"));
        QCOMPARE(entryIdOfLink(wordLink(2, 2)), 2);
        QCOMPARE(notebookEntry(wordLink(3, 3)).entryId, 3);
        QCOMPARE(notebookEntry(wordLink(3, 3)).transcription, QString());
        QCOMPARE(notebookEntry(wordLink(1, 99)).entryId, 0);
        QCOMPARE(notebookEntry(QStringLiteral("vellox://wordnet_lic")).entryId, 0);
        QCOMPARE(entryIdOfLink(QStringLiteral("vellox://search?id=run")), 0);
        closeDatabase();
    }
};

QTEST_GUILESS_MAIN(TestNotebookStore)
#include "tst_notebookstore.moc"
