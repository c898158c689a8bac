#pragma once

#include <QString>
#include <QStringList>

// Bulgarian in Latin letters, both ways.

// The official transliteration of Bulgarian Cyrillic (щ sht, ж zh, ц ts, ч ch, ш sh, ю yu,
// я ya, ъ a, й and ь y). Other characters stay; lower-case only.
QString officialTransliteration(const QString &cyrillic);

// The Cyrillic spellings that a lower-case Latin text may stand for, the most likely first: the
// official transliteration and the informal spellings of chats and search boxes (4 for ч, 6 for
// ш, w for в, q for я, x and j for ж, y for ъ, ...), every ambiguous letter tried each way. A
// reading costs one for every letter read in a less likely way; readings of equal cost keep
// their order from left to right. At most limit readings; none for a text without Latin letters.
QStringList cyrillicReadings(const QString &latin, int limit);
