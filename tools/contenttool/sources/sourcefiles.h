#pragma once

#include <QByteArray>
#include <QString>

// Where the build reads its sources: the files the Debian packages install, or a tree of the
// same layout (the golden test's fixture, given with --sources) that holds our own entries
// under lumora/ too; the npm packages' files as the command line names them. A file that
// cannot be read stops the build with the package to install.
class SourceFiles
{
public:
    struct Paths
    {
        QString root; // empty: the system's own files
        QString cmudict;
        QString subtlex;
        QString bulgarianWords;
        QString ownEnglishBulgarian; // our own entries in the source tree
        QString ownBulgarianEnglish;
        QString englishCore; // the learner's core: a folder of entry files
        QString bulgarianCore;
    };

    SourceFiles() = default;
    explicit SourceFiles(const Paths &paths) : paths(paths) {}

    // A package's file by its installed path ("/usr/share/wordnet/index.noun").
    QString path(const char *installedPath) const;
    // One of our own entry files: in the source tree, or under the root's lumora/.
    QString ownEnglishBulgarian() const;
    QString ownBulgarianEnglish() const;
    QString englishCore() const;
    QString bulgarianCore() const;
    QString cmudict() const { return paths.cmudict; }
    QString subtlex() const { return paths.subtlex; }
    QString bulgarianWords() const { return paths.bulgarianWords; }

    // Reads a file, or says on stderr what cannot be read and what to do about it ("install the
    // Debian package wordnet-base").
    static bool read(const QString &path, const char *remedy, QByteArray *bytes);

private:
    QString own(const char *name, const QString &sourceTreePath) const;

    Paths paths;
};
