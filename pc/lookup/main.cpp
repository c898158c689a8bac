// lumora-lookup: looks a text up in Lumora from anywhere, for a keyboard shortcut of the
// desktop, in the main window or (--popup) in a small window beside the pointer. The text is the
// arguments, or else the selection (primary, then clipboard). Lumora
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
    "Usage: lumora-lookup [--popup] [TEXT...]\n"
    "Looks TEXT up in Lumora, starting it when needed. Without TEXT, the selected text:\n"
    "the primary selection, else the clipboard (on Wayland, Lumora reads it once raised).\n"
    "  --popup  show the word in a small window beside the pointer, not in the main window\n";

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

    const bool popUp = argc > 1 && !std::strcmp(argv[1], "--popup");
    const int first = popUp ? 2 : 1;
    const auto send = [popUp, &platformData](const QString &text) {
        const QString error =
            popUp ? ApplicationBus::popUp(QDBusConnection::sessionBus(), text, platformData)
                  : ApplicationBus::lookUp(QDBusConnection::sessionBus(), text, platformData);
        return error.isEmpty() ? 0 : fail(error);
    };

    QString text;
    if (argc > first) {
        QCoreApplication app(argc, argv);
        QStringList words = QCoreApplication::arguments().mid(first);
        text = lookupText(words.join(QLatin1Char(' ')));
        if (text.isEmpty())
            return fail(QStringLiteral("the text given has nothing to look up"));
        return send(text);
    }

    if (!hasDisplay())
        return fail(QStringLiteral("no display to read the selection from; give the text"));
    QGuiApplication app(argc, argv);
    // On Wayland only a focused window may read the selection: an empty text lets Lumora read
    // it once its window has the focus.
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        text = lookupText(desktopSelectionText());
    return send(text);
}
