#include "wordlink.h"

QString wordLink(int wordId, int linkRowId)
{
    return QStringLiteral("vellox://word?id=%1%2")
        .arg(quint32(wordId), 0, 16)
        .arg(quint32(linkRowId), 8, 16, QLatin1Char('0'));
}

WordKey decodeWordKey(const QString &keyText)
{
    bool ok = false;
    const WordKey key = keyText.toULongLong(&ok, 16);
    return ok ? key : 0;
}
