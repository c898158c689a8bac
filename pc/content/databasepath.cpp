/*
 * Chooses the database file by trying an environment override, then a fixed order of places,
 * without opening any of them.
 */
#include "databasepath.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#ifndef LUMORA_BUILD_DATABASE_PATH
#define LUMORA_BUILD_DATABASE_PATH ""
#endif

QString databasePathFor(const QString &applicationDir, const QString &buildTimePath)
{
    const QString fromEnvironment = qEnvironmentVariable("VELLOX_DB");
    // Existence is not checked here, so a mistyped override is returned as it is instead of
    // falling back to another database.
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;

    QStringList candidates = {
        applicationDir + QLatin1String("/../share/lumora/content-all.db"),
        applicationDir + QLatin1String("/content-all.db"),
    };
    if (!buildTimePath.isEmpty())
        candidates.append(buildTimePath);

    for (const QString &candidate : candidates) {
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    // The two fixed candidates keep the list from being empty, so last() has an element.
    return candidates.last();
}

QString databasePath()
{
    return databasePathFor(QCoreApplication::applicationDirPath(),
                           QString::fromUtf8(LUMORA_BUILD_DATABASE_PATH));
}
