#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

class QThread;

// The program's side of the session bus: the standard application interface at the object
// path, and the well-known name that makes this process the one that runs. Requests from the
// desktop and from the look-up command come out as signals with the caller's focus permit.
// Only callers of the same user are served. The calls are answered on a thread of their own as
// soon as they are queued, whatever the window is doing; the window takes them one at a time,
// and when more than maxQueued wait the oldest is dropped, with a line in the log.
class ApplicationService : public QObject
{
    Q_OBJECT

public:
    enum class Claim { Owned, HeldByAnother, Failed };
    static constexpr int maxQueued = 32;
    // A look-up uses the beginning of its text; beyond this, a waiting request keeps no more.
    static constexpr int maxQueuedText = 64 * 1024;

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
    struct Request
    {
        enum Kind { Activate, LookUp, PopUp };
        Kind kind = Activate;
        QString text;
        QByteArray token;
    };
    // From the bus thread: queues a request and has the window's thread take it.
    void queue(Request request);
    // On the window's thread: hands the oldest request out, then the next at the next turn.
    void takeQueued();
    void deliver(const Request &request);
    bool hasQueued();

    QDBusConnection bus;
    bool owned = false;
    QThread *busThread = nullptr;
    QObject *endpoint = nullptr; // lives on busThread, carries the interface

    QMutex mutex; // guards what follows, shared with the bus thread
    bool serving = false;
    bool takePosted = false;
    int dropped = 0;
    QList<Request> queued;
};
