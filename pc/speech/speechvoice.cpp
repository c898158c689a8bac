/*
 * Picks a voice by a fixed table of dictionary ids or by counting a text's letters; an empty
 * result means there was nothing to choose by.
 */
#include "speechvoice.h"

QString voiceForDictionary(int dictionaryId)
{
    switch (dictionaryId) {
    case 1:
    case 5:
        return QLatin1String(englishVoice);
    case 2:
    case 3:
    case 4:
        return QLatin1String(bulgarianVoice);
    default:
        return QString();
    }
}

QString voiceForText(const QString &text)
{
    qsizetype cyrillic = 0;
    qsizetype other = 0;
    for (QChar c : text) {
        if (!c.isLetter())
            continue;
        if (c.script() == QChar::Script_Cyrillic)
            ++cyrillic;
        else
            ++other;
    }
    if (cyrillic == 0 && other == 0)
        return QString();
    // A tie goes to English: two Cyrillic and two other letters give "en-us".
    return QLatin1String(cyrillic > other ? bulgarianVoice : englishVoice);
}
