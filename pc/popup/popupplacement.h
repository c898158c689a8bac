#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the look-up pop-up goes, in the screen's logical pixels: below and to the right of the
// pointer by popupPointerGap, flipped to the pointer's other side where it would leave the
// screen's available area on that side, and then moved into the area; an area smaller than the
// pop-up keeps its top-left corner. An empty area gives the pointer's side unclipped.
inline constexpr int popupPointerGap = 12;
QRect popupGeometry(const QPoint &pointer, const QSize &size, const QRect &available);

// Whether a selected text is short enough for the watch to pop it up: a phrase of at most
// maxWatchedWords words and maxWatchedLength characters once trimmed, and not empty.
inline constexpr int maxWatchedWords = 5;
inline constexpr int maxWatchedLength = 80;
bool isWatchedPhrase(const QString &text);
