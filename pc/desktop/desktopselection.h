#pragma once

#include <QString>

// The text the reader has selected in any program: the primary selection where the platform
// has one (X11; Wayland compositors with the primary-selection protocol) and it holds text,
// else the clipboard. Needs the Qt GUI application object. On Wayland the compositor hands
// either only to a program with keyboard focus, so a program without a focused window reads
// nothing there.
QString desktopSelectionText();
