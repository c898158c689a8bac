#include "wordlink.h"

#include <QStringList>
#include <QUrl>

#include <cstdio>

QString wordLink(int wordId, int linkRowId)
{
    // Built on every search hit: formatted in one pass rather than through QString::arg.
    char key[32];
    // The padding gives the row id a fixed width, so the digits read back as one number with the
    // word id above the low 32 bits: word 1 and row 2 give "100000002".
    const int length =
        std::snprintf(key, sizeof key, "%x%08x", unsigned(wordId), unsigned(linkRowId));
    return wordLinkPrefix + QLatin1String(key, length);
}

namespace {

const QLatin1String findField("&find=");

} // namespace

QString wordLinkFinding(int wordId, int linkRowId, const QString &text)
{
    return wordLink(wordId, linkRowId) + findField +
           QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString findTextOf(const QString &keyText)
{
    // The first match is the field itself: the key before it is hexadecimal, and an "&" in the
    // text is encoded as "%26".
    const qsizetype at = keyText.indexOf(findField);
    return at < 0 ? QString()
                  : QUrl::fromPercentEncoding(keyText.mid(at + findField.size()).toUtf8());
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
        // Compared whole, unlike the prefix test above, so text after "_lic" makes the link
        // unknown here.
        if (link == QLatin1String("vellox://") + name + QLatin1String("_lic"))
            return QLatin1String("qrc:/assets/") + name + QLatin1String("_lic.html");
    }
    return QString();
}

WordKey decodeWordKey(const QString &keyText)
{
    bool ok = false;
    const qsizetype fields = keyText.indexOf(findField);
    // The find field must be cut off first, because toULongLong fails on trailing text. It also
    // fails on an empty key or one beyond 64 bits, and the result is then 0.
    const WordKey key =
        QStringView(keyText).left(fields < 0 ? keyText.size() : fields).toULongLong(&ok, 16);
    return ok ? key : 0;
}

QString sayLink(const QString &text, int dictionaryId)
{
    // The id is filled in before the encoded text is appended, so arg() never sees the text's
    // percent signs.
    return sayLinkPrefix + QStringLiteral("dict=%1&text=").arg(dictionaryId) +
           QString::fromLatin1(QUrl::toPercentEncoding(text));
}

namespace {

// A link of a dictionary and a text after its prefix. The text is the last field, so everything
// after its name is the text, "&" included; a link that the page view hands back may have had
// its percent-encoding partly undone.
DictionaryText decodeDictionaryText(QLatin1String prefix, const QString &link)
{
    static const QLatin1String dictField("dict=");
    static const QLatin1String textField("&text=");
    if (!link.startsWith(prefix))
        return {};
    const qsizetype fields = prefix.size();
    const qsizetype textAt = link.indexOf(textField, fields);
    if (textAt < 0 || link.mid(fields, dictField.size()) != dictField)
        return {};
    bool ok = false;
    const int dictionaryId =
        link.mid(fields + dictField.size(), textAt - fields - dictField.size()).toInt(&ok);
    if (!ok)
        return {};
    return {QUrl::fromPercentEncoding(link.mid(textAt + textField.size()).toUtf8()), dictionaryId};
}

} // namespace

DictionaryText decodeSayLink(const QString &link)
{
    return decodeDictionaryText(sayLinkPrefix, link);
}

QString entryLink(const QString &text, int dictionaryId)
{
    return entryLinkPrefix + QStringLiteral("dict=%1&text=").arg(dictionaryId) +
           QString::fromLatin1(QUrl::toPercentEncoding(text));
}

DictionaryText decodeEntryLink(const QString &link)
{
    return decodeDictionaryText(entryLinkPrefix, link);
}

namespace {

QString textLink(QLatin1String prefix, const QString &text)
{
    return prefix + QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString decodeTextLink(QLatin1String prefix, const QString &link)
{
    if (!link.startsWith(prefix))
        return QString();
    return QUrl::fromPercentEncoding(link.mid(prefix.size()).toUtf8());
}

} // namespace

QString searchAllLink(const QString &text)
{
    return textLink(searchAllLinkPrefix, text);
}

QString decodeSearchAllLink(const QString &link)
{
    return decodeTextLink(searchAllLinkPrefix, link);
}

QString searchDefinitionsLink(const QString &text)
{
    return textLink(searchDefinitionsLinkPrefix, text);
}

QString decodeSearchDefinitionsLink(const QString &link)
{
    return decodeTextLink(searchDefinitionsLinkPrefix, link);
}
