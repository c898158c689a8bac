// lumora-lookup: looks a text up in Lumora from anywhere, for a keyboard shortcut of the
// desktop. The text is the arguments, or else the selection (primary, then clipboard). Lumora
// is reached over the session bus, which starts it when it does not run; the command returns
// once Lumora holds the request (a started Lumora takes it before it builds its window).
#include "desktop/applicationbus.h"
#include "desktop/desktopselection.h"
#include "desktop/lookuptext.h"
#include "desktop/sessionbus.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <cstring>

namespace {

const char usage[] =
    "Usage: lumora-lookup [TEXT...]\n"
    "Looks TEXT up in Lumora, starting it when needed. Without TEXT, the selected text:\n"
    "the primary selection, else the clipboard (on Wayland, Lumora reads it once raised).\n";

int fail(const QString &reason)
{
    std::fprintf(stderr, "lumora-lookup: %s\n", qPrintable(reason));
    return 1;
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && (!std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "--help"))) {
        std::fputs(usage, stdout);
        return 0;
    }
    // Taken before Qt's platform plug-in could claim them for a window of this process.
    const QVariantMap platformData = ApplicationBus::platformDataFromEnvironment();
    // Without a bus, asking libdbus for one would fork a launcher of a private bus that no
    // Lumora listens on.
    if (!sessionBusAvailable())
        return fail(QStringLiteral("no D-Bus session bus, so Lumora cannot be reached"));

    QString text;
    if (argc > 1) {
        QCoreApplication app(argc, argv);
        QStringList words = QCoreApplication::arguments();
        words.removeFirst();
        text = lookupText(words.join(QLatin1Char(' ')));
        if (text.isEmpty())
            return fail(QStringLiteral("the text given has nothing to look up"));
        const QString error =
            ApplicationBus::lookUp(QDBusConnection::sessionBus(), text, platformData);
        return error.isEmpty() ? 0 : fail(error);
    }

    if (!hasDisplay())
        return fail(QStringLiteral("no display to read the selection from; give the text"));
    QGuiApplication app(argc, argv);
    // On Wayland only a focused window may read the selection: an empty text lets Lumora read
    // it once its window has the focus.
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        text = lookupText(desktopSelectionText());
    const QString error = ApplicationBus::lookUp(QDBusConnection::sessionBus(), text, platformData);
    return error.isEmpty() ? 0 : fail(error);
}
