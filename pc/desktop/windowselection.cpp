#include "windowselection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QThread>

#include <memory>

namespace {

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

DesktopSelection desktopSelection()
{
    if (onX11())
        return x11DesktopSelection(QByteArray());
    DesktopSelection selection;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection()) {
        selection.text = clipboard->text(QClipboard::Selection);
        if (!selection.text.trimmed().isEmpty())
            return selection;
    }
    selection.text = clipboard->text(QClipboard::Clipboard);
    return selection;
}

void readDesktopSelection(QObject *context, std::function<void(const DesktopSelection &)> done)
{
    if (!onX11()) {
        done(desktopSelection());
        return;
    }
    // A connection of its own on a thread of its own: the window goes on while the owners
    // answer. The answer comes through the thread's end, which a gone context no longer hears.
    auto selection = std::make_shared<DesktopSelection>();
    QThread *reader =
        QThread::create([selection] { *selection = x11DesktopSelection(QByteArray()); });
    QObject::connect(reader, &QThread::finished, context, [selection, done] { done(*selection); });
    QObject::connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    reader->start();
}
