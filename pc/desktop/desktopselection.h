#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The text the reader has selected in any program: the primary selection where the platform
// has one (X11; Wayland compositors with the primary-selection protocol) and it holds text,
// else the clipboard. Needs the Qt GUI application object. On Wayland the compositor hands
// either only to a program with keyboard focus, so a program without a focused window reads
// nothing there. On X11 each selection is read within selectionTimeoutMs: a program that owns
// one and never answers gives an empty text, with ownerSilent set.
inline constexpr int selectionTimeoutMs = 300;

struct DesktopSelection
{
    QString text;
    bool ownerSilent = false;
};

// Waits for the answer (at most twice the bound on X11); for a command, not for a window.
DesktopSelection desktopSelection();
// The same without waiting: done is called on context's thread once the selection is read, and
// not at all when context is gone by then.
void readDesktopSelection(QObject *context, std::function<void(const DesktopSelection &)> done);

// On X11 without the toolkit: the selections of the display named (empty: $DISPLAY); reached
// false when it cannot be opened.
DesktopSelection x11DesktopSelection(const QByteArray &display, bool *reached = nullptr);
