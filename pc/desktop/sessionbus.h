#pragma once

// Whether the desktop has a D-Bus session bus: an address in the environment or the standard
// socket in $XDG_RUNTIME_DIR. Without one, anything that asks Qt for the session bus makes
// libdbus fork a launcher for a bus of its own, a child process at every start for nothing.
bool sessionBusAvailable();

// Whether the session bus started this process for a request of a caller (the bus daemon says
// so in DBUS_STARTER_BUS_TYPE); the variables are then removed, so that programs started from
// here do not take themselves for started by the bus.
bool takeStartedBySessionBus();
