#pragma once

#include <QObject>

class QDBusConnection;
class QDBusMessage;

// The desktop's light or dark preference: read it, request one for the application, and hear
// when it changes. Built against Qt 6.8 or later this forwards to QStyleHints; below that it
// asks the XDG desktop portal over the session bus and follows its SettingChanged signal.
// Without a portal or a bus the scheme is Unknown; start-up never waits long for an answer.
class ColorSchemeHints : public QObject
{
    Q_OBJECT

public:
    enum class Scheme { Unknown, Light, Dark };
    Q_ENUM(Scheme)

    // The application-wide instance on the session bus, created on first use.
    static ColorSchemeHints *instance();

    // A layer that asks the portal on the given bus; the program uses instance().
    explicit ColorSchemeHints(const QDBusConnection &bus, QObject *parent = nullptr);

    // The requested scheme when one was requested, otherwise the desktop's.
    Scheme colorScheme() const;
    // Unknown withdraws a request and follows the desktop again.
    void setColorScheme(Scheme scheme);

    // The desktop's own preference, as the portal last reported it.
    Scheme desktopScheme() const { return desktop; }

signals:
    void colorSchemeChanged(ColorSchemeHints::Scheme scheme);

private slots:
    void portalSettingChanged(const QDBusMessage &message);

private:
    void readPortal(QDBusConnection bus);
    void setDesktop(Scheme scheme);

    Scheme requested = Scheme::Unknown;
    Scheme desktop = Scheme::Unknown;
};
