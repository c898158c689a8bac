#include "settingsstore.h"

#include <QCoreApplication>
#include <QDataStream>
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

bool storeSetting(QSettings *settings, const QString &key, const QVariant &value)
{
    // The file gives every value back as text, so the two are compared as texts.
    const QVariant stored = settings->value(key);
    if (stored.isValid() && stored.toString() == value.toString())
        return settings->status() != QSettings::AccessError;
    settings->setValue(key, value);
    // Written now rather than at the next turn of the loop, so that a refusal is known here.
    settings->sync();
    return settings->status() != QSettings::AccessError;
}

bool savedGeometryFits(const QByteArray &saved, const QList<QRect> &screens, const QSize &minimum)
{
    // The layout QWidget::saveGeometry writes: a magic number, a version, then the frame and
    // the normal geometry.
    QDataStream stream(saved);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    QRect normal;
    stream >> magic >> major >> minor >> frame >> normal;
    if (stream.status() != QDataStream::Ok || magic != 0x1D9D0CB || major < 1 || major > 3)
        return false;
    if (normal.width() < minimum.width() || normal.height() < minimum.height())
        return false;
    // At least a third of the frame's width and its title bar's height on one screen.
    const QSize enough(qMax(1, frame.width() / 3), qMin(frame.height(), 40));
    for (const QRect &screen : screens) {
        const QRect shown = screen.intersected(frame);
        if (shown.width() >= enough.width() && shown.height() >= enough.height())
            return true;
    }
    return false;
}
