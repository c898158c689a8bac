#include "applicationservice.h"

#include "applicationbus.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

// org.freedesktop.Application, as desktops call it for a DBusActivatable program.
class ApplicationAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    ApplicationAdaptor(QObject *endpoint, ApplicationService *service)
        : QDBusAbstractAdaptor(endpoint), service(service)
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
        // A look-up reads the beginning of its text: the rest waits for nothing.
        text.truncate(ApplicationService::maxQueuedText);
        service->queue(
            {popUp ? ApplicationService::Request::PopUp : ApplicationService::Request::LookUp, text,
             ApplicationBus::activationToken(platformData)});
    }

private:
    void activate(const QVariantMap &platformData)
    {
        service->queue({ApplicationService::Request::Activate, QString(),
                        ApplicationBus::activationToken(platformData)});
    }

    void refuse(const QDBusMessage &message, const QString &name, const QString &text)
    {
        // Marking the reply as delayed keeps Qt from sending its own empty reply when the slot
        // returns, so the caller gets just the error.
        message.setDelayedReply(true);
        service->bus.send(message.createErrorReply(name, text));
    }

    ApplicationService *service;
};

ApplicationService::ApplicationService(const QDBusConnection &connection, QObject *parent)
    : QObject(parent), bus(connection)
{
    // The calls are answered on this thread, so that a window busy building a page neither
    // keeps the callers waiting nor lets their messages pile up in the bus library, which stops
    // reading a connection whose unanswered messages pass 63 MB and may then never read again.
    busThread = new QThread(this);
    busThread->setObjectName(QStringLiteral("bus"));
    endpoint = new QObject;
    new ApplicationAdaptor(endpoint, this);
    endpoint->moveToThread(busThread);
    // Deleted on its own thread as that ends: the interface relays the endpoint's signals, which
    // it may emit only there.
    connect(busThread, &QThread::finished, endpoint, &QObject::deleteLater);
    busThread->start();
}

ApplicationService::~ApplicationService()
{
    if (owned) {
        bus.unregisterService(ApplicationBus::serviceName);
        bus.unregisterObject(ApplicationBus::objectPath);
    }
    busThread->quit();
    busThread->wait();
}

void ApplicationService::startServing()
{
    QList<Request> requests;
    {
        QMutexLocker lock(&mutex);
        serving = true;
        requests = std::exchange(queued, {});
    }
    for (const Request &request : std::as_const(requests))
        deliver(request);
}

bool ApplicationService::hasQueued()
{
    QMutexLocker lock(&mutex);
    return !queued.isEmpty();
}

bool ApplicationService::waitForRequest(int timeoutMs)
{
    if (!hasQueued() && owned) {
        QEventLoop loop;
        connect(this, &ApplicationService::requestHeld, &loop, &QEventLoop::quit);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return hasQueued();
}

void ApplicationService::queue(Request request)
{
    QMutexLocker lock(&mutex);
    if (queued.size() >= maxQueued) {
        queued.removeFirst();
        if (dropped++ == 0)
            qWarning("Lumora: more than %d requests wait for the window; the oldest are dropped",
                     maxQueued);
    }
    queued.append(std::move(request));
    if (!takePosted) {
        takePosted = true;
        QMetaObject::invokeMethod(this, &ApplicationService::takeQueued, Qt::QueuedConnection);
    }
}

void ApplicationService::takeQueued()
{
    Request request;
    bool burstOver = false;
    {
        QMutexLocker lock(&mutex);
        takePosted = false;
        if (!serving) {
            // Held for the window, which is not built yet.
            const bool any = !queued.isEmpty();
            lock.unlock();
            if (any)
                emit requestHeld();
            return;
        }
        if (queued.isEmpty())
            return;
        request = queued.takeFirst();
        if (!queued.isEmpty()) {
            // One request a turn: the window draws and takes input between them.
            takePosted = true;
            QMetaObject::invokeMethod(this, &ApplicationService::takeQueued, Qt::QueuedConnection);
        } else if (dropped > 0) {
            qWarning("Lumora: %d requests were dropped while the window was busy", dropped);
            dropped = 0;
            burstOver = true;
        }
    }
#ifdef __GLIBC__
    // The megabytes a flood passed through are free again, but the C library keeps freed
    // memory of other threads for their next use: it goes back to the system now.
    if (burstOver)
        malloc_trim(0);
#endif
    deliver(request);
}

void ApplicationService::deliver(const Request &request)
{
    switch (request.kind) {
    case Request::Activate:
        emit activateRequested(request.token);
        break;
    case Request::LookUp:
        emit lookUpRequested(request.text, request.token);
        break;
    case Request::PopUp:
        emit popUpRequested(request.text, request.token);
        break;
    }
}

ApplicationService::Claim ApplicationService::claim()
{
    if (!bus.isConnected())
        return Claim::Failed;
    // The object first: a call that the bus held while it started this process is delivered
    // the moment the name is ours.
    if (!bus.registerObject(ApplicationBus::objectPath, endpoint, QDBusConnection::ExportAdaptors))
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
