/*
 * Answers from environment variables, plus a file check for the socket.
 */
#include "sessionbus.h"

#include <QFileInfo>
#include <QString>

bool sessionBusAvailable()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QLatin1String("/bus"));
}

bool takeStartedBySessionBus()
{
    // Read before the removal below, which happens whatever the type was; a second call therefore
    // returns false.
    const bool started = qEnvironmentVariable("DBUS_STARTER_BUS_TYPE") == QLatin1String("session");
    qunsetenv("DBUS_STARTER_BUS_TYPE");
    qunsetenv("DBUS_STARTER_ADDRESS");
    return started;
}
