/*
 * Pins down which file databasePathFor picks for the content database. A VELLOX_DB that is not
 * empty wins without a look at the disk; then come the copy under share, the one beside the
 * executable and the build-time path. When none exists, the last candidate is still returned, so
 * the caller has a path to name. init() clears the variable and makes a new folder before each
 * test, so files touched by one test cannot answer for another.
 */
#include "content/databasepath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestDatabasePath : public QObject
{
    Q_OBJECT

    QTemporaryDir root;
    QString appDir;

    void touch(const QString &path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    void init()
    {
        qunsetenv("VELLOX_DB");
        appDir = root.filePath(QString("case%1/bin").arg(QRandomGenerator::global()->generate()));
        QDir().mkpath(appDir);
    }

    void environmentWinsEvenWhenMissing()
    {
        touch(appDir + "/content-all.db");
        qputenv("VELLOX_DB", "/no/such/file.db");
        QCOMPARE(databasePathFor(appDir, QString()), QString("/no/such/file.db"));
    }

    void emptyEnvironmentCountsAsUnset()
    {
        touch(appDir + "/content-all.db");
        qputenv("VELLOX_DB", "");
        QCOMPARE(databasePathFor(appDir, QString()), appDir + "/content-all.db");
    }

    void shareBeforeBesideExecutable()
    {
        touch(appDir + "/content-all.db");
        // The path is compared as text, so the result must keep the "/../" and not be tidied.
        touch(appDir + "/../share/lumora/content-all.db");
        QCOMPARE(databasePathFor(appDir, "/build/time.db"),
                 appDir + "/../share/lumora/content-all.db");
    }

    void buildTimePathWhenNothingElse()
    {
        const QString built = root.filePath("built.db");
        touch(built);
        QCOMPARE(databasePathFor(appDir, built), built);
    }

    void lastCandidateWhenNothingExists()
    {
        QCOMPARE(databasePathFor(appDir, QString()), appDir + "/content-all.db");
        QCOMPARE(databasePathFor(appDir, "/missing/built.db"), QString("/missing/built.db"));
    }
};

QTEST_GUILESS_MAIN(TestDatabasePath)
#include "tst_databasepath.moc"
