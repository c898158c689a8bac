#include "transcriptiontext.h"

#include <QCoreApplication>
#include <QRegularExpression>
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

QString transcriptionHtml(const QString &stored)
{
    const bool approximate = isApproximateTranscription(stored);
    const QString text = approximate ? stored.mid(1) : stored;
    static const QRegularExpression labelled(
        QStringLiteral("^((?:n|v|adj|adv)\\.(?:, (?:n|v|adj|adv)\\.)*) (.+)$"));
    QStringList shown;
    for (const QString &part : text.split(QLatin1String("; "))) {
        const QRegularExpressionMatch match = labelled.match(part);
        if (match.hasMatch())
            shown.append(
                QStringLiteral("<i>%1</i> /%2/")
                    .arg(match.captured(1).toHtmlEscaped(), match.captured(2).toHtmlEscaped()));
        else
            shown.append(QLatin1Char('/') + part.toHtmlEscaped() + QLatin1Char('/'));
    }
    QString html = shown.join(QLatin1String(" &nbsp; "));
    if (approximate)
        html +=
            QLatin1String(" <small>") +
            QCoreApplication::translate("WordPage", "(approximate, made by rule)").toHtmlEscaped() +
            QLatin1String("</small>");
    return html;
}
