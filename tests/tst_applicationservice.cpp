// The program's side of the session bus and the callers' side, on a private bus.
#include "desktop/applicationbus.h"
#include "desktop/applicationservice.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <future>

class TestApplicationService : public QObject
{
    Q_OBJECT

    QProcess daemon;
    QString address;
    int connections = 0;

    // connectToBus hands back the existing connection when a name is used again. The counter makes
    // the names test1, test2 and so on, so that service and caller, or two rival services, are
    // separate peers on the bus.
    QDBusConnection bus()
    {
        return QDBusConnection::connectToBus(address, QString("test%1").arg(++connections));
    }

    // The callers block until the program answers, and the program answers from this thread's
    // event loop: the call runs beside it.
    template <typename Call> QString callBeside(Call call)
    {
        // The result is polled every 5 ms, with events handled in between. This returns only after
        // the call has ended, so lambdas may capture the caller's locals by reference.
        std::future<QString> result = std::async(std::launch::async, call);
        while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        return result.get();
    }

private slots:
    void initTestCase()
    {
        // --nofork keeps the daemon this process's own child, so that kill reaches it. The printed
        // address doubles as the sign that the bus is up.
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        QVERIFY2(daemon.waitForReadyRead(5000), "dbus-daemon did not start");
        // trimmed takes off the line end, which would otherwise become part of the address.
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        QVERIFY(!address.isEmpty());
    }
    void cleanupTestCase()
    {
        daemon.kill();
        daemon.waitForFinished();
    }

    // "first" must stay alive while "second" claims, or the name would be free again. "none" has
    // no open connection, and that has to be told apart from a name held by another.
    void oneOwner()
    {
        ApplicationService first(bus());
        QCOMPARE(first.claim(), ApplicationService::Claim::Owned);
        ApplicationService second(bus());
        QCOMPARE(second.claim(), ApplicationService::Claim::HeldByAnother);
        ApplicationService none(QDBusConnection::connectToBus("unix:path=/nonexistent", "none"));
        QCOMPARE(none.claim(), ApplicationService::Claim::Failed);
    }

