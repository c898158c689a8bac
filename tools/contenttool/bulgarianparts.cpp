#include "bulgarianparts.h"

#include "languagedata.h"

#include <QHash>

namespace {

const QHash<QString, QString> &classOf()
{
    static const QHash<QString, QString> classes = [] {
        QHash<QString, QString> byMark;
        for (const QStringList &row : languageRows(QStringLiteral("bulgarianparts.txt")))
            byMark.insert(row.first(), row.value(1));
        return byMark;
    }();
    return classes;
}

} // namespace

QStringList bulgarianPartMarks()
{
    return languageWords(QStringLiteral("bulgarianparts.txt"));
}

bool isInvariablePart(const QString &mark)
{
    return classOf().value(mark) == QLatin1String("invariable");
}

bool isClosedPart(const QString &mark)
{
    const QString partClass = classOf().value(mark);
    return partClass == QLatin1String("invariable") || partClass == QLatin1String("closed");
}

QString bulgarianMarkFor(const QString &englishMark)
{
    static const QHash<QString, QString> marks = [] {
        QHash<QString, QString> byEnglish;
        for (const QStringList &row : languageRows(QStringLiteral("bulgarianparts.txt"))) {
            if (!row.value(2).isEmpty())
                byEnglish.insert(row.value(2), row.first());
        }
        return byEnglish;
    }();
    return marks.value(englishMark);
}
