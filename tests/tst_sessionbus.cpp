/*
 * Checks how sessionBusAvailable() answers for different mixes of DBUS_SESSION_BUS_ADDRESS,
 * XDG_RUNTIME_DIR and a bus file in the runtime directory. Every row sets or clears both variables
 * in this process before the call, so the answer does not depend on the session that runs the
 * test.
 */
#include "desktop/sessionbus.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSessionBus : public QObject
{
    Q_OBJECT

private slots:
    void available_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<bool>("runtimeDir");
        QTest::addColumn<bool>("socket");
        QTest::addColumn<bool>("expected");
        QTest::newRow("address") << QByteArray("unix:path=/run/user/1000/bus") << false << false
                                 << true;
        QTest::newRow("standard socket") << QByteArray() << true << true << true;
        QTest::newRow("runtime dir without socket") << QByteArray() << true << false << false;
        QTest::newRow("nothing") << QByteArray() << false << false << false;
    }
    void available()
    {
        QFETCH(QByteArray, address);
        QFETCH(bool, runtimeDir);
        QFETCH(bool, socket);
        QFETCH(bool, expected);
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        // An ordinary empty file takes the place of the socket, so the row that expects true shows
        // that nothing has to be listening there.
        if (socket) {
            QFile bus(runtime.filePath("bus"));
            QVERIFY(bus.open(QIODevice::WriteOnly));
        }
        if (address.isEmpty())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        if (runtimeDir)
            qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        else
            qunsetenv("XDG_RUNTIME_DIR");
        QCOMPARE(sessionBusAvailable(), expected);
    }
};

QTEST_GUILESS_MAIN(TestSessionBus)
#include "tst_sessionbus.moc"
