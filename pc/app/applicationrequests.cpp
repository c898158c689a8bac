#include "applicationrequests.h"

#include "desktop/applicationservice.h"
#include "desktop/desktopselection.h"
#include "desktop/windowactivation.h"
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

} // namespace

void serveApplicationRequests(ApplicationService *service, MainWindow *window)
{
    QObject::connect(
        service, &ApplicationService::activateRequested, window,
        [window](const QByteArray &token) { raiseWindow(window->windowHandle(), token); });
    QObject::connect(service, &ApplicationService::lookUpRequested, window,
                     [window](const QString &text, const QByteArray &token) {
                         raiseWindow(window->windowHandle(), token);
                         if (text.isEmpty())
                             lookUpSelection(window);
                         else
                             window->lookUp(text);
                     });
    service->startServing();
}
