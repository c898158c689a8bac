#include "popuplookup.h"

#include "desktop/windowactivation.h"
#include "desktop/windowselection.h"
#include "lookuppopup.h"
#include "selectionwatch.h"
#include "ui/settingsstore.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

namespace SettingsKey {
const QLatin1String watch("selection_watch");
const QLatin1String watchCtrl("selection_watch_ctrl");
} // namespace SettingsKey

// How long a Wayland pop-up waits for the focus that lets it read the selection.
constexpr int focusWaitMs = 2000;

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

PopupLookup::PopupLookup(QMenu *viewMenu, QSettings *store, SpeechControl *speechControl,
                         QObject *parent)
    : QObject(parent), settings(store), speech(speechControl)
{
    viewMenu->addSeparator();
    watchAction = viewMenu->addAction(tr("&Look Up Selected Text"));
    watchAction->setObjectName(QStringLiteral("actionWatchSelection"));
    watchAction->setCheckable(true);
    ctrlAction = viewMenu->addAction(tr("Only While &Ctrl Is Held"));
    ctrlAction->setObjectName(QStringLiteral("actionWatchCtrl"));
    ctrlAction->setCheckable(true);
    ctrlAction->setChecked(settings->value(SettingsKey::watchCtrl, false).toBool());
    if (!SelectionWatch::isAvailable()) {
        watchAction->setEnabled(false);
        watchAction->setStatusTip(
            tr("This desktop gives the selection only to the focused program; bind "
               "lumora-lookup --popup to a key instead"));
    }
    connect(watchAction, &QAction::toggled, this, &PopupLookup::setWatching);
    connect(ctrlAction, &QAction::toggled, this, [this](bool on) {
        storeSetting(settings, SettingsKey::watchCtrl, on);
        if (watch)
            watch->setCtrlRequired(on);
    });
    if (settings->value(SettingsKey::watch, false).toBool() && SelectionWatch::isAvailable())
        watchAction->setChecked(true);
    ctrlAction->setEnabled(watchAction->isChecked());
}

LookupPopup *PopupLookup::ensurePopup()
{
    if (window)
        return window;
    window = new LookupPopup(speech);
    connect(this, &QObject::destroyed, window, &QObject::deleteLater);
    connect(window, &LookupPopup::openRequested, this, &PopupLookup::openRequested);
    window->installEventFilter(this);
    return window;
}

bool PopupLookup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::Hide)
        QTimer::singleShot(0, this, &PopupLookup::popupClosed);
    return QObject::eventFilter(watched, event);
}

bool PopupLookup::isPoppedUp() const
{
    return window && window->isVisible();
}

void PopupLookup::popUp(const QString &text, const Look &look, const QByteArray &token)
{
    LookupPopup *popup = ensurePopup();
    if (!text.isEmpty()) {
        popup->popUp(text, look.dark, look.accent);
        if (!token.isEmpty())
            raiseWindow(popup->windowHandle(), token);
        return;
    }
    if (!onWayland()) {
        // Read without waiting on the selection's owner, which may never answer: the pop-up
        // shows once the text is there, or within the read's bound with nothing.
        readDesktopSelection(popup, [popup, look, token](const DesktopSelection &selection) {
            popup->popUp(selection.text, look.dark, look.accent);
            if (!token.isEmpty())
                raiseWindow(popup->windowHandle(), token);
        });
        return;
    }
    // Wayland: the compositor hands the selection only to the focused program.
    popup->popUp(QString(), look.dark, look.accent);
    raiseWindow(popup->windowHandle(), token);
    auto *waiter = new QObject(popup);
    const auto readSelection = [popup, waiter, look] {
        delete waiter;
        readDesktopSelection(popup, [popup, look](const DesktopSelection &selection) {
            if (!selection.text.isEmpty() && popup->isVisible())
                popup->popUp(selection.text, look.dark, look.accent);
        });
    };
    if (popup->isActiveWindow()) {
        readSelection();
        return;
    }
    connect(qApp, &QGuiApplication::applicationStateChanged, waiter,
            [readSelection](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    readSelection();
            });
    QTimer::singleShot(focusWaitMs, waiter, readSelection);
}

bool PopupLookup::isWatching() const
{
    return watch && watch->isEnabled();
}

void PopupLookup::setWatching(bool on)
{
    if (on && !SelectionWatch::isAvailable())
        on = false;
    storeSetting(settings, SettingsKey::watch, on);
    if (watchAction->isChecked() != on)
        watchAction->setChecked(on);
    ctrlAction->setEnabled(on);
    if (on && !watch) {
        watch = new SelectionWatch(this);
        connect(watch, &SelectionWatch::selected, this, &PopupLookup::selectionPopUpRequested);
    }
    if (watch) {
        watch->setCtrlRequired(ctrlAction->isChecked());
        watch->setEnabled(on);
    }
    updateTray();
}

bool PopupLookup::keepsRunning() const
{
    return isWatching() && tray && tray->isVisible();
}

// Once the watch has been on, the tray icon stays and shows whether it is on; a click on it turns
// the watch on or off.
void PopupLookup::updateTray()
{
    if (!tray) {
        if (!isWatching() || !QSystemTrayIcon::isSystemTrayAvailable())
            return;
        tray = new QSystemTrayIcon(this);
        trayMenu = new QMenu;
        connect(this, &QObject::destroyed, trayMenu, &QObject::deleteLater);
        trayMenu->addAction(watchAction);
        trayMenu->addAction(tr("&Show Lumora"), this, &PopupLookup::showRequested);
        trayMenu->addAction(tr("&Quit"), this, &PopupLookup::quitRequested);
        tray->setContextMenu(trayMenu);
        connect(tray, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    if (reason == QSystemTrayIcon::Trigger)
                        setWatching(!isWatching());
                });
    }
    const QIcon icon = QGuiApplication::windowIcon();
    tray->setIcon(isWatching() ? icon : QIcon(icon.pixmap(QSize(32, 32), QIcon::Disabled)));
    tray->setToolTip(isWatching() ? tr("Lumora looks up the text you select")
                                  : tr("Lumora does not watch the selection"));
    tray->show();
}
