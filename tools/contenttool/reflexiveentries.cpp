#include "reflexiveentries.h"

#include "contentmodel.h"

#include <QRegularExpression>

QString entryFromReflexive(const QString &reflexive, const QString &meaning)
{
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)\\.\\s+(.*)$"));
    QStringList lines;
    for (const QString &line : meaning.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch sense = numbered.match(line);
        if (sense.hasMatch())
            lines.append(sense.captured(1) + QStringLiteral(". (") + reflexive +
                         QStringLiteral(") ") + sense.captured(2));
    }
    return lines.isEmpty() ? QString()
                           : QString::fromUtf8("I. гл.\n") + lines.join(QLatin1Char('\n'));
}

int addReflexiveEntries(ContentModel &model)
{
    static const QRegularExpression verbSection(
        QString::fromUtf8("(^|\\n)([IVX]+\\. )?гл\\.(\\n|$)"));
    int written = 0;
    for (const QString &headword : model.headwords()) {
        const QString verb = headword.section(QLatin1Char(' '), 0, 0);
        const QString particle = headword.section(QLatin1Char(' '), 1);
        if ((particle != QString::fromUtf8("се") && particle != QString::fromUtf8("си")) ||
            model.hasEntry(verb, DictionaryId::BulgarianEnglish) ||
            !verbSection.match(model.entry(verb, DictionaryId::BulgarianDictionary)).hasMatch())
            continue;
        const QString meaning =
            entryFromReflexive(headword, model.entry(headword, DictionaryId::BulgarianEnglish));
        if (meaning.isEmpty())
            continue;
        model.setEntry(verb, DictionaryId::BulgarianEnglish, meaning);
        ++written;
    }
    return written;
}
