#include "wordlink.h"

#include <cstdio>

QString wordLink(int wordId, int linkRowId)
{
    // Built on every search hit: formatted in one pass rather than through QString::arg.
    char key[32];
    const int length =
        std::snprintf(key, sizeof key, "%x%08x", unsigned(wordId), unsigned(linkRowId));
    return wordLinkPrefix + QLatin1String(key, length);
}

WordKey decodeWordKey(const QString &keyText)
{
    bool ok = false;
    const WordKey key = keyText.toULongLong(&ok, 16);
    return ok ? key : 0;
}
