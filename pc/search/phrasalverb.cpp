#include "phrasalverb.h"

#include <QSet>
#include <QStringList>

QString withoutObjectPronouns(const QString &text)
{
    // Only pronouns: a noun object (gave the job up) may be a phrase's own word.
    static const QSet<QString> pronouns = {
        QStringLiteral("it"),        QStringLiteral("them"),     QStringLiteral("him"),
        QStringLiteral("her"),       QStringLiteral("me"),       QStringLiteral("us"),
        QStringLiteral("you"),       QStringLiteral("this"),     QStringLiteral("that"),
        QStringLiteral("something"), QStringLiteral("somebody"), QStringLiteral("someone")};
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 3)
        return QString();
    QStringList kept{words.first()};
    for (qsizetype i = 1; i < words.size(); ++i) {
        if (!pronouns.contains(words.at(i).toLower()))
            kept.append(words.at(i));
    }
    if (kept.size() == words.size() || kept.size() < 2)
        return QString();
    return kept.join(QLatin1Char(' '));
}
