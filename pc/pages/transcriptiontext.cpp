#include "transcriptiontext.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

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
