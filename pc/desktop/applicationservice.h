#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>

// The program's side of the session bus: the standard application interface at the object
// path, and the well-known name that makes this process the one that runs. Requests from the
// desktop and from the look-up command come out as signals with the caller's focus permit.
// Only callers of the same user are served.
class ApplicationService : public QObject
{
    Q_OBJECT

public:
    enum class Claim { Owned, HeldByAnother, Failed };

    // Serves on bus once claim() has owned the name.
    explicit ApplicationService(const QDBusConnection &bus, QObject *parent = nullptr);
    // Gives the name back, so that the next start of the program takes it.
    ~ApplicationService() override;

    // Asks the bus for the name. HeldByAnother: another process of the program runs; Failed:
    // no bus or it refused, so this process runs alone as it would without a bus.
    Claim claim();

    // Requests that arrive before the window is ready (a start by the bus comes with one) are
    // held until this is called, and then come out as the signals, in their order.
    void startServing();
    // Runs the event loop until a request is held or timeoutMs have passed; whether one is held.
    // A start by the bus comes with a request on its way: taking it before the window shows lets
    // the first frame be its answer rather than the home page.
    bool waitForRequest(int timeoutMs);

signals:
    // A request arrived before serving began and waits.
    void requestHeld();
    // Activate and Open: raise the window.
    void activateRequested(const QByteArray &token);
    // The "look-up" action; an empty text asks for the desktop's selection.
    void lookUpRequested(const QString &text, const QByteArray &token);
    // The "pop-up" action: the same, in a small window beside the pointer.
    void popUpRequested(const QString &text, const QByteArray &token);

private:
    friend class ApplicationAdaptor;
    void deliver(std::function<void()> request);

    QDBusConnection bus;
    bool owned = false;
    bool serving = false;
    QList<std::function<void()>> held;
};
