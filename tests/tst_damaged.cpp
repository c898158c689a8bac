// Damaged content databases through the real search and word page: nothing may crash or hang,
// failures come back as empty results, and the file is never written.
#include "content/contentstore.h"
#include "fixturedatabase.h"
#include "pages/wordlink.h"
#include "pages/wordpage.h"
#include "search/definitionsearch.h"
#include "search/headwordindex.h"
#include "search/search.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

namespace {

// Hashes the whole file, for comparing it before and after a run. An unreadable file gives an
// empty array.
QByteArray hashOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

// Runs one or more statements in a single call; SQLite stops at the first that fails, and the
// result is then false. The message is allocated by SQLite and so goes back through sqlite3_free,
// which accepts null.
bool exec(const QString &path, const QByteArray &sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    char *error = nullptr;
    const bool ok = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) == SQLITE_OK;
    if (!ok)
        qWarning("%s", error);
    sqlite3_free(error);
    sqlite3_close(db);
    return ok;
}

// Runs everything a user can reach: searches of several prefixes and the pages of every hit.
int exercise()
{
    // Counts the pages that came out with text. The result is -1 as soon as a reported count
    // contradicts the list that came with it, so callers can tell inconsistency from plain
    // emptiness.
    int pages = 0;
    // The letters are beginnings of the fixture's words, among them a Cyrillic one. The quote and
    // the star have a meaning in full-text queries, and the space leaves no word at all.
    for (const char *text : {"a", "ab", "c", "w", "я", "\"", "*", " "}) {
        for (int mode : {0, 1, 2}) {
            int count = 0;
            const QList<SearchResult> results =
                searchWords(QString::fromUtf8(text), &count, SearchMode(mode));
            if (count != results.size())
                return -1;
            for (const SearchResult &result : results) {
                const WordPage page = buildWordPage(result.link.mid(wordLinkPrefix.size()));
                pages += page.html.isEmpty() ? 0 : 1;
                for (const QString &link : page.dictionaryLinks)
                    buildWordPage(link.mid(wordLinkPrefix.size()));
            }
        }
    }
    // The fixture's words and links are numbered 1 to 5, so -2 to 11 also covers negative numbers,
    // zero and numbers past the end. The pages are thrown away: the calls only have to return.
    for (int id = -2; id < 12; ++id)
        buildWordPage(wordLink(id, id).mid(wordLinkPrefix.size()));
    for (const char *text : {"a", "first", "word a", "ябъ", "\"", "*", " "}) {
        const DefinitionResults results = searchDefinitions(QString::fromUtf8(text));
        // The total may exceed the list, which is capped, but it can't be smaller.
        if (results.total < results.hits.size())
            return -1;
        for (const DefinitionHit &hit : results.hits)
            pages +=
                buildWordPage(hit.result.link.mid(wordLinkPrefix.size())).html.isEmpty() ? 0 : 1;
    }
    return pages;
}

} // namespace

