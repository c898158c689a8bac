/*
 * Answers whether light or dark applies, by one of two paths fixed at build time. From Qt 6.8 on,
 * calls and change signals are translated to and from QStyleHints. Below that, the constructor
 * reads the portal once and subscribes to its changes, and two stored values decide: the
 * application's request and the desktop's preference, with the request winning. On that path both
 * setters compare the effective scheme before and after, so listeners hear of a change in the
 * outcome and not of each assignment.
 */
#include "colorscheme.h"

#include "desktop/sessionbus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QStyleHints>

namespace {

const char portalService[] = "org.freedesktop.portal.Desktop";
const char portalPath[] = "/org/freedesktop/portal/desktop";
const char portalInterface[] = "org.freedesktop.portal.Settings";
const char appearanceNamespace[] = "org.freedesktop.appearance";
const char colorSchemeKey[] = "color-scheme";
// Applies to each call; a second call is made only after the first was answered with
// UnknownMethod.
constexpr int portalTimeoutMs = 250;

// The portal wraps its answers in one or more variants; 1 means dark, 2 light.
ColorSchemeHints::Scheme schemeFromPortal(QVariant value)
{
    // Peels one layer per turn, so the plain value from ReadOne and the doubly wrapped one from
    // Read end as the same number.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const uint code = value.toUInt(&ok);
    // A value that does not convert to a number counts as no preference, as does any code other
    // than 1 and 2.
    if (!ok)
        return ColorSchemeHints::Scheme::Unknown;
    if (code == 1)
        return ColorSchemeHints::Scheme::Dark;
    if (code == 2)
        return ColorSchemeHints::Scheme::Light;
    return ColorSchemeHints::Scheme::Unknown;
}

// A connection made with an empty name is not connected, which readPortal() checks first; without
// a bus the portal is therefore never asked.
QDBusConnection sessionBusIfAny()
{
    return sessionBusAvailable() ? QDBusConnection::sessionBus() : QDBusConnection(QString());
}

} // namespace

ColorSchemeHints *ColorSchemeHints::instance()
{
    // The application object is the parent and deletes the instance, so the first call belongs
    // after that object is created and the pointer must not be used once it is gone.
    static ColorSchemeHints *hints =
        new ColorSchemeHints(sessionBusIfAny(), QCoreApplication::instance());
    return hints;
}

ColorSchemeHints::ColorSchemeHints(const QDBusConnection &bus, QObject *parent) : QObject(parent)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    Q_UNUSED(bus)
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
            [this](Qt::ColorScheme scheme) {
                emit colorSchemeChanged(scheme == Qt::ColorScheme::Dark    ? Scheme::Dark
                                        : scheme == Qt::ColorScheme::Light ? Scheme::Light
                                                                           : Scheme::Unknown);
            });
#else
    readPortal(bus);
#endif
}

ColorSchemeHints::Scheme ColorSchemeHints::colorScheme() const
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Dark:
        return Scheme::Dark;
    case Qt::ColorScheme::Light:
        return Scheme::Light;
    default:
        return Scheme::Unknown;
    }
#else
    // With a dark desktop and Light requested the answer is Light; once the request is withdrawn
    // it is Dark again.
    return requested != Scheme::Unknown ? requested : desktop;
#endif
}

void ColorSchemeHints::setColorScheme(Scheme scheme)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QGuiApplication::styleHints()->setColorScheme(scheme == Scheme::Dark ? Qt::ColorScheme::Dark
                                                  : scheme == Scheme::Light
                                                      ? Qt::ColorScheme::Light
                                                      : Qt::ColorScheme::Unknown);
#else
    const Scheme before = colorScheme();
    requested = scheme;
    // Requesting Dark on a desktop that is already dark changes nothing visible, so no signal is
    // sent.
    if (colorScheme() != before)
        emit colorSchemeChanged(colorScheme());
#endif
}

// While a request is in force the new preference is stored silently, and it shows when the request
// is withdrawn.
void ColorSchemeHints::setDesktop(Scheme scheme)
{
    const Scheme before = colorScheme();
    desktop = scheme;
    if (colorScheme() != before)
        emit colorSchemeChanged(colorScheme());
}

void ColorSchemeHints::readPortal(QDBusConnection bus)
{
    if (!bus.isConnected())
        return;

    // Subscribing comes before reading, so a change made between the two steps is not lost, and
    // later changes are still heard when the read below fails. The slot is matched by its text
    // signature, which must stay in step with the declaration.
    bus.connect(QLatin1String(portalService), QLatin1String(portalPath),
                QLatin1String(portalInterface), QStringLiteral("SettingChanged"), this,
                SLOT(portalSettingChanged(QDBusMessage)));

    // Older portals have no ReadOne; Read answers the same value wrapped once more.
    for (const char *method : {"ReadOne", "Read"}) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(QLatin1String(portalService), QLatin1String(portalPath),
                                           QLatin1String(portalInterface), QLatin1String(method));
        call << QLatin1String(appearanceNamespace) << QLatin1String(colorSchemeKey);
        const QDBusMessage reply = bus.call(call, QDBus::Block, portalTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            // Set directly and without a signal: this runs inside the constructor, before anyone
            // can have connected.
            desktop = schemeFromPortal(reply.arguments().constFirst());
            return;
        }
        // No portal at all, or it does not answer: do not wait a second time.
        if (reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
            return;
    }
}

void ColorSchemeHints::portalSettingChanged(const QDBusMessage &message)
{
    const QList<QVariant> arguments = message.arguments();
    // The signal carries namespace, key and value, and is sent for other settings too. The size is
    // tested first because at() must not go past the end.
    if (arguments.size() < 3 || arguments.at(0).toString() != QLatin1String(appearanceNamespace) ||
        arguments.at(1).toString() != QLatin1String(colorSchemeKey))
        return;
    setDesktop(schemeFromPortal(arguments.at(2)));
}
