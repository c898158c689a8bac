#include "sourcefiles.h"

#include <QFile>

#include <cstdio>

QString SourceFiles::path(const char *installedPath) const
{
    return root + QLatin1String(installedPath);
}

QString SourceFiles::ownPath(const char *name, const char *sourceTreePath) const
{
    return root.isEmpty() ? QString::fromUtf8(sourceTreePath)
                          : root + QLatin1String("/lumora/") + QLatin1String(name);
}

bool SourceFiles::read(const QString &path, const char *package, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "lumora-content: cannot read %s; install the Debian package %s\n",
                     qPrintable(path), package);
        return false;
    }
    *bytes = file.readAll();
    return true;
}
