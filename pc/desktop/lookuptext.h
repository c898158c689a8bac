#pragma once

#include <QString>

// What a look-up from another program searches for: the text without the white space and
// punctuation around it (a word selected with its comma or quotes), at most
// maxLookupLength characters of a long selection, inner line breaks as spaces. Empty when
// nothing is left.
inline constexpr int maxLookupLength = 200;
QString lookupText(const QString &raw);

// Whether the first hit's headword is the looked-up text itself, so that its page can open
// at once: the same letters, case aside.
bool isLookupHit(const QString &headword, const QString &text);
