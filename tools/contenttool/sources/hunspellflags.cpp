#include "hunspellflags.h"

#include "languagedata.h"

#include <QHash>

bool hasFlagOfRole(const QString &flags, const QString &role)
{
    static const QHash<QString, QString> flagsOf = [] {
        QHash<QString, QString> byRole;
        for (const QStringList &row : languageRows(QStringLiteral("hunspellflags.txt")))
            byRole[row.value(1)] += row.first();
        return byRole;
    }();
    for (QChar flag : flagsOf.value(role)) {
        if (flags.contains(flag))
            return true;
    }
    return false;
}
