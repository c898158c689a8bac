#include "applicationrequests.h"

#include "desktop/applicationservice.h"
#include "desktop/windowactivation.h"
#include "desktop/windowselection.h"
#include "popup/popuplookup.h"
#include "ui/mainwindow.h"

#include <QGuiApplication>
#include <QTimer>

namespace {

// How long a Wayland window waits for the focus that lets it read the selection.
constexpr int focusWaitMs = 2000;

// Looks the selection up, read without holding the window: a program that owns it and never
// answers leaves the window free and is said in the status bar.
void lookUpSelectionNow(MainWindow *window)
{
    readDesktopSelection(window, [window](const DesktopSelection &selection) {
        window->lookUp(selection.text, selection.ownerSilent);
    });
}

// Looks the selection up; on Wayland only once the window has the focus, because the
// compositor hands the selection to the focused program only.
void lookUpSelection(MainWindow *window)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland") || window->isActiveWindow()) {
        lookUpSelectionNow(window);
        return;
    }
    auto *waiter = new QObject(window);
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, waiter,
                     [window, waiter](Qt::ApplicationState state) {
                         if (state != Qt::ApplicationActive)
                             return;
                         delete waiter;
                         lookUpSelectionNow(window);
                     });
    QTimer::singleShot(focusWaitMs, waiter, [window, waiter] {
        delete waiter;
        lookUpSelectionNow(window);
    });
}

// A window that a pop-up start left hidden shows first.
void showAndRaise(MainWindow *window, const QByteArray &token)
{
    if (!window->isVisible())
        window->show();
    raiseWindow(window->windowHandle(), token);
}

} // namespace

void serveApplicationRequests(ApplicationService *service, MainWindow *window)
{
    QObject::connect(service, &ApplicationService::activateRequested, window,
                     [window](const QByteArray &token) { showAndRaise(window, token); });
    QObject::connect(service, &ApplicationService::lookUpRequested, window,
                     [window](const QString &text, const QByteArray &token) {
                         showAndRaise(window, token);
                         if (text.isEmpty())
                             lookUpSelection(window);
                         else
                             window->lookUp(text);
                     });
    QObject::connect(service, &ApplicationService::popUpRequested, window, &MainWindow::popUp);
    // Started for a pop-up, the program has no window to return to once it closes: it ends,
    // unless it watches the selection from the tray.
    QObject::connect(window->popups(), &PopupLookup::popupClosed, window, [window] {
        if (!window->isVisible() && !window->popups()->isPoppedUp() &&
            !window->popups()->keepsRunning())
            QCoreApplication::quit();
    });
    service->startServing();
}