    void requests_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariantMap>("platformData");
        QTest::addColumn<QByteArray>("token");
        QTest::newRow("text and startup id")
            << "cat" << QVariantMap{{"desktop-startup-id", "kde-lookup_TIME1234"}}
            << QByteArray("kde-lookup_TIME1234");
        QTest::newRow("Wayland token first")
            << "котка"
            << QVariantMap{{"activation-token", "wl-42"}, {"desktop-startup-id", "x_TIME1"}}
            << QByteArray("wl-42");
        QTest::newRow("no text: the selection") << "" << QVariantMap() << QByteArray();
        QTest::newRow("token with spaces is no token")
            << "dog" << QVariantMap{{"activation-token", "a b"}} << QByteArray();
        QTest::newRow("token not a text")
            << "dog" << QVariantMap{{"activation-token", 7}} << QByteArray();
        QTest::newRow("overlong token")
            << "dog" << QVariantMap{{"activation-token", QString(600, 'x')}} << QByteArray();
    }
    void requests()
    {
        QFETCH(QString, text);
        QFETCH(QVariantMap, platformData);
        QFETCH(QByteArray, token);
        ApplicationService service(bus());
        QCOMPARE(service.claim(), ApplicationService::Claim::Owned);
        service.startServing();
        QSignalSpy lookUps(&service, &ApplicationService::lookUpRequested);
        QSignalSpy activations(&service, &ApplicationService::activateRequested);
        const QDBusConnection caller = bus();
        QCOMPARE(callBeside([&] { return ApplicationBus::lookUp(caller, text, platformData); }),
                 QString());
        // Answered when queued: the window takes it at its next turn.
        QTRY_COMPARE(lookUps.size(), 1);
        QCOMPARE(lookUps.first().at(0).toString(), text);
        QCOMPARE(lookUps.first().at(1).toByteArray(), token);
        QCOMPARE(callBeside([&] { return ApplicationBus::activate(caller, platformData); }),
                 QString());
        QTRY_COMPARE(activations.size(), 1);
        QCOMPARE(activations.first().at(0).toByteArray(), token);
    }

    // The pop-up action comes out as its own request, with its text and token, held like the
    // look-up until serving begins; it is refused with a text that is not one.
    void popUpRequests()
    {
        ApplicationService service(bus());
        QCOMPARE(service.claim(), ApplicationService::Claim::Owned);
        QSignalSpy popUps(&service, &ApplicationService::popUpRequested);
        QSignalSpy lookUps(&service, &ApplicationService::lookUpRequested);
        const QDBusConnection caller = bus();
        const QVariantMap permit{{"activation-token", "wl-7"}};
        QCOMPARE(callBeside([&] { return ApplicationBus::popUp(caller, "котка", permit); }),
                 QString());
        QCOMPARE(popUps.size(), 0);
        service.startServing();
        QCOMPARE(popUps.size(), 1);
        QCOMPARE(popUps.first().at(0).toString(), QString("котка"));
        QCOMPARE(popUps.first().at(1).toByteArray(), QByteArray("wl-7"));
        QCOMPARE(callBeside([&] { return ApplicationBus::popUp(caller, QString(), {}); }),
                 QString());
        // Answered when queued: the window takes it at its next turn.
        QTRY_COMPARE(popUps.size(), 2);
        QCOMPARE(popUps.last().at(0).toString(), QString());
        QCOMPARE(lookUps.size(), 0);

        QDBusMessage call =
            QDBusMessage::createMethodCall(ApplicationBus::serviceName, ApplicationBus::objectPath,
                                           ApplicationBus::interfaceName, "ActivateAction");
        call << QString("pop-up") << QVariantList{QVariant::fromValue(QDBusVariant(5))}
             << QVariantMap();
        QDBusMessage reply;
        callBeside([&] {
            reply = caller.call(call, QDBus::Block, 3000);
            return QString();
        });
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorName(), QString("org.freedesktop.DBus.Error.InvalidArgs"));
        QCOMPARE(popUps.size(), 2);
    }

    // The desktop activates the launcher's actions over the bus by the names the desktop file
    // gives them, with no text: each must be one the program serves, asking for the selection.
    void desktopFileActionsServed()
    {
        QFile entry(qEnvironmentVariable("LUMORA_SOURCE_DIR") +
                    "/packaging/org.lumoradict.Lumora.desktop");
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList actions;
        // The desktop file's lists end each item with ";", which an INI reader takes for a
        // comment.
        for (const QString &line : QString::fromUtf8(entry.readAll()).split('\n'))
            if (line.startsWith("Actions="))
                actions = line.mid(8).split(';', Qt::SkipEmptyParts);
        QCOMPARE(actions, QStringList({"look-up", "pop-up"}));

        ApplicationService service(bus());
        QCOMPARE(service.claim(), ApplicationService::Claim::Owned);
        service.startServing();
        QSignalSpy lookUps(&service, &ApplicationService::lookUpRequested);
        QSignalSpy popUps(&service, &ApplicationService::popUpRequested);
        const QDBusConnection caller = bus();
        for (const QString &action : actions) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                ApplicationBus::serviceName, ApplicationBus::objectPath,
                ApplicationBus::interfaceName, "ActivateAction");
            call << action << QVariantList() << QVariantMap();
            QDBusMessage reply;
            callBeside([&] {
                reply = caller.call(call, QDBus::Block, 3000);
                return QString();
            });
            QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(action));
        }
        QTRY_COMPARE(lookUps.size(), 1);
        QTRY_COMPARE(popUps.size(), 1);
        QCOMPARE(lookUps.first().at(0).toString(), QString());
        QCOMPARE(popUps.first().at(0).toString(), QString());
    }

    // A request that comes with the start, before the window exists, waits for it.
    void heldUntilServing()
    {
        ApplicationService service(bus());
        QCOMPARE(service.claim(), ApplicationService::Claim::Owned);
        QSignalSpy lookUps(&service, &ApplicationService::lookUpRequested);
        QSignalSpy activations(&service, &ApplicationService::activateRequested);
        const QDBusConnection caller = bus();
        QCOMPARE(callBeside([&] { return ApplicationBus::lookUp(caller, "cat", {}); }), QString());
        QCOMPARE(callBeside([&] { return ApplicationBus::activate(caller, {}); }), QString());
        // Both callers have had their answer by now: holding a request delays the signal, not the
        // reply.
        QCOMPARE(lookUps.size() + activations.size(), 0);
        service.startServing();
        QCOMPARE(lookUps.size(), 1);
        QCOMPARE(activations.size(), 1);
    }

    // A start by the bus waits for the request that caused it, and only so long for none.
    void waitsForTheStartsRequest()
    {
        ApplicationService service(bus());
        QCOMPARE(service.claim(), ApplicationService::Claim::Owned);
        // Nobody has called yet, so the wait runs out after 50 ms and says so.
        QVERIFY(!service.waitForRequest(50));
        QSignalSpy lookUps(&service, &ApplicationService::lookUpRequested);
        const QDBusConnection caller = bus();
        // Not through callBeside, which would handle the events itself. waitForRequest has to do
        // that here, and the reply must leave during it, because call.get below blocks this thread
        // without an event loop.
        std::future<QString> call = std::async(
            std::launch::async, [&] { return ApplicationBus::lookUp(caller, "cat", {}); });
        QElapsedTimer waited;
        waited.start();
        QVERIFY(service.waitForRequest(10000));
        // Tells a return on the request from one at the end of the time limit.
        QVERIFY(waited.elapsed() < 10000);
        QCOMPARE(call.get(), QString());
        // Held, not yet served: the window comes first.
        QCOMPARE(lookUps.size(), 0);
        // A request that is already held counts at once, even with no time to wait.
        QVERIFY(service.waitForRequest(0));
        service.startServing();
        QCOMPARE(lookUps.size(), 1);
        QCOMPARE(lookUps.first().at(0).toString(), QString("cat"));
    }

    // "parameter" is the argument list of the action. The second and third rows name an action
    // that exists, so it is the argument's count or type that gets them refused.
    void refusals_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariantList>("parameter");
        QTest::newRow("unknown action") << "quit" << QVariantList();
        QTest::newRow("two texts") << "look-up"
                                   << QVariantList{QVariant::fromValue(QDBusVariant("a")),
                                                   QVariant::fromValue(QDBusVariant("b"))};
        QTest::newRow("a number") << "look-up"
                                  << QVariantList{QVariant::fromValue(QDBusVariant(5))};
    }
    void refusals()
    {
        QFETCH(QString, action);
        QFETCH(QVariantList, parameter);
        ApplicationService service(bus());
        QCOMPARE(service.claim(), ApplicationService::Claim::Owned);
        service.startServing();
        QSignalSpy lookUps(&service, &ApplicationService::lookUpRequested);
        const QDBusConnection caller = bus();
        // Built by hand, because ApplicationBus::lookUp takes exactly one text and cannot send
        // these calls.
        QDBusMessage call =
            QDBusMessage::createMethodCall(ApplicationBus::serviceName, ApplicationBus::objectPath,
                                           ApplicationBus::interfaceName, "ActivateAction");
        call << action << parameter << QVariantMap();
        QDBusMessage reply;
        // The reply leaves through the captured variable, since callBeside passes on a QString.
        // Without an answer the call ends after 3000 ms with a different error name, which the
        // check below would catch.
        callBeside([&] {
            reply = caller.call(call, QDBus::Block, 3000);
            return QString();
        });
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorName(), QString("org.freedesktop.DBus.Error.InvalidArgs"));
        QCOMPARE(lookUps.size(), 0);
    }

    // A window busy building a page handles no event: the calls are answered all the same, each
    // as it is queued, and the window takes them afterwards in their order.
    void answeredWhileTheWindowIsBusy()
    {
        ApplicationService service(bus());
        QCOMPARE(service.claim(), ApplicationService::Claim::Owned);
        service.startServing();
        QSignalSpy lookUps(&service, &ApplicationService::lookUpRequested);
        const QDBusConnection caller = bus();
        std::future<QStringList> calls = std::async(std::launch::async, [&] {
            QStringList errors;
            for (const char *word : {"cat", "dog", "owl"})
                errors << ApplicationBus::lookUp(caller, word, {});
            errors << ApplicationBus::activate(caller, {});
            return errors;
        });
        // This thread is the busy window: no event of it runs while the calls go.
        QCOMPARE(calls.wait_for(std::chrono::seconds(2)), std::future_status::ready);
        QCOMPARE(calls.get(), QStringList(4, QString()));
        QTRY_COMPARE(lookUps.size(), 3);
        QCOMPARE(lookUps.at(0).at(0).toString(), QString("cat"));
        QCOMPARE(lookUps.at(2).at(0).toString(), QString("owl"));
    }

    // A burst while the window is busy: every call is answered, the window takes no more than
    // the queue holds, the newest of them, one a turn, and the log says that some were dropped.
    void burstIsBounded()
    {
        ApplicationService service(bus());
        QCOMPARE(service.claim(), ApplicationService::Claim::Owned);
        service.startServing();
        QSignalSpy lookUps(&service, &ApplicationService::lookUpRequested);
        const QDBusConnection caller = bus();
        constexpr int sent = 60;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the oldest are dropped"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("28 requests were dropped"));
        std::future<int> calls = std::async(std::launch::async, [&] {
            QList<QDBusPendingCall> pending;
            for (int i = 0; i < sent; ++i) {
                QDBusMessage call = QDBusMessage::createMethodCall(
                    ApplicationBus::serviceName, ApplicationBus::objectPath,
                    ApplicationBus::interfaceName, "ActivateAction");
                // A megabyte each: 60 MB in all, as a flood from another program would send.
                const QString text = QString("w%1 ").arg(i) + QString(1 << 20, 'x');
                call << QString("look-up") << QVariantList{QVariant::fromValue(QDBusVariant(text))}
                     << QVariantMap();
                pending.append(caller.asyncCall(call, 20000));
            }
            int answered = 0;
            for (QDBusPendingCall &call : pending) {
                call.waitForFinished();
                answered += call.isError() ? 0 : 1;
            }
            return answered;
        });
        QCOMPARE(calls.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        QCOMPARE(calls.get(), sent);
        // One request a turn: the first turn hands out one.
        QCoreApplication::processEvents();
        QCOMPARE(lookUps.size(), 1);
        QTRY_COMPARE(lookUps.size(), int(ApplicationService::maxQueued));
        QVERIFY(lookUps.first().at(0).toString().startsWith(
            QString("w%1 ").arg(sent - ApplicationService::maxQueued)));
        QVERIFY(lookUps.last().at(0).toString().startsWith(QString("w%1 ").arg(sent - 1)));
        QCOMPARE(lookUps.last().at(0).toString().size(), ApplicationService::maxQueuedText);
        // And the service answers on.
        QCOMPARE(callBeside([&] { return ApplicationBus::lookUp(caller, "cat", {}); }), QString());
        QTRY_COMPARE(lookUps.size(), int(ApplicationService::maxQueued) + 1);
    }

    // The calls run directly on this thread, as no service of this process has to answer them. The
    // messages differ by cause: lookUp reports that nothing can start the program, activate that
    // it is not running, and a closed connection that there is no bus.
    void nobodyToReach()
    {
        // Not running, and this bus has no service file to start it with.
        const QString lookUp = ApplicationBus::lookUp(bus(), "cat", {});
        QVERIFY2(lookUp.contains("no D-Bus service file"), qPrintable(lookUp));
        QCOMPARE(ApplicationBus::activate(bus(), {}), QString("Lumora is not running"));
        const QDBusConnection none = QDBusConnection::connectToBus("unix:path=/nonexistent", "n2");
        QCOMPARE(ApplicationBus::lookUp(none, "cat", {}), QString("no D-Bus session bus"));
    }
};

QTEST_MAIN(TestApplicationService)
#include "tst_applicationservice.moc"
