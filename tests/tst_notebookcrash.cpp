#include "fixturedatabase.h"
#include "notebook/notebookstore.h"

#include <QtTest>
#include <csignal>

// The notebook under processes killed (SIGKILL) at random moments while they write: after every
// kill the file opens as it is (never set aside) and holds every change the writer acknowledged,
// and at most the one it was making besides. And two writers at once on one file lose nothing.
class TestNotebookCrash : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("notebook.sqlite")); }

    struct Acknowledged
    {
        QSet<int> saves, openings;
    };

    static void readAcks(QProcess &writer, Acknowledged &acks)
    {
        const QList<QByteArray> lines = writer.readAllStandardOutput().split('\n');
        for (const QByteArray &line : lines) {
            // A line cut by the kill was never acknowledged.
            if (line.startsWith("save "))
                acks.saves.insert(line.mid(5).toInt());
            else if (line.startsWith("open "))
                acks.openings.insert(line.mid(5).toInt());
        }
    }

    // What the file holds, read by a fresh connection.
    static Acknowledged stored(NotebookStore &store)
    {
        Acknowledged held;
        for (const int id : store.savedEntryIds())
            held.saves.insert(id);
        for (const HistoryRecord &record : store.history())
            held.openings.insert(int(record.openedAt));
        return held;
    }

private slots:
    void killedAtRandomMoments()
    {
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        Acknowledged acks;
        int kills = 0, first = 1, actions = 0;
        qsizetype inFlight = 0; // stored, though killed before acknowledged
        while (actions < 1000 || kills < 50) {
            QProcess writer;
            writer.start(QStringLiteral(LUMORA_NOTEBOOK_WRITER),
                         {path(), QString::number(first), QStringLiteral("100000")});
            QVERIFY(writer.waitForStarted());
            // Killed once it writes, at a moment the writer cannot foresee.
            QVERIFY(writer.waitForReadyRead(20000));
            QThread::usleep(random.bounded(20000));
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished());
            ++kills;
            Acknowledged round;
            readAcks(writer, round);
            QVERIFY(!round.saves.isEmpty() || !round.openings.isEmpty());
            acks.saves.unite(round.saves);
            acks.openings.unite(round.openings);
            actions += int(round.saves.size() + round.openings.size());

            NotebookStore store;
            QCOMPARE(store.open(path()), NotebookStore::Opened::Ready);
            QCOMPARE(tableRows(path(), "PRAGMA integrity_check", "|"), QStringList({"ok"}));
            const Acknowledged held = stored(store);
            for (const int id : std::as_const(acks.saves))
                QVERIFY2(held.saves.contains(id),
                         qPrintable(QStringLiteral("save %1 lost").arg(id)));
            for (const int id : std::as_const(acks.openings))
                QVERIFY2(held.openings.contains(id),
                         qPrintable(QStringLiteral("opening %1 lost").arg(id)));
            // Beyond what was acknowledged, at most the change in flight at the kill.
            const qsizetype extra = held.saves.size() + held.openings.size() - acks.saves.size() -
                                    acks.openings.size() - inFlight;
            QVERIFY2(extra >= 0 && extra <= 1, qPrintable(QString::number(extra)));
            inFlight += extra;
            // The next writer goes on after the last id this one may have written.
            first += 100000;
        }
        qInfo("%d kills, %d acknowledged changes, %d stored in flight", kills, actions,
              int(inFlight));
    }

    // Both start on a file that is not there yet, which they race to make; then they write in
    // turns. Every change of both is stored.
    void twoWritersAtOnce_data()
    {
        QTest::addColumn<int>("round");
        for (int round = 1; round <= 5; ++round)
            QTest::addRow("round %d", round) << round;
    }
    void twoWritersAtOnce()
    {
        QFETCH(int, round);
        const QString shared = dir.filePath(QStringLiteral("shared%1.sqlite").arg(round));
        QProcess a, b;
        a.start(QStringLiteral(LUMORA_NOTEBOOK_WRITER),
                {shared, QStringLiteral("100000"), QStringLiteral("400")});
        b.start(QStringLiteral(LUMORA_NOTEBOOK_WRITER),
                {shared, QStringLiteral("200000"), QStringLiteral("400")});
        QVERIFY(a.waitForFinished(60000) && b.waitForFinished(60000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);
        Acknowledged acks;
        readAcks(a, acks);
        readAcks(b, acks);
        QCOMPARE(acks.saves.size() + acks.openings.size(), 800);
        NotebookStore store;
        QCOMPARE(store.open(shared), NotebookStore::Opened::Ready);
        const Acknowledged held = stored(store);
        QCOMPARE(held.saves, acks.saves);
        QCOMPARE(held.openings, acks.openings);
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*damaged*")}), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestNotebookCrash)
#include "tst_notebookcrash.moc"
