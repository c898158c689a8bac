#pragma once

#include "desktopselection.h"

#include <QObject>

#include <functional>

// The selection as a program with a window reads it: on X11 over a connection of its own, as a
// command does; elsewhere through the toolkit's clipboard, which needs the Qt GUI application
// object. On Wayland the compositor hands either selection only to a program with keyboard
// focus, so a program without a focused window reads nothing there.

// Waits for the answer (at most twice the bound on X11); for a command, not for a window.
DesktopSelection desktopSelection();
// The same without waiting: done is called on context's thread once the selection is read, and
// not at all when context is gone by then.
void readDesktopSelection(QObject *context, std::function<void(const DesktopSelection &)> done);
