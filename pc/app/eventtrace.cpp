#include "eventtrace.h"

#include <QMetaEnum>
#include <QPaintEvent>
#include <QThread>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Opened on first use: start-up steps come before the application.
std::FILE *traceFile()
{
    // Runs once: a null from an unset or empty variable, or from a failed open, stays for the rest
    // of the run.
    static std::FILE *file = [] {
        const char *path = std::getenv("LUMORA_TRACE");
        std::FILE *opened = path && *path ? std::fopen(path, "w") : nullptr;
        // Line by line: the measuring scripts end the program with a signal.
        if (opened)
            std::setvbuf(opened, nullptr, _IOLBF, 0);
        return opened;
    }();
    return file;
}

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool alwaysTraced(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::Expose:
        return true;
    default:
        return false;
    }
}

// Raised around each dispatch and lowered before printing, so an outermost event shows 0 and one
// sent from its handler 1.
int depth = 0;

// Class/objectName; a scroll area's viewport by its area's class, as the list's rows are.
QByteArray receiverName(const QObject *receiver)
{
    const QString objectName = receiver->objectName();
    if (objectName == QLatin1String("qt_scrollarea_viewport") && receiver->parent())
        return receiver->parent()->metaObject()->className() + QByteArray("/viewport");
    return receiver->metaObject()->className() + QByteArray("/") +
           (objectName.isEmpty() ? QByteArray("-") : objectName.toUtf8());
}

} // namespace

TracingApplication::TracingApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TracingApplication::notify(QObject *receiver, QEvent *event)
{
    std::FILE *file = traceFile();
    // The window's thread only: its events are what keeps the window busy, and the bus and
    // selection threads' events would interleave with them.
    if (!file || QThread::currentThread() != thread())
        return QApplication::notify(receiver, event);
    const QEvent::Type type = event->type();
    // Read before the dispatch, which may delete the receiver.
    QRect rect;
    QRect painted;
    if (receiver->isWidgetType()) {
        const auto *widget = static_cast<QWidget *>(receiver);
        const QPoint origin = widget->mapTo(widget->window(), QPoint());
        rect = widget->rect().translated(origin);
        if (type == QEvent::Paint)
            painted = static_cast<QPaintEvent *>(event)->rect().translated(origin);
    }
    const QByteArray name = receiverName(receiver);
    const qint64 start = nowNs();
    ++depth;
    const bool result = QApplication::notify(receiver, event);
    --depth;
    const qint64 took = nowNs() - start;
    if (alwaysTraced(type) || took >= 1000000) {
        const char *typeName = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
        std::fprintf(file, "E %lld %lld %d %s %s %d %d %d %d %d %d %d %d\n", start, took / 1000,
                     depth, typeName ? typeName : "Other", name.constData(), rect.x(), rect.y(),
                     rect.width(), rect.height(), painted.x(), painted.y(), painted.width(),
                     painted.height());
    }
    return result;
}

void TracingApplication::step(const char *name)
{
    if (std::FILE *file = traceFile())
        std::fprintf(file, "S %lld %s\n", nowNs(), name);
}
