#include "settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Where the toolkit keeps one scope's files: it tells through a name that has none.
QString scopeDirectory(QSettings::Scope scope)
{
    const QString probe =
        QStringLiteral("lumora-no-such-settings-%1").arg(QCoreApplication::applicationPid());
    const QString file = QSettings(QSettings::NativeFormat, scope, probe, probe).fileName();
    return file.left(file.size() -
                     (probe + QLatin1Char('/') + probe + QLatin1String(".conf")).size());
}

} // namespace

QStringList settingsFiles(const QString &organization, const QString &application)
{
    const QString appFile = organization + QLatin1Char('/') + application + QLatin1String(".conf");
    const QString orgFile = organization + QLatin1String(".conf");
    QStringList directories{scopeDirectory(QSettings::UserScope)};
    // The system scope reads every configuration directory but the user's own.
    QStringList system = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    if (!system.isEmpty())
        system.removeFirst();
    for (const QString &directory : std::as_const(system))
        directories.append(directory + QLatin1Char('/'));
    directories.append(scopeDirectory(QSettings::SystemScope));
    QStringList files;
    for (const QString &directory : std::as_const(directories))
        for (const QString &file : {appFile, orgFile})
            if (!files.contains(QDir::cleanPath(directory + file)))
                files.append(QDir::cleanPath(directory + file));
    return files;
}

QSettings *openSettings(const QString &organization, const QString &application, QObject *parent)
{
    for (const QString &file : settingsFiles(organization, application)) {
        const QFileInfo info(file);
        // exists() follows links: a link to a pipe is a pipe, a dangling one is absent.
        if (!info.exists() || info.isFile())
            continue;
        std::fprintf(stderr,
                     "lumora: %s is not a regular file; the settings start from their defaults "
                     "and are not kept\n",
                     qPrintable(QDir::toNativeSeparators(file)));
        static QTemporaryDir scratch;
        return new QSettings(scratch.filePath(QStringLiteral("settings.conf")),
                             QSettings::IniFormat, parent);
    }
    return new QSettings(organization, application, parent);
}

void storeSetting(QSettings *settings, const QString &key, const QVariant &value)
{
    // The file gives every value back as text, so the two are compared as texts.
    const QVariant stored = settings->value(key);
    if (!stored.isValid() || stored.toString() != value.toString())
        settings->setValue(key, value);
}
