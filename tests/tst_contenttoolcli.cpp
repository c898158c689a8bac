// The content tool's command line, run as a process: a failed export says why, exits non-zero
// and leaves nothing under the output's name.
#include "fixturedatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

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
