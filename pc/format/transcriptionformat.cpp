#include "transcriptionformat.h"

#include <QStringList>

namespace {

const QChar approximateMark(0x2248);

} // namespace

QString approximateTranscription(const QString &ipa)
{
    if (ipa.isEmpty() || isApproximateTranscription(ipa))
        return ipa;
    return approximateMark + ipa;
}

bool isApproximateTranscription(const QString &stored)
{
    return stored.startsWith(approximateMark);
}

QString transcriptionByPartOfSpeech(const QList<QPair<QString, QString>> &parts)
{
    if (parts.size() == 1)
        return parts.first().second;
    QStringList out;
    for (const auto &[marks, ipa] : parts)
        out.append(marks + QLatin1Char(' ') + ipa);
    return out.join(QLatin1String("; "));
}
