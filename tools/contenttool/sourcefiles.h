#pragma once

#include <QByteArray>
#include <QString>

// Where the build reads its sources: the files the Debian packages install, or a tree of the
// same layout (the golden test's fixture, given with --sources) that holds our own entries
// under lumora/ too. A file that cannot be read stops the build with the package to install.
class SourceFiles
{
public:
    explicit SourceFiles(const QString &root = QString()) : root(root) {}

    // A package's file by its installed path ("/usr/share/wordnet/index.noun").
    QString path(const char *installedPath) const;
    // One of our own entry files: in the source tree, or under the root's lumora/.
    QString ownPath(const char *name, const char *sourceTreePath) const;

    // Reads a file, or says on stderr what cannot be read and which package gives it.
    static bool read(const QString &path, const char *package, QByteArray *bytes);

private:
    QString root;
};
