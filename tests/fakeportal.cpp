// A stand-in for the XDG desktop portal's Settings interface as Debian 12 ships it (Read only,
// no ReadOne). It answers org.freedesktop.appearance color-scheme with the value given on the
// command line; a number on standard input changes it and emits SettingChanged.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit FakePortal(uint scheme) : value(scheme) {}

    void change(uint scheme)
    {
        value = scheme;
        QDBusMessage signal = QDBusMessage::createSignal(
            "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings", "SettingChanged");
        signal << QString("org.freedesktop.appearance") << QString("color-scheme")
               << QVariant::fromValue(QDBusVariant(value));
        QDBusConnection::sessionBus().send(signal);
    }

public slots:
    QDBusVariant Read(const QString &ns, const QString &key)
    {
        if (ns != "org.freedesktop.appearance" || key != "color-scheme")
            return QDBusVariant(QVariant());
        // The old portal wraps the value in a second variant.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(value)));
    }

private:
    uint value;
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    FakePortal portal(argc > 1 ? QString(argv[1]).toUInt() : 0);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject("/org/freedesktop/portal/desktop", &portal,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService("org.freedesktop.portal.Desktop"))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[32] = {};
        const ssize_t n = read(STDIN_FILENO, line, sizeof line - 1);
        if (n <= 0) {
            app.quit();
            return;
        }
        portal.change(QString::fromLatin1(line, int(n)).trimmed().toUInt());
    });
    return app.exec();
}

#include "fakeportal.moc"
