#include "letterentries.h"

#include "contentmodel.h"
#include "meaningtext.h"

int addLetterEntries(ContentModel &model)
{
    int added = 0;
    const auto add = [&](const QString &alphabet, DictionaryId id, const QString &mark,
                         const QString &name) {
        for (QChar letter : alphabet) {
            // A letter that is a word in either case has its entry (a, I; и, с).
            if (model.hasEntry(QString(letter), id) ||
                model.hasEntry(QString(letter.toUpper()), id))
                continue;
            model.setEntry(
                QString(letter), id,
                composeMeaning({{mark, {{QString(), name + QLatin1Char(' ') + letter}}}}));
            ++added;
        }
    };
    add(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), DictionaryId::EnglishBulgarian,
        QStringLiteral("n."), QString::fromUtf8("буквата"));
    add(QString::fromUtf8("абвгдежзийклмнопрстуфхцчшщъьюя"), DictionaryId::BulgarianEnglish,
        QString::fromUtf8("същ."), QStringLiteral("the letter"));
    return added;
}
