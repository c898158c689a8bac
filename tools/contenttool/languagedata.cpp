#include "languagedata.h"

#include <QFile>

QList<QStringList> languageRows(const QString &name)
{
    QFile file(QStringLiteral(":/contenttool/languagedata/") + name);
    QList<QStringList> rows;
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        rows.append(line.split(QLatin1Char('\t')));
    }
    return rows;
}

QStringList languageWords(const QString &name)
{
    QStringList words;
    for (const QStringList &row : languageRows(name))
        words.append(row.first().trimmed());
    return words;
}

QString languageAlternation(const QString &name)
{
    return languageWords(name).join(QLatin1Char('|'));
}
