#include "meaningtext.h"

#include <QRegularExpression>

namespace {

bool isCombiningMark(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x0300 && u <= 0x036F) || u == 0x0483 || u == 0x0484 || u == 0x0485 ||
           u == 0x0486 || u == 0x0487;
}

} // namespace

bool hasStressMark(const QString &word)
{
    // Composing first keeps letters that own a mark: и with a breve becomes the single letter й
    // and does not count. Cyrillic а with an acute has no single form, so its accent stays visible
    // as stress.
    const QString composed = word.normalized(QString::NormalizationForm_C);
    for (QChar c : composed) {
        if (isCombiningMark(c))
            return true;
    }
    return false;
}

QString plainWord(const QString &word)
{
    QString plain = word.normalized(QString::NormalizationForm_C);
    plain.removeIf(isCombiningMark);
    return oneLine(plain);
}

QString typographicQuotes(const QString &text)
{
    if (!text.contains(QLatin1Char('`')))
        return text;
    static const QRegularExpression doubled(QStringLiteral("``([^`']*)''"));
    static const QRegularExpression single(QStringLiteral("`([^`']*)'"));
    QString out = text;
    out.replace(doubled, QStringLiteral("\u201C\\1\u201D"));
    // Double quotes are replaced before this, or the single pattern would take the inner half of
    // ``so'' and leave stray marks around it.
    out.replace(single, QStringLiteral("\u2018\\1\u2019"));
    return out.replace(QLatin1Char('`'), QChar(0x2018));
}
