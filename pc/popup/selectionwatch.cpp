#include "selectionwatch.h"

#include "popupplacement.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

SelectionWatch::SelectionWatch(QObject *parent) : QObject(parent)
{
    pause.setSingleShot(true);
    pause.setInterval(pauseMs);
    connect(&pause, &QTimer::timeout, this, &SelectionWatch::rested);
}

// X11 always has a primary selection; the clipboard object is not made to ask, so that a start
// with the watch off does not make it.
bool SelectionWatch::isAvailable()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void SelectionWatch::setEnabled(bool on)
{
    enabled = on && isAvailable();
    // Connected only once the watch is first turned on, so that a program that never watches
    // pays nothing for the selection's changes.
    if (enabled && !connected) {
        connect(QGuiApplication::clipboard(), &QClipboard::selectionChanged, this,
                &SelectionWatch::changed);
        connected = true;
    }
    if (!enabled)
        pause.stop();
}

void SelectionWatch::changed()
{
    if (!enabled || QGuiApplication::clipboard()->ownsSelection())
        return;
    // Every change restarts the pause: a selection being dragged out changes many times.
    pause.start();
}

void SelectionWatch::rested()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!enabled || clipboard->ownsSelection() || QApplication::activeWindow() ||
        QApplication::activePopupWidget())
        return;
    if (ctrlRequired && !(QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier))
        return;
    const QString text = clipboard->text(QClipboard::Selection);
    if (isWatchedPhrase(text))
        emit selected(text.simplified());
}
