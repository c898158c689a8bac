#include "englishentryparts.h"

#include "languagedata.h"

#include <QRegularExpression>

FreeDictSource::FormLine formLineOf(const QString &englishEntry)
{
    static const QRegularExpression opening(QStringLiteral("^I\\. (\\S+)\\n1\\. ((?:") +
                                            languageAlternation(QStringLiteral("formlines.txt")) +
                                            QStringLiteral(") of \\{\\{[^{}\\n]+\\}\\})(?:\\n|$)"));
    const QRegularExpressionMatch match = opening.match(englishEntry);
    return match.hasMatch() ? FreeDictSource::FormLine{match.captured(1), match.captured(2)}
                            : FreeDictSource::FormLine{};
}

QString firstSenseOf(const QString &englishEntry, const QString &mark)
{
    static const QRegularExpression heading(QStringLiteral("^[IVX]+\\. (\\S+)$"));
    static const QRegularExpression sense(QStringLiteral("^\\d+\\. (.*)$"));
    bool inside = false;
    for (const QString &line : englishEntry.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch head = heading.match(line);
        if (head.hasMatch()) {
            if (inside)
                break;
            inside = head.captured(1) == mark;
            continue;
        }
        const QRegularExpressionMatch text = sense.match(line);
        if (inside && text.hasMatch() && !text.captured(1).contains(QLatin1String("{{"))) {
            // The gloss, then the synonyms' bracket ("[= proverb, adage]"), not the relations.
            const QString gloss = text.captured(1).section(QLatin1String(" ["), 0, 0);
            static const QRegularExpression synonyms(QStringLiteral("\\[= ([^\\]]*)\\]"));
            return gloss + QLatin1Char(' ') + synonyms.match(text.captured(1)).captured(1);
        }
    }
    return QString();
}
