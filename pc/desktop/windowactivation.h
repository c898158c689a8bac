#pragma once

#include <QByteArray>

class QWindow;

// Brings a window to the front with the keyboard focus as the desktop allows it: the request
// carries the caller's focus permit (an xdg-activation token on Wayland, a startup
// notification id on X11), which lets the window manager give the focus to a window the user
// asked for; without one the window manager's own focus-stealing rules decide. Ends the
// launcher's busy feedback for a startup id.
void raiseWindow(QWindow *window, const QByteArray &token);
