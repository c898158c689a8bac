// The desktop colour-scheme layer against a private session bus and a fake portal.
#include "ui/colorscheme.h"

#include <QDBusConnection>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using Scheme = ColorSchemeHints::Scheme;

// The tests run the portal as a child process and steer it through its standard input: "1" comes
// out as dark, "2" as light and "0" as unknown. startPortal goes before the ColorSchemeHints
// object in tests of the scheme at start, since that object is asked right after it is made.
class TestColorScheme : public QObject
{
    Q_OBJECT

    QProcess daemon;
    QString address;
    QProcess *portal = nullptr;
    int connections = 0;

    // A new name each time, because a repeated one would return the earlier connection.
    QDBusConnection bus()
    {
        return QDBusConnection::connectToBus(address, QString("test%1").arg(++connections));
    }

    void startPortal(const QString &scheme)
    {
        stopPortal();
        portal = new QProcess(this);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Sends the child to the private bus in place of the user's session bus; the rest of the
        // environment stays.
        environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
        portal->setProcessEnvironment(environment);
        portal->start(FAKE_PORTAL, {scheme});
        // The portal must have reported itself before a test goes on, or the first query could
        // come too early. A failed check leaves this helper only, not the test that called it.
        QVERIFY(portal->waitForReadyRead(5000));
        QCOMPARE(portal->readLine().trimmed(), QByteArray("ready"));
    }

    void stopPortal()
    {
        if (!portal)
            return;
        // Closes the portal's input and gives it up to 3 seconds to end; deleting a QProcess kills
        // one that still runs.
        portal->closeWriteChannel();
        portal->waitForFinished(3000);
        delete portal;
        portal = nullptr;
    }

private slots:
    void initTestCase()
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // A skip in initTestCase skips the tests of the whole class.
        QSKIP("Built against Qt 6.8 or later: the style hints answer instead of the portal");
#endif
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        QVERIFY2(daemon.waitForReadyRead(5000), "dbus-daemon did not start");
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        QVERIFY(!address.isEmpty());
    }
    void cleanupTestCase()
    {
        stopPortal();
        daemon.kill();
        daemon.waitForFinished();
    }

    void noPortal()
    {
        stopPortal();
        ColorSchemeHints hints(bus());
        QCOMPARE(hints.colorScheme(), Scheme::Unknown);
    }

    // Without a bus the desktop's scheme is unknown, but a scheme set by the program still takes
    // effect.
    void noBus()
    {
        ColorSchemeHints hints(QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "none"));
        QCOMPARE(hints.colorScheme(), Scheme::Unknown);
        hints.setColorScheme(Scheme::Dark);
        QCOMPARE(hints.colorScheme(), Scheme::Dark);
    }

    void darkAtStart()
    {
        startPortal("1");
        ColorSchemeHints hints(bus());
        QCOMPARE(hints.colorScheme(), Scheme::Dark);
        QCOMPARE(hints.desktopScheme(), Scheme::Dark);
    }

    void switchWhileRunning()
    {
        startPortal("2");
        ColorSchemeHints hints(bus());
        QCOMPARE(hints.colorScheme(), Scheme::Light);
        QSignalSpy changed(&hints, &ColorSchemeHints::colorSchemeChanged);
        portal->write("1\n");
        // Runs the event loop until the signal comes, or fails after 5 seconds.
        QVERIFY(changed.wait(5000));
        QCOMPARE(changed.first().first().value<Scheme>(), Scheme::Dark);
        QCOMPARE(hints.colorScheme(), Scheme::Dark);

        portal->write("0\n");
        QVERIFY(changed.wait(5000));
        QCOMPARE(hints.colorScheme(), Scheme::Unknown);
    }

    void requestOverridesDesktop()
    {
        startPortal("2");
        ColorSchemeHints hints(bus());
        QSignalSpy changed(&hints, &ColorSchemeHints::colorSchemeChanged);
        hints.setColorScheme(Scheme::Dark);
        QCOMPARE(hints.colorScheme(), Scheme::Dark);
        QCOMPARE(changed.size(), 1);
        // A desktop change under a request changes nothing visible.
        portal->write("1\n");
        // A fixed wait, because the test expects no signal and so has none to wait for.
        QTest::qWait(300);
        QCOMPARE(changed.size(), 1);
        // The desktop is light again before the request is dropped, so dropping it turns dark into
        // light. That is the second signal; the two desktop changes under the request gave none.
        portal->write("2\n");
        QTest::qWait(300);
        hints.setColorScheme(Scheme::Unknown);
        QCOMPARE(hints.colorScheme(), Scheme::Light);
        QCOMPARE(changed.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestColorScheme)
#include "tst_colorscheme.moc"