class TestDamaged : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString freshCopy(const QString &name)
    {
        // Static, so the fixture is written once and each row only copies it. An older copy is
        // removed first because QFile::copy does not overwrite, and the copy is made writable
        // because the damage is written into it next.
        static FixtureDatabase fixture(
            {{1, "abc"}, {2, "abd", 1}, {3, "cat"}, {4, "ябълка"}, {5, "word"}},
            {{1, 5, "I. n.\n1. first"},
             {1, 1, "второ"},
             {3, 5, "a cat"},
             {4, 2, "apple"},
             {5, 5, "words"}});
        const QString path = dir.filePath(name);
        QFile::remove(path);
        QFile::copy(fixture.path(), path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

private slots:
    // Runs after each row, a failed one included, so no row begins with the database of the one
    // before still open.
    void cleanup() { closeDatabase(); }

    void damaged_data()
    {
        // The value is one of three words that damaged() handles itself, "none", "truncate" and
        // "scribble", or else SQL that is run on the copy as it stands.
        QTest::addColumn<QString>("damage");
        QTest::newRow("intact") << "none";
        QTest::newRow("truncated") << "truncate";
        QTest::newRow("random bytes over pages") << "scribble";
        QTest::newRow("links table missing") << "DROP TABLE links;";
        QTest::newRow("meanings table missing") << "DROP TABLE meanings;";
        QTest::newRow("fts table missing") << "DROP TABLE words_fts;";
        QTest::newRow("definitions index missing") << "DROP TABLE definitions_fts;";
        // The record with id 10 describes the index's structure, so this spares it and spoils only
        // what comes after. The blocks keep their lengths; just their bytes are noise.
        QTest::newRow("definitions index data scribbled")
            << "UPDATE definitions_fts_data SET block = randomblob(length(block)) WHERE id > 10;";
        QTest::newRow("definitions index data lost") << "DELETE FROM definitions_fts_data;";
        // Breaks the match in both directions: row 77 enters the index with no link behind it, and
        // link 1 goes while the index keeps its text.
        QTest::newRow("definitions index rows without entries")
            << "INSERT INTO definitions_fts(rowid, first, other, extra) VALUES(77, 'first', '', "
               "'');"
               "DELETE FROM links WHERE rowid = 1;";
        // Each table is copied aside, dropped, created again without the constraints and refilled.
        // links has no id column, so its rowid travels as r; that way the last UPDATE still meets
        // the third link.
        QTest::newRow("null columns")
            // The writer's schema refuses NULLs; a damaged file need not.
            << "CREATE TABLE w AS SELECT * FROM words; DROP TABLE words;"
               "CREATE TABLE words(_id INTEGER PRIMARY KEY, word, inflection_of, transcription);"
               "INSERT INTO words SELECT * FROM w; DROP TABLE w;"
               "CREATE TABLE m AS SELECT * FROM meanings; DROP TABLE meanings;"
               "CREATE TABLE meanings(_id INTEGER PRIMARY KEY, meaning_blob);"
               "INSERT INTO meanings SELECT * FROM m; DROP TABLE m;"
               "CREATE TABLE l AS SELECT rowid AS r, * FROM links; DROP TABLE links;"
               "CREATE TABLE links(word_id, dictionary_id, meaning_id);"
               "INSERT INTO links(rowid, word_id, dictionary_id, meaning_id) SELECT * FROM l; DROP "
               "TABLE l;"
               "UPDATE words SET word = NULL, transcription = NULL, inflection_of = NULL WHERE _id "
               "= 1;"
               "UPDATE meanings SET meaning_blob = NULL WHERE _id = 2;"
               "UPDATE links SET dictionary_id = NULL WHERE rowid = 3;";
        // Word -3 names itself in inflection_of, so code that follows that column from word to
        // word must not go round for ever.
        QTest::newRow("negative columns")
            << "UPDATE links SET dictionary_id = -7, meaning_id = -1 WHERE rowid = 1;"
               "UPDATE words SET inflection_of = -5 WHERE _id = 2;"
               "INSERT INTO words VALUES(-3, 'abz', -3, '');"
               "INSERT INTO words_fts(rowid, word) VALUES(-3, 'abz');"
               "INSERT INTO meanings VALUES(-4, x'00');"
               "INSERT INTO links VALUES(-3, 99, -4);";
        QTest::newRow("empty and huge blobs")
            << "UPDATE meanings SET meaning_blob = x'' WHERE _id = 1;"
               "UPDATE meanings SET meaning_blob = randomblob(10*1024*1024) WHERE _id = 3;";
        // The cast stores the bytes as they are: SQLite does not check that text is valid UTF-8,
        // so the reader meets them unchanged.
        QTest::newRow("invalid utf-8")
            << "UPDATE words SET word = CAST(x'61ff62c3' AS TEXT) WHERE _id = 3;"
               "UPDATE meanings SET meaning_blob = x'ffc3c3808061' WHERE _id = 5;";
        QTest::newRow("words row without fts row") << "INSERT INTO words VALUES(50, 'abq', 0, '');"
                                                      "INSERT INTO links VALUES(50, 5, 1);";
        QTest::newRow("fts row without words row") << "DELETE FROM words WHERE _id = 3;";
        // SQLite keeps a value that does not fit the column's declared type in the type it came
        // in, so the reader can meet text or a blob where it expects a number.
        QTest::newRow("wrong column types")
            << "UPDATE links SET word_id = 'abc', meaning_id = x'01' WHERE rowid = 2;"
               "UPDATE meanings SET meaning_blob = 12345 WHERE _id = 4;";
        QTest::newRow("fts index blocks scribbled")
            << "UPDATE words_fts_data SET block = x'ffffffffffffffff0102' WHERE id > 10;";
        QTest::newRow("fts index structure lost") << "DELETE FROM words_fts_data WHERE id = 10;";
    }
    void damaged()
    {
        QFETCH(QString, damage);
        // The row's name becomes the file's name, so "links table missing" works on
        // links_table_missing.db.
        const QString path =
            freshCopy(QString("%1.db").arg(QTest::currentDataTag()).replace(' ', '_'));
        if (damage == "truncate") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.resize(file.size() / 2));
        } else if (damage == "scribble") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // A fixed seed writes the same noise at the same places in every run, so a failure can
            // be repeated.
            QRandomGenerator random(17);
            const qint64 pages = file.size() / 4096;
            // Counting starts at 1, so the first 4096 bytes, with the database header, stay whole;
            // after that every second block is hit. An offset below 4000 plus 64 bytes ends at
            // 4063 at most, inside the block.
            for (qint64 page = 1; page < pages; page += 2) {
                QByteArray noise(64, '\0');
                for (char &byte : noise)
                    byte = char(random.bounded(256));
                file.seek(page * 4096 + random.bounded(4000));
                file.write(noise);
            }
        } else if (damage != "none") {
            QVERIFY(exec(path, damage.toUtf8()));
        }

        // Taken after the damage and before the file is opened, so a difference at the end can
        // come only from the reading code.
        const QByteArray before = hashOf(path);
        QFile(path).setPermissions(QFile::ReadOwner);
        // For most rows a refusal to open is as good an outcome as opening; the searches are then
        // skipped and only the hash is compared.
        const bool opened = openDatabase(path);
        // Scribbled index blocks open (the schema is whole) and fail only when searched.
        if (damage.contains("words_fts_data SET block"))
            QVERIFY(opened);
        if (opened) {
            QVERIFY(exercise() >= 0);
            // A damaged index is told apart from "nothing found"; an intact file never is.
            const DatabaseError error = takeDatabaseError();
            if (damage == "none")
                QCOMPARE(error, DatabaseError::None);
            if (damage.contains("words_fts_data"))
                QCOMPARE(error, DatabaseError::Damaged);
            QCOMPARE(takeDatabaseError(), DatabaseError::None); // taken once
        }
        QCOMPARE(hashOf(path), before);
        // Shows that exercise() really reaches pages on a whole database. Without this, a search
        // that found nothing anywhere would satisfy every other row.
        if (damage == "none")
            QVERIFY(exercise() > 0);
    }

    // Every way the definitions index can break that SQLite notices is said as damage, in the
    // mode that reads it, rather than as "nothing found".
    void definitionsDamage_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("shadow rows deleted") << "DELETE FROM definitions_fts_data;";
        QTest::newRow("structure record deleted")
            << "DELETE FROM definitions_fts_data WHERE id = 10;";
        QTest::newRow("blocks truncated") << "UPDATE definitions_fts_data SET block = "
                                             "substr(block, 1, length(block) / 2) WHERE id > 10;";
        QTest::newRow("blocks garbled")
            << "UPDATE definitions_fts_data SET block = randomblob(length(block)) WHERE id >= 10;";
        QTest::newRow("blocks bit-flipped")
            << "UPDATE definitions_fts_data SET block = substr(block, 1, 2) || x'ff' || "
               "substr(block, 4) WHERE id >= 10;";
        QTest::newRow("index table dropped") << "DROP TABLE definitions_fts_idx;";
        QTest::newRow("data table dropped") << "DROP TABLE definitions_fts_data;";
        QTest::newRow("config table dropped") << "DROP TABLE definitions_fts_config;";
        QTest::newRow("config version 99")
            << "UPDATE definitions_fts_config SET v = 99 WHERE k = 'version';";
        QTest::newRow("unknown tokenizer")
            << "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, "
               "'unicode61', 'nosuch') WHERE name = 'definitions_fts';";
    }
    void definitionsDamage()
    {
        QFETCH(QString, damage);
        const QString path =
            freshCopy(QString("definitions-%1.db").arg(QTest::currentDataTag()).replace(' ', '_'));
        QVERIFY(exec(path, damage.toUtf8()));
        QFile(path).setPermissions(QFile::ReadOwner);
        QVERIFY(openDatabase(path));
        for (const char *text : {"first", "words", "cat", "второ"})
            searchDefinitions(QString::fromUtf8(text));
        QCOMPARE(takeDatabaseError(), DatabaseError::Damaged);
    }

    // The headword index the same way, as the search of every other mode reads it.
    void headwordIndexDamage_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("leaves bit-flipped")
            << "UPDATE words_fts_data SET block = substr(block, 1, 4) || x'ffff' || "
               "substr(block, 7) WHERE id > 10;";
        QTest::newRow("data truncated") << "UPDATE words_fts_data SET block = "
                                           "substr(block, 1, length(block) / 2) WHERE id > 10;";
        QTest::newRow("structure record deleted") << "DELETE FROM words_fts_data WHERE id = 10;";
        QTest::newRow("index table dropped") << "DROP TABLE words_fts_idx;";
    }
    void headwordIndexDamage()
    {
        QFETCH(QString, damage);
        const QString path =
            freshCopy(QString("headwords-%1.db").arg(QTest::currentDataTag()).replace(' ', '_'));
        QVERIFY(exec(path, damage.toUtf8()));
        QFile(path).setPermissions(QFile::ReadOwner);
        if (!openDatabase(path))
            return; // refused at the start, which the start-up box says
        for (const char *text : {"a", "abc", "c", "w", "я", "word"}) {
            for (int mode : {0, 1, 2}) {
                int count = 0;
                searchWords(QString::fromUtf8(text), &count, SearchMode(mode));
            }
        }
        QCOMPARE(takeDatabaseError(), DatabaseError::Damaged);
    }

    // The headwords read beside the window, for the rescue, from a file partly garbled: the next
    // look at the errors says damaged.
    void headwordListDamage()
    {
        const QString path = freshCopy("headword-list.db");
        // Far more words than the pages of the fixture hold.
        {
            QString sql = "BEGIN;";
            for (int i = 100; i < 3000; ++i)
                sql += QString("INSERT INTO words VALUES(%1, 'word%1', 0, '');"
                               "INSERT INTO links(word_id, dictionary_id, meaning_id) "
                               "VALUES(%1, 5, 1);")
                           .arg(i);
            QVERIFY(exec(path, (sql + "COMMIT;").toUtf8()));
        }
        // The new rows' pages, at the end of the file, garbled.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 size = file.size();
        QVERIFY(file.seek(size * 2 / 3));
        QVERIFY(file.write(QByteArray(size - size * 2 / 3, '\xff')) > 0);
        file.close();
        QVERIFY(openDatabase(path));
        QCOMPARE(takeDatabaseError(), DatabaseError::None);
        HeadwordIndex::fromDatabase();
        QCOMPARE(takeDatabaseError(), DatabaseError::Damaged);
    }

    // No text typed is damage: a NUL (which F3 on an entry holding one searches for) or FTS5's
    // own syntax on a whole file reads as nothing found, in every mode.
    void textIsNeverDamage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("NUL") << QString::fromUtf16(u"ab\u0000c");
        QTest::newRow("NUL alone") << QString(QChar(0));
        QTest::newRow("NUL after a quote") << QString::fromUtf16(u"\"\u0000\"");
        QTest::newRow("FTS5 syntax") << "NEAR(a b) OR c* AND \"";
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "abc";
        QTest::newRow("column filter") << "word: {first} - ^a";
    }
    void textIsNeverDamage()
    {
        QFETCH(QString, text);
        QVERIFY(openDatabase(freshCopy("intact-text.db")));
        for (int mode : {0, 1, 2}) {
            int count = 0;
            searchWords(text, &count, SearchMode(mode));
        }
        searchDefinitions(text);
        QCOMPARE(takeDatabaseError(), DatabaseError::None);
    }
};

QTEST_GUILESS_MAIN(TestDamaged)
#include "tst_damaged.moc"
