#include "app/applicationrequests.h"
#include "app/eventtrace.h"
#include "app/startup.h"
#include "content/contentstore.h"
#include "content/databasepath.h"
#include "desktop/applicationbus.h"
#include "desktop/applicationservice.h"
#include "desktop/sessionbus.h"
#include "popup/popuplookup.h"
#include "ui/deferredstyle.h"
#include "ui/mainwindow.h"
#include "ui/resourceicon.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFontDatabase>
#include <QIcon>
#include <QMessageBox>
#include <QResource>

namespace {

// The bus hands a start's request over as soon as this process owns the name, within a few
// milliseconds; the window does not wait longer than this for one that never comes.
constexpr int busRequestWaitMs = 250;

// Registers a font straight from its resource bytes: the path form copies the file on
// registration and again when the font's first glyphs are drawn.
int addResourceFont(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return -1;
    const QByteArray data =
        resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                      resource.size())
            : resource.uncompressedData();
    return QFontDatabase::addApplicationFontFromData(data);
}

// Whether the desktop's own fonts hold the pages' family in the three styles they use. The
// built-in copies are then left unregistered: the toolkit draws with the desktop's files all
// the same, and reading ours would only cost start-up time and memory. A family the desktop
// lacks has no styles: asking hasFamily() first would only add a substitution by fontconfig's
// rules, which the styles' answer does not need.
bool desktopHasPageFont()
{
    const QStringList styles = QFontDatabase::styles(QStringLiteral("Noto Sans"));
    return styles.contains(QLatin1String("Regular")) && styles.contains(QLatin1String("Bold")) &&
           styles.contains(QLatin1String("Italic"));
}

} // namespace

int main(int argc, char *argv[])
{
    TracingApplication::step("main");
    // The focus permit of this start, read before Qt's platform plug-in takes it for the window.
    const QVariantMap platformData = ApplicationBus::platformDataFromEnvironment();
    // Without a session bus, Qt's accessibility bridge and menu bar still ask for one, and
    // libdbus then forks a launcher for a bus of its own at every start (about 10 ms before the
    // window shows). An address of no known transport makes those requests fail at once.
    const bool bus = sessionBusAvailable();
    const bool startedByBus = takeStartedBySessionBus();
    if (!bus)
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    auto *app = new TracingApplication(argc, argv);
    TracingApplication::step("application");
    installTranslations(app);

    // One Lumora per session: a second start raises the first one's window and ends, so that
    // one window and one writer of the settings remain.
    ApplicationService *service = nullptr;
    if (bus) {
        service = new ApplicationService(QDBusConnection::sessionBus(), app);
        const ApplicationService::Claim claim = service->claim();
        if (claim == ApplicationService::Claim::HeldByAnother) {
            const QString error =
                ApplicationBus::activate(QDBusConnection::sessionBus(), platformData);
            if (error.isEmpty()) {
                delete app;
                return 0;
            }
            qWarning("Lumora: %s; this one runs on its own", qPrintable(error));
        }
        if (claim != ApplicationService::Claim::Owned) {
            delete service;
            service = nullptr;
        }
    }

    TracingApplication::step("bus");
    if (!desktopHasPageFont()) {
        for (const char *font :
             {":/assets/fonts/NotoSans-Regular.ttf", ":/assets/fonts/NotoSans-Bold.ttf",
              ":/assets/fonts/NotoSans-Italic.ttf"}) {
            if (addResourceFont(QString::fromLatin1(font)) < 0)
                qWarning("Failed to load bundled font: %s", font);
        }
    }
    TracingApplication::step("fonts");
    QGuiApplication::setWindowIcon(resourceIcon(QStringLiteral(":/assets/icon_32x32.png")));

    const QString path = databasePath();
    QString reason;
    const bool opened = openDatabase(path, &reason);
    TracingApplication::step("database");
    if (!opened) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Lumora"), databaseFailureText(),
                        QMessageBox::Ok);
        box.setInformativeText(databaseFailureDetail(path, reason));
        box.exec();
        delete app;
        return 1;
    }

    // The style made now is the one the window would have; the proxy takes it over.
    QApplication::setStyle(new DeferredStyle(QApplication::style()));
    auto *window = new MainWindow;
    setMainWindow(window);
    TracingApplication::step("window built");
    // The bus started this process for a request, which is on its way: taken before the window
    // shows, a looked-up word is the first thing drawn instead of the home page.
    if (service && startedByBus)
        service->waitForRequest(busRequestWaitMs);
    TracingApplication::step("requests");
    if (service)
        serveApplicationRequests(service, window);
    // A start for a pop-up shows the pop-up alone.
    if (!window->popups()->isPoppedUp())
        window->show();
    TracingApplication::step("window shown");
    const int result = app->exec();

    closeDatabase();
    delete window;
    delete app;
    return result;
}
