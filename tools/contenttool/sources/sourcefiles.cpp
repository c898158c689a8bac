#include "sourcefiles.h"

#include <QFile>

#include <cstdio>

QString SourceFiles::path(const char *installedPath) const
{
    return paths.root + QLatin1String(installedPath);
}

QString SourceFiles::own(const char *name, const QString &sourceTreePath) const
{
    return paths.root.isEmpty() ? sourceTreePath
                                : paths.root + QLatin1String("/lumora/") + QLatin1String(name);
}

QString SourceFiles::ownEnglishBulgarian() const
{
    return own("englishbulgarian.txt", paths.ownEnglishBulgarian);
}

QString SourceFiles::ownBulgarianEnglish() const
{
    return own("bulgarianenglish.txt", paths.ownBulgarianEnglish);
}

QString SourceFiles::englishCore() const
{
    return own("englishcore", paths.englishCore);
}

QString SourceFiles::bulgarianCore() const
{
    return own("bulgariancore", paths.bulgarianCore);
}

bool SourceFiles::read(const QString &path, const char *remedy, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "lumora-content: cannot read %s; %s\n", qPrintable(path), remedy);
        return false;
    }
    *bytes = file.readAll();
    return true;
}
