#pragma once

// Whether the desktop has a D-Bus session bus: an address in the environment or the standard
// socket in $XDG_RUNTIME_DIR. Without one, anything that asks Qt for the session bus makes
// libdbus fork a launcher for a bus of its own, a child process at every start for nothing.
bool sessionBusAvailable();
