#include "wordlink.h"

#include <QStringList>

#include <cstdio>

QString wordLink(int wordId, int linkRowId)
{
    // Built on every search hit: formatted in one pass rather than through QString::arg.
    char key[32];
    const int length =
        std::snprintf(key, sizeof key, "%x%08x", unsigned(wordId), unsigned(linkRowId));
    return wordLinkPrefix + QLatin1String(key, length);
}

QString licencePageUrl(const QString &link)
{
    if (link.startsWith(licenceLinkPrefix))
        return QStringLiteral("qrc:/assets/wordnet_lic.html");
    static const QStringList sources = {QStringLiteral("english"),
                                        QStringLiteral("english_bulgarian"),
                                        QStringLiteral("bulgarian_english"),
                                        QStringLiteral("bulgarian"), QStringLiteral("thesaurus")};
    for (const QString &name : sources) {
        if (link == QLatin1String("vellox://") + name + QLatin1String("_lic"))
            return QLatin1String("qrc:/assets/") + name + QLatin1String("_lic.html");
    }
    return QString();
}

WordKey decodeWordKey(const QString &keyText)
{
    bool ok = false;
    const WordKey key = keyText.toULongLong(&ok, 16);
    return ok ? key : 0;
}
