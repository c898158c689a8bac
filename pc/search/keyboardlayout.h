#pragma once

#include <QString>
#include <QStringList>

// The Bulgarian keyboard layouts of the desktop's keyboard data, each set against US QWERTY.
enum class KeyboardLayout {
    Bds,         // Bulgarian standard
    Phonetic,    // traditional phonetic
    NewPhonetic, // new phonetic
};

// What the same keys give on the Bulgarian layout, for a text typed with US QWERTY active while
// the Bulgarian layout was meant. Lower-case only; characters no key of US QWERTY gives stay.
QString latinKeysOnLayout(const QString &text, KeyboardLayout layout);

// What the same keys give on US QWERTY, for a text typed with the Bulgarian layout active while
// US QWERTY was meant. Lower-case only; characters that no key of the layout gives stay.
QString layoutKeysOnLatin(const QString &text, KeyboardLayout layout);

// Every distinct reading of the text's keys on another layout, in the order BDS, traditional
// phonetic, new phonetic: Cyrillic letters read back as US keys, Latin letters and the
// punctuation keys of the Bulgarian layouts as Bulgarian keys. The text itself is never among
// them; a text without letters has none.
QStringList keyboardLayoutReadings(const QString &text);
