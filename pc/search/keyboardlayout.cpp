/*
 * Rewrites a text as the same key presses would give it on another layout. Each layout is a string
 * with one symbol per key, and the same position means the same key in all of them, so a mapping
 * just pairs two strings. keyboardLayoutReadings picks the directions from the letters in the
 * text.
 */
#include "keyboardlayout.h"

#include <QHash>

namespace {

// The unshifted symbol of 47 keys, in the order: the key left of 1, the digit row, the three
// letter rows (the backslash key between the middle and the bottom row).
const char16_t usKeys[] = u"`1234567890-=qwertyuiop[]asdfghjkl;'\\zxcvbnm,./";
const char16_t bdsKeys[] = u"(1234567890-.,уеишщксдзц;ьяаожгтнвмч„юйъэфхпрлб";
const char16_t phoneticKeys[] = u"ч1234567890-=явертъуиопшщасдфгхйкл;'юзьцжбнм,./";
const char16_t newPhoneticKeys[] = u"ю1234567890-=чшертъуиопящасдфгхйкл;'ьзжцвбнм,./";
constexpr int keyCount = 47;
// The one more is the terminating zero. A symbol too few or too many would shift the pairing of
// all keys after it.
static_assert(sizeof(usKeys) / sizeof(char16_t) == keyCount + 1);
static_assert(sizeof(bdsKeys) / sizeof(char16_t) == keyCount + 1);
static_assert(sizeof(phoneticKeys) / sizeof(char16_t) == keyCount + 1);
static_assert(sizeof(newPhoneticKeys) / sizeof(char16_t) == keyCount + 1);

const char16_t *keysOf(KeyboardLayout layout)
{
    switch (layout) {
    case KeyboardLayout::Phonetic:
        return phoneticKeys;
    case KeyboardLayout::NewPhonetic:
        return newPhoneticKeys;
    case KeyboardLayout::Bds:
        break;
    }
    return bdsKeys;
}

QString mapKeys(const QString &text, const char16_t *from, const char16_t *to)
{
    // "w" is at position 14 of usKeys, so on the Bds layout it becomes "у". A character not in
    // from maps to itself.
    QHash<char16_t, char16_t> map;
    for (int i = 0; i < keyCount; ++i)
        map.insert(from[i], to[i]);
    QString out = text;
    for (QChar &c : out)
        c = QChar(map.value(c.unicode(), c.unicode()));
    return out;
}

bool isCyrillicLetter(QChar c)
{
    return c.isLetter() && c.script() == QChar::Script_Cyrillic;
}

bool isLatinLetter(QChar c)
{
    return c.isLetter() && c.script() == QChar::Script_Latin;
}

} // namespace

QString latinKeysOnLayout(const QString &text, KeyboardLayout layout)
{
    return mapKeys(text, usKeys, keysOf(layout));
}

QString layoutKeysOnLatin(const QString &text, KeyboardLayout layout)
{
    return mapKeys(text, keysOf(layout), usKeys);
}

QStringList keyboardLayoutReadings(const QString &text)
{
    bool cyrillic = false;
    bool latin = false;
    for (const QChar c : text) {
        cyrillic = cyrillic || isCyrillicLetter(c);
        latin = latin || isLatinLetter(c);
    }
    QStringList readings;
    auto add = [&](const QString &reading) {
        // Layouts can agree: "asd" is "асд" on both phonetic ones and is listed once.
        if (reading != text && !readings.contains(reading))
            readings.append(reading);
    };
    // The two tests are independent, so a text with letters of both scripts is read in both
    // directions on each layout.
    for (KeyboardLayout layout :
         {KeyboardLayout::Bds, KeyboardLayout::Phonetic, KeyboardLayout::NewPhonetic}) {
        if (cyrillic)
            add(layoutKeysOnLatin(text, layout));
        if (latin)
            add(latinKeysOnLayout(text, layout));
    }
    return readings;
}
