#pragma once

#include <QByteArray>
#include <QString>

// The text the reader has selected in any program: the primary selection where the platform
// has one (X11; Wayland compositors with the primary-selection protocol) and it holds text,
// else the clipboard. On X11 each selection is read within selectionTimeoutMs: a program that
// owns one and never answers gives an empty text, with ownerSilent set. Read here without the
// toolkit, so that a command reads it with Qt Core alone; a window reads it through
// windowselection.h.
inline constexpr int selectionTimeoutMs = 300;

struct DesktopSelection
{
    QString text;
    bool ownerSilent = false;
};

// On X11 without the toolkit: the selections of the display named (empty: $DISPLAY); reached
// false when it cannot be opened.
DesktopSelection x11DesktopSelection(const QByteArray &display, bool *reached = nullptr);
