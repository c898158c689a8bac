#pragma once

#include <QString>
#include <QStringList>

// The Bulgarian keyboard layouts of the desktop's keyboard data, each set against US QWERTY.
enum class KeyboardLayout {
    Bds,         // Bulgarian standard
    Phonetic,    // traditional phonetic
    NewPhonetic, // new phonetic
};

// The text that the same keys give with the Bulgarian layout active, for keys typed while US
// QWERTY was meant to be off. Lower-case only; characters that no key of US QWERTY gives stay.
QString latinKeysOnLayout(const QString &text, KeyboardLayout layout);

// The text that the same keys give with US QWERTY active, for keys typed on the Bulgarian layout.
// Lower-case only; characters that no key of the layout gives stay.
QString layoutKeysOnLatin(const QString &text, KeyboardLayout layout);

// Every distinct reading of the text's keys on another layout, in the order BDS, traditional
// phonetic, new phonetic: Cyrillic letters read back as US keys, Latin letters and the
// punctuation keys of the Bulgarian layouts as Bulgarian keys. The text itself is never among
// them; a text without letters has none.
QStringList keyboardLayoutReadings(const QString &text);
