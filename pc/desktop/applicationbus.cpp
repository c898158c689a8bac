#include "applicationbus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include <algorithm>

namespace ApplicationBus {

namespace {

// A running program answers at once; one that does not within this is stuck.
constexpr int answerTimeoutMs = 3000;
// A start on a loaded machine, with a cold disk.
constexpr int startTimeoutMs = 20000;
constexpr qsizetype maxTokenLength = 512;

QDBusMessage applicationCall(const QString &method)
{
    return QDBusMessage::createMethodCall(serviceName, objectPath, interfaceName, method);
}

// The answer of a running program, or of one that the bus starts for the call; either answers
// as soon as it holds the name, before its window is built.
QString answer(const QDBusConnection &bus, const QDBusMessage &call, int timeoutMs)
{
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ErrorMessage)
        return QString();
    if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply"))
        return QStringLiteral("Lumora does not answer");
    return QStringLiteral("Lumora refused (%1: %2)").arg(reply.errorName(), reply.errorMessage());
}

// A question to the bus daemon itself, bounded like every call: a bus that takes the call and
// never answers would otherwise hold the caller for libdbus's 25 seconds.
QDBusMessage askBus(const QDBusConnection &bus, const QString &method,
                    const QVariantList &arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), method);
    call.setArguments(arguments);
    return bus.call(call, QDBus::Block, answerTimeoutMs);
}

QString busError(const QDBusMessage &reply)
{
    if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply"))
        return QStringLiteral("the session bus does not answer");
    return QStringLiteral("the session bus refused (%1: %2)")
        .arg(reply.errorName(), reply.errorMessage());
}

// Sends call to the running program; when it does not run and autoStart, has the bus start it.
// The caller stays connected until the answer: the bus drops a call whose sender has gone
// before the program it started owns the name.
QString deliver(const QDBusConnection &bus, QDBusMessage call, bool autoStart)
{
    if (!bus.isConnected())
        return QStringLiteral("no D-Bus session bus");
    const QDBusMessage running =
        askBus(bus, QStringLiteral("NameHasOwner"), {QString(serviceName)});
    if (running.type() != QDBusMessage::ReplyMessage || running.arguments().isEmpty())
        return busError(running);
    const bool isRunning = running.arguments().constFirst().toBool();
    call.setAutoStartService(!isRunning && autoStart);
    if (isRunning)
        return answer(bus, call, answerTimeoutMs);
    if (!autoStart)
        return QStringLiteral("Lumora is not running");
    const QDBusMessage activatable = askBus(bus, QStringLiteral("ListActivatableNames"), {});
    if (activatable.type() != QDBusMessage::ReplyMessage || activatable.arguments().isEmpty())
        return busError(activatable);
    if (!activatable.arguments().constFirst().toStringList().contains(serviceName))
        return QStringLiteral("Lumora is not running and the session bus cannot start it "
                              "(no D-Bus service file for %1 is installed)")
            .arg(serviceName);
    return answer(bus, call, startTimeoutMs);
}

} // namespace

QVariantMap platformDataFromEnvironment()
{
    QVariantMap data;
    const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    if (!token.isEmpty())
        data.insert(activationTokenKey, token);
    const QString startupId = qEnvironmentVariable("DESKTOP_STARTUP_ID");
    if (!startupId.isEmpty())
        data.insert(startupIdKey, startupId);
    return data;
}

QByteArray activationToken(const QVariantMap &platformData)
{
    for (const QLatin1String key : {activationTokenKey, startupIdKey}) {
        QVariant value = platformData.value(key);
        if (value.userType() == qMetaTypeId<QDBusVariant>())
            value = value.value<QDBusVariant>().variant();
        if (value.userType() != QMetaType::QString)
            continue;
        const QString text = value.toString();
        if (text.isEmpty() || text.size() > maxTokenLength)
            continue;
        const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
            return c.unicode() > 0x20 && c.unicode() < 0x7f;
        });
        if (plain)
            return text.toLatin1();
    }
    return QByteArray();
}

QString activate(const QDBusConnection &bus, const QVariantMap &platformData)
{
    QDBusMessage call = applicationCall(QStringLiteral("Activate"));
    call << platformData;
    return deliver(bus, call, false);
}

namespace {

QString runAction(const QDBusConnection &bus, QLatin1String action, const QString &text,
                  const QVariantMap &platformData)
{
    QDBusMessage call = applicationCall(QStringLiteral("ActivateAction"));
    call << QString(action) << QVariantList{QVariant::fromValue(QDBusVariant(text))}
         << platformData;
    return deliver(bus, call, true);
}

} // namespace

QString lookUp(const QDBusConnection &bus, const QString &text, const QVariantMap &platformData)
{
    return runAction(bus, lookUpAction, text, platformData);
}

QString popUp(const QDBusConnection &bus, const QString &text, const QVariantMap &platformData)
{
    return runAction(bus, popUpAction, text, platformData);
}

} // namespace ApplicationBus
