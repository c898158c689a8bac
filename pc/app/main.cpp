#include "app/startup.h"
#include "content/contentstore.h"
#include "content/databasepath.h"
#include "ui/mainwindow.h"
#include "ui/sessionbus.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QMessageBox>
#include <QResource>

namespace {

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

} // namespace

int main(int argc, char *argv[])
{
    // Without a session bus, Qt's accessibility bridge and menu bar still ask for one, and
    // libdbus then forks a launcher for a bus of its own at every start (about 10 ms before the
    // window shows). An address of no known transport makes those requests fail at once.
    if (!sessionBusAvailable())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    auto *app = new QApplication(argc, argv);
    installTranslations(app);

    for (const char *font :
         {":/assets/fonts/NotoSans-Regular.ttf", ":/assets/fonts/NotoSans-Bold.ttf",
          ":/assets/fonts/NotoSans-Italic.ttf"}) {
        if (addResourceFont(QString::fromLatin1(font)) < 0)
            qWarning("Failed to load bundled font: %s", font);
    }
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon_32x32.png")));

    const QByteArray path = databasePath().toUtf8();
    if (!openDatabase(path.constData())) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Lumora"), databaseFailureText(),
                        QMessageBox::Ok);
        box.exec();
        delete app;
        return 1;
    }

    auto *window = new MainWindow;
    setMainWindow(window);
    window->show();
    const int result = app->exec();

    closeDatabase();
    delete window;
    delete app;
    return result;
}
