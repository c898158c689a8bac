#include "applicationservice.h"

#include "applicationbus.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEventLoop>
#include <QTimer>

#include <utility>

// org.freedesktop.Application, as desktops call it for a DBusActivatable program.
class ApplicationAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit ApplicationAdaptor(ApplicationService *service)
        : QDBusAbstractAdaptor(service), service(service)
    {
    }

public slots:
    void Activate(const QVariantMap &platformData) { activate(platformData); }

    // Lumora opens no documents: the window is raised.
    void Open(const QStringList &uris, const QVariantMap &platformData)
    {
        Q_UNUSED(uris)
        activate(platformData);
    }

    void ActivateAction(const QString &name, const QVariantList &parameter,
                        const QVariantMap &platformData, const QDBusMessage &message)
    {
        const bool popUp = name == ApplicationBus::popUpAction;
        if ((name != ApplicationBus::lookUpAction && !popUp) || parameter.size() > 1) {
            refuse(message, QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                   QStringLiteral("Lumora has two actions, \"look-up\" and \"pop-up\", each "
                                  "with one text or none"));
            return;
        }
        QString text;
        if (!parameter.isEmpty()) {
            QVariant value = parameter.constFirst();
            if (value.userType() == qMetaTypeId<QDBusVariant>())
                value = value.value<QDBusVariant>().variant();
            if (value.userType() != QMetaType::QString) {
                refuse(message, QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                       QStringLiteral("The \"%1\" action takes a text").arg(name));
                return;
            }
            text = value.toString();
        }
        const QByteArray token = ApplicationBus::activationToken(platformData);
        if (popUp)
            service->deliver([this, text, token] { emit service->popUpRequested(text, token); });
        else
            service->deliver([this, text, token] { emit service->lookUpRequested(text, token); });
    }

private:
    void activate(const QVariantMap &platformData)
    {
        const QByteArray token = ApplicationBus::activationToken(platformData);
        service->deliver([this, token] { emit service->activateRequested(token); });
    }

    void refuse(const QDBusMessage &message, const QString &name, const QString &text)
    {
        message.setDelayedReply(true);
        service->bus.send(message.createErrorReply(name, text));
    }

    ApplicationService *service;
};

ApplicationService::ApplicationService(const QDBusConnection &connection, QObject *parent)
    : QObject(parent), bus(connection)
{
    new ApplicationAdaptor(this);
}

ApplicationService::~ApplicationService()
{
    if (!owned)
        return;
    bus.unregisterService(ApplicationBus::serviceName);
    bus.unregisterObject(ApplicationBus::objectPath);
}

void ApplicationService::startServing()
{
    serving = true;
    const QList<std::function<void()>> requests = std::exchange(held, {});
    for (const std::function<void()> &request : requests)
        request();
}

bool ApplicationService::waitForRequest(int timeoutMs)
{
    if (held.isEmpty() && !serving && owned) {
        QEventLoop loop;
        connect(this, &ApplicationService::requestHeld, &loop, &QEventLoop::quit);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return !held.isEmpty();
}

void ApplicationService::deliver(std::function<void()> request)
{
    if (serving) {
        request();
        return;
    }
    held.append(std::move(request));
    emit requestHeld();
}

ApplicationService::Claim ApplicationService::claim()
{
    if (!bus.isConnected())
        return Claim::Failed;
    // The object first: a call that the bus held while it started this process is delivered
    // the moment the name is ours.
    if (!bus.registerObject(ApplicationBus::objectPath, this, QDBusConnection::ExportAdaptors))
        return Claim::Failed;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(ApplicationBus::serviceName,
                                         QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    owned = reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
    if (owned)
        return Claim::Owned;
    bus.unregisterObject(ApplicationBus::objectPath);
    if (reply.isValid())
        return Claim::HeldByAnother;
    return Claim::Failed;
}

#include "applicationservice.moc"
