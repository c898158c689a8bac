#include "content/contentstore.h"
#include "fixturedatabase.h"
#include "format/contentschema.h"
#include "search/search.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// Takes ints so that values above 127 can be listed without casts; each is narrowed to one byte.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Runs a reference statement outside the program's own code, with the query bound to ?1 and a
// limit of 100 to ?2. A statement that cannot be prepared gives an empty list, just like one
// without matches, so the caller must check that rows came back.
QList<QList<qint64>> rowsOf(sqlite3 *db, const QByteArray &sql, const QByteArray &query)
{
    QList<QList<qint64>> rows;
    const Statement owned = prepareStatement(db, sql.constData());
    sqlite3_stmt *statement = owned.get();
    if (!statement)
        return rows;
    sqlite3_bind_text(statement, 1, query.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(statement, 2, 100);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QList<qint64> row;
        // In the reference statement these are words._id, links.dictionary_id, meanings._id and
        // links.rowid, which together identify a result row without comparing texts or blobs.
        for (int c : {1, 4, 5, 7})
            row.append(sqlite3_column_int64(statement, c));
        rows.append(row);
    }
    return rows;
}

// Sorted so that the comparison does not depend on result order; duplicates stay, so a dictionary
// returned twice makes the test fail.
QList<int> dictionariesFound(const QString &text, SearchMode mode)
{
    int count = 0;
    QList<int> ids;
    for (const SearchResult &result : searchWords(text, &count, mode))
        ids.append(result.dictionaryId);
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

class TestContentStore : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also when a check failed and
    // returned early, so an open connection cannot leak into the next test.
    void cleanup() { closeDatabase(); }

    // The whole text becomes one quoted FTS string with a star behind it for prefix search, and a
    // quote inside is doubled. A single quote thus gives four: the opening one, the doubled one
    // and the closing one. Without the quoting, words such as OR and NOT or a star would be read
    // as query syntax.
    void ftsQuery_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("plain") << "abc" << QByteArray("\"abc\"*");
        QTest::newRow("empty") << "" << QByteArray("\"\"*");
        QTest::newRow("one quote") << "\"" << QByteArray("\"\"\"\"*");
        QTest::newRow("quotes only") << "\"\"" << QByteArray("\"\"\"\"\"\"*");
        QTest::newRow("spaces kept") << " a b " << QByteArray("\" a b \"*");
        QTest::newRow("operators stay text")
            << "cat OR dog NOT (x*) AND ^y:z" << QByteArray("\"cat OR dog NOT (x*) AND ^y:z\"*");
        QTest::newRow("inner quote doubled") << "say \"hi\"" << QByteArray("\"say \"\"hi\"\"\"*");
        QTest::newRow("cyrillic as utf-8") << "ябълка" << QString("\"ябълка\"*").toUtf8();
    }
    void ftsQuery()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, query);
        QCOMPARE(ftsPrefixQuery(text), query);
    }

    // The same function scrambles and descrambles, so applying it twice with one id must give the
    // input back. The inputs include lengths that are not a multiple of the four-byte key, and a
    // negative id.
    void descramble_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("meaningId");
        QTest::newRow("even id") << QByteArray("hello, world") << 2;
        QTest::newRow("odd id") << QByteArray("hello, world") << 7;
        QTest::newRow("five bytes") << QByteArray("abcde") << 4;
        QTest::newRow("utf-8") << QString("ябълка").toUtf8() << 1;
        QTest::newRow("negative id") << QByteArray("xyz") << -3;
    }
    void descramble()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, meaningId);
        QByteArray once(input.size(), '\0');
        descrambleMeaning(input.constData(), int(input.size()), once.data(), meaningId);
        // Without this check a function that merely copied its input would pass the round trip.
        QVERIFY(once != input);
        QByteArray twice(input.size(), '\0');
        descrambleMeaning(once.constData(), int(once.size()), twice.data(), meaningId);
        QCOMPARE(twice, input);
    }

    void descrambleKeyChoice()
    {
        // Zero bytes reveal the key itself: byte i uses key byte i mod 4.
        const QByteArray zeros(5, '\0');
        auto keyFor = [&](int id) {
            QByteArray out(5, '\0');
            descrambleMeaning(zeros.constData(), 5, out.data(), id);
            return out;
        };
        // The id picks the key by being even or odd: 2 and 4 share one, 1 and 3 share the other.
        QCOMPARE(keyFor(2), keyFor(4));
        QCOMPARE(keyFor(1), keyFor(3));
        QVERIFY(keyFor(1) != keyFor(2));
        // Byte 4 is the first one past the four-byte key, so it must repeat byte 0.
        QCOMPARE(keyFor(2).at(4), keyFor(2).at(0));
        QCOMPARE(keyFor(3).at(4), keyFor(3).at(0));
        const QByteArray key0 = keyFor(2);
        // Four different key bytes make sure that a wrong index into the key would change the
        // output.
        QCOMPARE(QSet<char>(key0.begin(), key0.begin() + 4).size(), 4);

        // A length of zero or below must write nothing, so the three bytes already in the buffer
        // have to survive both calls.
        QByteArray untouched = bytes({1, 2, 3});
        descrambleMeaning(zeros.constData(), 0, untouched.data(), 2);
        QCOMPARE(untouched, bytes({1, 2, 3}));
        descrambleMeaning(zeros.constData(), -1, untouched.data(), 2);
        QCOMPARE(untouched, bytes({1, 2, 3}));
    }

    void openFailures_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file at all
        QTest::addColumn<bool>("opens");
        QTest::newRow("missing file") << QByteArray() << false;
        // Empty but not null, so the file is created with zero bytes. SQLite itself accepts such a
        // file as an empty database, so refusing it takes more than a successful sqlite3_open.
        QTest::newRow("empty file") << QByteArray("") << false;
        // 19 bytes repeated 300 times make 5700, well past the size of a SQLite header, so the
        // file is refused for its content and not for being short.
        QTest::newRow("not a database")
            << QByteArray("this is not sqlite\n").repeated(300) << false;
    }
    void openFailures()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        const QString path = dir.filePath("content-all.db");
        if (!content.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QCOMPARE(openDatabase(path), opens);
        // Starts at -1 to show that the search sets the count to 0 itself, even with no database
        // open.
        int count = -1;
        QVERIFY(searchWords("a", &count, SearchMode::All).isEmpty());
        QCOMPARE(count, 0);
        // With no connection the statement itself is null, unlike a lookup that finds nothing,
        // which entryQueries expects to be a statement without rows.
        QCOMPARE(prepareEntry((quint64(1) << 32) | 1), nullptr);
        QCOMPARE(prepareAllEntries(1, 0), nullptr);
        if (!content.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), content); // read-only: nothing written
        }
    }

    // Every refused file says why, differently for each kind of refusal, so that the start-up
    // box can tell the reader what to mend.
    void refusalReasons_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing"
                                 << "does not exist";
        QTest::newRow("folder") << "dir"
                                << "is a folder";
        QTest::newRow("empty") << "empty"
                               << "is empty";
        QTest::newRow("zero device") << "/dev/zero"
                                     << "not a regular file";
        QTest::newRow("named pipe") << "fifo"
                                    << "not a regular file";
        QTest::newRow("unreadable") << "unreadable"
                                    << "cannot be read";
        QTest::newRow("text") << "text"
                              << "no content database of Lumora (file is not a database)";
        QTest::newRow("truncated") << "truncated"
                                   << "no content database of Lumora";
        QTest::newRow("other tables") << "other"
                                      << "no content database of Lumora (no such table";
    }
    void refusalReasons()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString path = dir.filePath("content-all.db");
        if (kind == "dir") {
            path = dir.path();
        } else if (kind == "/dev/zero") {
            path = kind;
        } else if (kind == "fifo") {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "empty" || kind == "text" || kind == "unreadable") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kind == "empty" ? "" : "this is not sqlite\n");
            file.close();
            if (kind == "unreadable") {
                QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
                if (file.open(QIODevice::ReadOnly))
                    QSKIP("this user reads files without read permission (root)");
            }
        } else if (kind == "truncated") {
            FixtureDatabase fixture({{1, "word"}}, {{1, 5, "meaning"}});
            QVERIFY(QFile::copy(fixture.path(), path));
            QFile file(path);
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            QVERIFY(file.resize(2048));
        } else if (kind == "other") {
            sqlite3 *db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
            sqlite3_exec(db, "CREATE TABLE unrelated(x);", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
        QString why = "untouched";
        QVERIFY(!openDatabase(path, &why));
        QVERIFY2(why.contains(reason), qPrintable(why));
        // The same call with no room for a reason refuses the same way.
        QVERIFY(!openDatabase(path));
    }

    // A valid SQLite file without the expected tables must be refused at opening, and the calls
    // after it must behave as if no database were open.
    void databaseWithoutTables()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("other.db");
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        sqlite3_exec(db, "CREATE TABLE unrelated(x); INSERT INTO unrelated VALUES(1);", nullptr,
                     nullptr, nullptr);
        sqlite3_close(db);
        QVERIFY(!openDatabase(path));
        int count = -1;
        QVERIFY(searchWords("a", &count, SearchMode::All).isEmpty());
        QCOMPARE(count, 0);
        QCOMPARE(prepareOtherEntries(1, 0, 1), nullptr);
    }

    // A content database of another format version holds the same tables with other meanings:
    // it is refused, and the refusal says what was found and what is needed.
    void otherVersionRefused_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("this version") << contentSchemaVersion << QString();
        QTest::newRow("unstamped")
            << 0 << QString("found version 0, needs %1").arg(contentSchemaVersion);
        QTest::newRow("newer") << contentSchemaVersion + 1
                               << QString("found version %1, needs %2")
                                      .arg(contentSchemaVersion + 1)
                                      .arg(contentSchemaVersion);
    }
    void otherVersionRefused()
    {
        QFETCH(int, version);
        QFETCH(QString, refusal);
        FixtureDatabase fixture({{1, "word"}}, {{1, 5, "meaning"}});
        QVERIFY(fixture.isValid());
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(fixture.path()).constData(), &db), SQLITE_OK);
        QCOMPARE(schemaVersionOf(db), contentSchemaVersion); // the writer stamps it
        const QByteArray stamp = "PRAGMA user_version=" + QByteArray::number(version);
        QCOMPARE(sqlite3_exec(db, stamp.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);

        QString reason;
        QCOMPARE(openDatabase(fixture.path(), &reason), refusal.isEmpty());
        QCOMPARE(reason, refusal);
        int count = 0;
        QCOMPARE(searchWords("wor", &count, SearchMode::All).size(), refusal.isEmpty() ? 1 : 0);
        closeDatabase();
    }

    // Opening must never block or read without end: only regular files are tried.
    void notRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "fifo";
        QTest::newRow("zero device") << "/dev/zero";
        QTest::newRow("directory") << "dir";
        QTest::newRow("empty path") << "";
    }
    void notRegularFiles()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        // For the device and the empty path the kind is itself the path; the other two are
        // replaced below.
        QString path = kind;
        if (kind == "fifo") {
            path = dir.filePath("content-all.db");
            // Nothing opens the writing end, so a plain blocking open for reading would wait here
            // for good.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "dir") {
            path = dir.path();
        }
        QVERIFY(!openDatabase(path));
    }

    // A database left in WAL mode: reading it must create no -wal or -shm file beside it, also
    // in a directory that is not writable.
    void walDatabaseWritesNothing()
    {
        FixtureDatabase fixture({{1, "word"}}, {{1, 5, "meaning"}});
        QVERIFY(fixture.isValid());
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(fixture.path()).constData(), &db), SQLITE_OK);
        // WAL mode is recorded in the file, so it outlasts this connection. Closing the last
        // connection removes the -wal file, which the check below confirms before the program
        // opens the database.
        QCOMPARE(sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        QVERIFY(!QFile::exists(fixture.path() + "-wal"));

        QVERIFY(fixture.open());
        int count = 0;
        // The search makes SQLite really read pages; opening alone might not reach the point where
        // side files are created.
        QCOMPARE(searchWords("wor", &count, SearchMode::All).size(), 1);
        // Checked while the connection is still open, since closing could remove the files and
        // hide that they had been there.
        QVERIFY(!QFile::exists(fixture.path() + "-wal"));
        QVERIFY(!QFile::exists(fixture.path() + "-shm"));
        closeDatabase();
    }

    // Opening again lets go of the connection that was open: after many opens one connection is
    // held, and an open that fails leaves none, so nothing of the old database is found.
    void reopenClosesTheOldConnection()
    {
        FixtureDatabase first({{1, "word"}}, {{1, 5, "meaning"}});
        FixtureDatabase second({{1, "other"}}, {{1, 5, "meaning"}});
        QVERIFY(first.isValid() && second.isValid());
        // Counts this process's open descriptors through /proc, so it needs Linux. The descriptor
        // used for the listing is in each count alike and cancels out. QDir::System keeps links to
        // pipes and devices in the list.
        const auto openFiles = [] {
            return QDir("/proc/self/fd")
                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                .size();
        };
        QVERIFY(first.open());
        const qsizetype held = openFiles();
        // Even rounds open the second database and odd rounds the first, so the last round, 19,
        // leaves the first one open and "wor" must be found. One leaked descriptor for each open
        // would raise the count by 20.
        for (int i = 0; i < 20; ++i)
            QVERIFY(i % 2 ? first.open() : second.open());
        QCOMPARE(openFiles(), held);
        int count = 0;
        QCOMPARE(searchWords("wor", &count, SearchMode::All).size(), 1);

        QVERIFY(!openDatabase(QString("/nonexistent/content-all.db")));
        QVERIFY(searchWords("wor", &count, SearchMode::All).isEmpty());
        QCOMPARE(prepareEntry((quint64(1) << 32) | 1), nullptr);
        closeDatabase();
    }

    // Names that are special in a URI still name the file.
    void uriCharactersInPath()
    {
        QTemporaryDir dir;
        // Read as part of a URI, %20 would turn into a space, the question mark would start the
        // parameters and the hash a fragment, so a different file would be opened.
        const QString path = dir.filePath("a b%20c?d#e.db");
        FixtureDatabase fixture({{1, "word"}}, {{1, 5, "meaning"}});
        QVERIFY(fixture.isValid());
        QVERIFY(QFile::copy(fixture.path(), path));
        QVERIFY(openDatabase(path));
        int count = 0;
        QCOMPARE(searchWords("wor", &count, SearchMode::All).size(), 1);
        closeDatabase();
    }

    // Mode 1 keeps dictionary 5 alone, mode 2 drops just that one, and other values filter
    // nothing. The modes are ints here so that -1 and 7, which get no filter of their own, can be
    // cast and tried too.
    void modeFilters_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("dictionaries");
        QTest::newRow("all") << 0 << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("english only") << 1 << QList<int>{5};
        QTest::newRow("bulgarian related") << 2 << QList<int>{1, 2, 3, 4};
        QTest::newRow("minus one acts as all") << -1 << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("seven acts as all") << 7 << QList<int>{1, 2, 3, 4, 5};
    }
    void modeFilters()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, dictionaries);
        FixtureDatabase fixture(
            {{1, "word"}}, {{1, 1, "m1"}, {1, 2, "m2"}, {1, 3, "m3"}, {1, 4, "m4"}, {1, 5, "m5"}});
        QVERIFY(fixture.isValid());
        QVERIFY(fixture.open());
        QCOMPARE(dictionariesFound("wor", SearchMode(mode)), dictionaries);
    }

    // The search orders by the FTS rowid instead of words._id; both must give the same rows.
    void searchOrderEquivalence_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        for (int mode : {0, 1, 2, -1}) {
            for (const char *text : {"a", "ab", "b", "я"})
                QTest::addRow("mode %d %s", mode, text) << mode << QString::fromUtf8(text);
        }
    }
    void searchOrderEquivalence()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        QList<FixtureWord> words;
        QList<FixtureEntry> entries;
        // Ids deliberately not in alphabetical order; forms point at lemmas.
        const QStringList spellings = {"abc", "ab",  "b",    "a",   "ябълка", "abd",
                                       "bab", "яма", "abba", "a b", "aa"};
        // Ids fall from 1000 to 553 in steps of 3. Every fourth word is a form of the word before
        // it: i = 3 has id 991 and points at 994, which is itself a lemma. Spellings repeat after
        // 77 words, so some occur under two ids.
        for (int i = 0; i < 150; ++i) {
            const int id = 1000 - 3 * i;
            const bool form = i % 4 == 3;
            words.append({id, spellings.at(i % spellings.size()) + QString::number(i % 7),
                          form ? id + 3 : 0});
            entries.append({id, 1 + i % 5, QString("meaning %1").arg(i)});
            // The second entry never lands in the dictionary of the first: for i = 0 they are 1
            // and 3.
            if (i % 3 == 0)
                entries.append({id, 1 + (i + 2) % 5, QString("second %1").arg(i)});
        }
        FixtureDatabase fixture(words, entries);
        QVERIFY(fixture.isValid());

        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(fixture.path()).constData(), &db,
                                 SQLITE_OPEN_READONLY, nullptr),
                 SQLITE_OK);
        QByteArray filter;
        if (mode == 1)
            filter = " AND links.dictionary_id<>1 AND links.dictionary_id<>2 AND "
                     "links.dictionary_id<>3 AND links.dictionary_id<>4";
        else if (mode == 2)
            filter = " AND links.dictionary_id<>5";
        // A word brings its own links and those of its lemma, so form 991 also returns the entries
        // of 994. The column order matters, because rowsOf and the loop at the end pick columns by
        // number.
        const QByteArray base =
            "SELECT words.word, words._id, words.inflection_of, words.transcription, "
            "links.dictionary_id, meanings._id, meanings.meaning_blob, links.rowid FROM "
            "words_fts, words, links, meanings WHERE words_fts MATCH ?1 AND words._id = "
            "words_fts.rowid AND (links.word_id = words._id OR links.word_id = "
            "words.inflection_of) AND links.meaning_id = meanings._id" +
            filter;
        const QByteArray query = ftsPrefixQuery(text);
        const auto byWordId = rowsOf(db, base + " ORDER BY words._id LIMIT ?2", query);
        const auto byFtsRowid = rowsOf(db, base + " ORDER BY words_fts.rowid LIMIT ?2", query);
        sqlite3_close(db);
        // Two failed statements would give two empty lists that compare equal, so at least one row
        // is required.
        QVERIFY(!byWordId.isEmpty());

        // Rows of one word may come in any order; the words and their sets of rows must match.
        auto grouped = [](QList<QList<qint64>> rows) {
            std::stable_sort(rows.begin(), rows.end(),
                             [](const auto &a, const auto &b) { return a < b; });
            return rows;
        };
        QCOMPARE(grouped(byFtsRowid), grouped(byWordId));
        // Sorting in grouped threw the order away, so the sequence of word ids is compared
        // separately as it came.
        QList<qint64> idsA, idsB;
        for (const auto &row : byWordId)
            idsA.append(row.first());
        for (const auto &row : byFtsRowid)
            idsB.append(row.first());
        QCOMPARE(idsB, idsA);

        // And the program's own statement returns exactly these rows.
        QVERIFY(fixture.open());
        const Statement statement = prepareSearch(query.constData(), SearchMode(mode), 100);
        QVERIFY(statement);
        QList<QList<qint64>> ours;
        while (sqlite3_step(statement.get()) == SQLITE_ROW) {
            QList<qint64> row;
            for (int c : {1, 4, 5, 7})
                row.append(sqlite3_column_int64(statement.get(), c));
            ours.append(row);
        }
        // Here the order counts as well, even among the rows of one word.
        QCOMPARE(ours, byFtsRowid);
    }

    void entryQueries()
    {
        FixtureDatabase fixture({{1, "run", 0, "rʌn"}, {2, "ran", 1}},
                                {{1, 1, "бягам"}, {1, 5, "move fast"}, {2, 3, "form entry"}});
        QVERIFY(fixture.open());

        // The entry id holds the word id in the upper 32 bits and the links rowid in the lower.
        // Here word 2, "ran", is paired with link 2, which belongs to its lemma "run", so the
        // form's spelling comes back with the lemma's meaning.
        Statement owned = prepareEntry((quint64(2) << 32) | 2);
        sqlite3_stmt *entry = owned.get();
        QVERIFY(entry);
        QCOMPARE(sqlite3_step(entry), SQLITE_ROW);
        QCOMPARE(columnText(entry, 0), QString("ran"));
        QCOMPARE(sqlite3_column_int(entry, 1), 1);
        QCOMPARE(sqlite3_column_int(entry, 3), 5);
        // Column 4, the meaning id, has to go along with the blob, because the key for
        // descrambling depends on it.
        QCOMPARE(decodeMeaningBlob(sqlite3_column_blob(entry, 5), sqlite3_column_bytes(entry, 5),
                                   sqlite3_column_int(entry, 4)),
                 QByteArray("move fast"));
        QCOMPARE(sqlite3_step(entry), SQLITE_DONE);

        // A link row that does not exist: a statement without rows, not null.
        owned = prepareEntry((quint64(1) << 32) | 99);
        QVERIFY(owned);
        QCOMPARE(sqlite3_step(owned.get()), SQLITE_DONE);

        // Takes the word id and its lemma id: "ran" has an entry in dictionary 3 and "run" in 1
        // and 5, and they come merged in dictionary order.
        const Statement all = prepareAllEntries(2, 1);
        QVERIFY(all);
        QList<int> dictionaries;
        while (sqlite3_step(all.get()) == SQLITE_ROW)
            dictionaries.append(sqlite3_column_int(all.get(), 1));
        QCOMPARE(dictionaries, (QList<int>{1, 3, 5}));

        // The third argument is the dictionary to leave out, here 5. A set is compared, so the
        // order is left open.
        const Statement others = prepareOtherEntries(2, 1, 5);
        QVERIFY(others);
        QSet<int> otherDictionaries;
        while (sqlite3_step(others.get()) == SQLITE_ROW)
            otherDictionaries.insert(sqlite3_column_int(others.get(), 1));
        QCOMPARE(otherDictionaries, (QSet<int>{1, 3}));
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestContentStore)
#include "tst_contentstore.moc"
