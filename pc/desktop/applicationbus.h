#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QVariantMap>

class QDBusConnection;

// The running program on the session bus: its well-known name (the desktop file's id), the
// object that speaks the desktop's standard application interface, and its two actions.
namespace ApplicationBus {

inline constexpr QLatin1String serviceName("org.lumoradict.Lumora");
inline constexpr QLatin1String objectPath("/org/lumoradict/Lumora");
inline constexpr QLatin1String interfaceName("org.freedesktop.Application");
inline constexpr QLatin1String lookUpAction("look-up");
// The same text in a small window beside the pointer instead of the main window.
inline constexpr QLatin1String popUpAction("pop-up");
// The platform-data keys of the caller's focus permit: Wayland's xdg-activation token and
// X11's startup notification id.
inline constexpr QLatin1String activationTokenKey("activation-token");
inline constexpr QLatin1String startupIdKey("desktop-startup-id");

// The focus permit that the desktop handed this process (XDG_ACTIVATION_TOKEN,
// DESKTOP_STARTUP_ID), as platform data. Read it before the Qt application object is made:
// the platform plug-ins take the variables for their own first window.
QVariantMap platformDataFromEnvironment();

// The permit in platform data that a caller sent; empty when there is none or it is not a
// plain short text (it goes into window properties and protocol requests).
QByteArray activationToken(const QVariantMap &platformData);

// Asks the running program to raise its window (a program that is not running stays so), or
// to look text up (an empty text: the program takes the desktop's selection itself), starting
// it through the bus when it does not run. Returns on the program's answer, which a started
// program gives as soon as it owns its name, before its window is built. Empty on success,
// otherwise why not, in one line.
QString activate(const QDBusConnection &bus, const QVariantMap &platformData);
QString lookUp(const QDBusConnection &bus, const QString &text, const QVariantMap &platformData);
QString popUp(const QDBusConnection &bus, const QString &text, const QVariantMap &platformData);

} // namespace ApplicationBus
