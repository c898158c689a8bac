// The content tool's command line, run as a process: a failed export says why, exits non-zero
// and leaves nothing under the output's name.
#include "fixturedatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>
#include <sys/stat.h>

class TestContentToolCli : public QObject
{
    Q_OBJECT

    struct Run
    {
        int exitCode = -1;
        QString out;
        QString err;
    };

    static Run runTool(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral(LUMORA_CONTENT_TOOL), arguments);
        Run run;
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return run;
        run.exitCode = process.exitCode();
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void exportFailsOnNoContentDatabase_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("text file") << "text"
                                   << "file is not a database";
        QTest::newRow("database without the tables") << "empty"
                                                     << "no such table";
        QTest::newRow("missing file") << "missing"
                                      << "unable to open";
    }
    void exportFailsOnNoContentDatabase()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString database = dir.filePath("input.db");
        if (kind == "text") {
            QVERIFY(writeFile(database, "word\tmeaning\nrun\tto move fast\n"));
        } else if (kind == "empty") {
            sqlite3 *db = nullptr;
            QCOMPARE(sqlite3_open(database.toUtf8().constData(), &db), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db, "CREATE TABLE notes(text)", nullptr, nullptr, nullptr),
                     SQLITE_OK);
            sqlite3_close(db);
        }
        const QString output = dir.filePath("out.tsv");

        const Run run = runTool({"export", database, output});
        QCOMPARE_NE(run.exitCode, 0);
        QCOMPARE_NE(run.exitCode, -1);
        QVERIFY2(run.err.contains(database) && run.err.contains(reason), qPrintable(run.err));
        QVERIFY2(!run.out.contains("Exported"), qPrintable(run.out));
        QVERIFY(!QFile::exists(output));
        QVERIFY(!QFile::exists(output + ".part"));
    }

    void exportFailsWhenTheOutputCannotBeReplaced()
    {
        // A folder in the output's place: the finished file cannot be renamed over it.
        FixtureDatabase fixture({{1, "run"}}, {{1, 5, "1. to move fast"}});
        QVERIFY(fixture.isValid());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString output = dir.filePath("out.tsv");
        QVERIFY(QDir(dir.path()).mkpath("out.tsv/kept"));

        const Run run = runTool({"export", fixture.path(), output});
        QCOMPARE_NE(run.exitCode, 0);
        QCOMPARE_NE(run.exitCode, -1);
        QVERIFY2(run.err.contains("cannot rename") && run.err.contains(output),
                 qPrintable(run.err));
        QVERIFY(QFileInfo(output + "/kept").isDir());
        QVERIFY(!QFile::exists(output + ".part"));
    }

    // Nothing the export is pointed at makes it write outside its own new file, read a pipe, or
    // replace the database it reads.
    void exportRefusesUnsafePaths_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a link planted at the temporary name") << "planted link"
                                                              << "File exists";
        QTest::newRow("a file left at the temporary name") << "left part"
                                                           << "File exists";
        QTest::newRow("the output is the database") << "same file"
                                                    << "the output is the database itself";
        QTest::newRow("the output links to the database") << "link to database"
                                                          << "the output is the database itself";
        QTest::newRow("a pipe as the database") << "fifo"
                                                << "not a regular file";
        QTest::newRow("a folder as the database") << "folder"
                                                  << "not a regular file";
    }
    void exportRefusesUnsafePaths()
    {
        QFETCH(QString, setup);
        QFETCH(QString, reason);
        FixtureDatabase fixture({{1, "run"}}, {{1, 5, "1. to move fast"}});
        QVERIFY(fixture.isValid());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString database = dir.filePath("input.db");
        QVERIFY(QFile::copy(fixture.path(), database));
        QString output = dir.filePath("out.tsv");
        const QString victim = dir.filePath("victim.txt");
        QVERIFY(writeFile(victim, "keep me\n"));
        if (setup == "planted link") {
            QVERIFY(QFile::link(victim, output + ".part"));
        } else if (setup == "left part") {
            QVERIFY(writeFile(output + ".part", "keep me\n"));
        } else if (setup == "same file") {
            output = database;
        } else if (setup == "link to database") {
            QVERIFY(QFile::link(database, output));
        } else if (setup == "fifo") {
            database = dir.filePath("pipe.db");
            QCOMPARE(mkfifo(QFile::encodeName(database).constData(), 0600), 0);
        } else {
            database = dir.filePath("folder.db");
            QVERIFY(QDir(dir.path()).mkdir("folder.db"));
        }
        const QByteArray databaseBefore = QFileInfo(database).isFile() ? readFile(database) : "";

        const Run run = runTool({"export", database, output});
        QCOMPARE_NE(run.exitCode, -1); // it ended: a pipe did not hold it
        QCOMPARE_NE(run.exitCode, 0);
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        QVERIFY2(!run.out.contains("Exported"), qPrintable(run.out));
        QCOMPARE(readFile(victim), QByteArray("keep me\n"));
        if (QFileInfo(database).isFile())
            QCOMPARE(readFile(database), databaseBefore);
        if (setup == "planted link")
            QVERIFY(QFileInfo(output + ".part").isSymLink());
        if (setup == "left part")
            QCOMPARE(readFile(output + ".part"), QByteArray("keep me\n"));
    }

    // A zero byte is escaped in the headword and in the meaning alike: neither is cut there nor
    // carries it raw.
    void exportEscapesZeroBytes()
    {
        const QString word = QString("a") + QChar(0) + "b";
        const QString meaning = QString("x") + QChar(0) + "y\\z";
        FixtureDatabase fixture({{1, word}}, {{1, 5, meaning}});
        QVERIFY(fixture.isValid());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString output = dir.filePath("out.tsv");

        const Run run = runTool({"export", fixture.path(), output});
        QCOMPARE(run.exitCode, 0);
        const QByteArray written = readFile(output);
        QVERIFY(!written.contains('\0'));
        QCOMPARE(written, QByteArray("word\tdictionary\tmeaning\na\\0b\t5\tx\\0y\\\\z\n"));
    }

    void exportReplacesAnOldOutput()
    {
        FixtureDatabase fixture({{1, "run"}, {2, "tab"}},
                                {{1, 5, "1. to move fast"}, {2, 1, "a\tb\nc"}});
        QVERIFY(fixture.isValid());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString output = dir.filePath("out.tsv");
        QVERIFY(writeFile(output, "old contents\n"));

        const Run run = runTool({"export", fixture.path(), output});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains("Exported 2 entries"), qPrintable(run.out));
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(
            QString::fromUtf8(file.readAll()),
            QString("word\tdictionary\tmeaning\ntab\t1\ta\\tb\\nc\nrun\t5\t1. to move fast\n"));
        QVERIFY(!QFile::exists(output + ".part"));
    }
};

QTEST_GUILESS_MAIN(TestContentToolCli)
#include "tst_contenttoolcli.moc"
