// lumora-lookup: looks a text up in Lumora from anywhere, for a keyboard shortcut of the
// desktop. The text is the arguments, or else the selection (primary, then clipboard). Lumora
// is reached over the session bus, which starts it when it does not run; the command returns
// once Lumora holds the request (a started Lumora takes it before it builds its window).
#include "desktop/applicationbus.h"
#include "desktop/desktopselection.h"
#include "desktop/lookuptext.h"
#include "desktop/sessionbus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <thread>

namespace {

const char usage[] =
    "Usage: lumora-lookup [--popup] [TEXT...]\n"
    "Looks TEXT up in Lumora, starting it when needed. Without TEXT, the selected text:\n"
    "the primary selection, else the clipboard (on Wayland, Lumora reads it once raised).\n"
    "  --popup  show the word in a small window beside the pointer, not in the main window\n";

// A session bus answers a new connection at once; one that takes it and says nothing would hold
// the command inside libdbus.
constexpr int connectTimeoutMs = 3000;

int fail(const QString &reason)
{
    std::fprintf(stderr, "lumora-lookup: %s\n", qPrintable(reason));
    return 1;
}

enum class Display { None, X11, Wayland };

// Where the selection lives, decided as the toolkit would choose its platform, without loading
// it: a platform named but unusable ends the command with its own message, not Qt's abort.
Display displayKind()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platform.startsWith(QLatin1String("xcb")))
        return x11 ? Display::X11 : Display::None;
    if (platform.startsWith(QLatin1String("wayland")))
        return wayland ? Display::Wayland : Display::None;
    if (wayland && (!x11 || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")))
        return Display::Wayland;
    return x11 ? Display::X11 : Display::None;
}

// Hands the text to Lumora, for its main window or its pop-up. Every call on the bus has its
// time-out; the connection has this one, kept from here, since a stuck libdbus cannot be
// interrupted: the command then ends without waiting for it.
int lookUp(const QString &text, const QVariantMap &platformData, bool popUp)
{
    auto connected = std::make_shared<std::promise<void>>();
    auto answer = std::make_shared<std::promise<QString>>();
    std::future<void> connecting = connected->get_future();
    std::future<QString> answered = answer->get_future();
    std::thread([connected, answer, text, platformData, popUp] {
        const QDBusConnection bus = QDBusConnection::sessionBus();
        connected->set_value();
        answer->set_value(popUp ? ApplicationBus::popUp(bus, text, platformData)
                                : ApplicationBus::lookUp(bus, text, platformData));
    }).detach();
    if (connecting.wait_for(std::chrono::milliseconds(connectTimeoutMs)) !=
        std::future_status::ready) {
        fail(QStringLiteral("the session bus does not answer"));
        std::fflush(stderr);
        std::_Exit(1);
    }
    const QString error = answered.get();
    return error.isEmpty() ? 0 : fail(error);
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

    QCoreApplication app(argc, argv);
    const bool popUp = argc > 1 && !std::strcmp(argv[1], "--popup");
    const int first = popUp ? 2 : 1;
    if (argc > first) {
        const QStringList words = QCoreApplication::arguments().mid(first);
        const QString text = lookupText(words.join(QLatin1Char(' ')));
        if (text.isEmpty())
            return fail(QStringLiteral("the text given has nothing to look up"));
        return lookUp(text, platformData, popUp);
    }

    QString text;
    switch (displayKind()) {
    case Display::None:
        return fail(QStringLiteral("no display to read the selection from; give the text"));
    case Display::Wayland:
        // On Wayland only a focused window may read the selection: an empty text lets Lumora
        // read it once its window has the focus.
        break;
    case Display::X11: {
        bool reached = true;
        const DesktopSelection selection = x11DesktopSelection(QByteArray(), &reached);
        if (!reached)
            return fail(QStringLiteral("cannot open the X display %1 to read the selection")
                            .arg(qEnvironmentVariable("DISPLAY")));
        text = lookupText(selection.text);
        // An owner that did not answer: Lumora tries once more, and says so if it fails too.
        break;
    }
    }
    return lookUp(text, platformData, popUp);
}
