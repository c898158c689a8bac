// Floods the running Lumora with look-ups over the session bus, as a hostile or broken program
// could: count calls of the "look-up" action with texts of the given size, all sent before any
// answer is awaited. Prints how many were answered; exits 0 when every one was.
//
//   lookupflood COUNT CHARACTERS [NAME]
#include "desktop/applicationbus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: lookupflood COUNT CHARACTERS [NAME]\n");
        return 2;
    }
    const int count = QByteArray(argv[1]).toInt();
    const int size = QByteArray(argv[2]).toInt();
    const QString name = argc > 3 ? QString::fromUtf8(argv[3]) : QStringLiteral("flood");
    const QDBusConnection bus = QDBusConnection::sessionBus();
    QElapsedTimer timer;
    timer.start();
    QList<QDBusPendingCall> pending;
    for (int i = 0; i < count; ++i) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            ApplicationBus::serviceName, ApplicationBus::objectPath, ApplicationBus::interfaceName,
            QStringLiteral("ActivateAction"));
        QString text = QStringLiteral("%1 %2 ").arg(name).arg(i);
        if (text.size() < size)
            text += QString(size - text.size(), QLatin1Char('x'));
        call << QString(ApplicationBus::lookUpAction)
             << QVariantList{QVariant::fromValue(QDBusVariant(text))} << QVariantMap();
        pending.append(bus.asyncCall(call, 25000));
    }
    int answered = 0;
    QString firstError;
    for (QDBusPendingCall &call : pending) {
        call.waitForFinished();
        if (!call.isError())
            ++answered;
        else if (firstError.isEmpty())
            firstError = call.error().message();
    }
    std::printf("%s: %d of %d answered in %lld ms%s%s\n", qPrintable(name), answered, count,
                timer.elapsed(),
                firstError.isEmpty() ? "" : "; first error: ", qPrintable(firstError));
    return answered == count ? 0 : 1;
}
