#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

// A small content database written by the real writer into a temporary folder, for tests.
struct FixtureWord
{
    int id;
    QString word;
    int inflectionOf = 0;
    QString transcription;
};

struct FixtureEntry
{
    int wordId;
    int dictionaryId;
    QString meaning;    // stored scrambled under its own meaning id
    QString kinds = {}; // the definitions index's text of the kinds of its senses
};

class FixtureDatabase
{
public:
    // Writes the words and entries; entry i gets meaning id i + 1 and link row id i + 1. With
    // frequencies (word, rank), its table of word frequencies holds them.
    FixtureDatabase(const QList<FixtureWord> &words, const QList<FixtureEntry> &entries,
                    const QList<QPair<QString, int>> &frequencies = {});
    QString path() const { return filePath; }
    bool isValid() const { return valid; }
    // openDatabase on the file, which lets go of any connection a previous test left open.
    bool open() const;

private:
    QTemporaryDir dir;
    QString filePath;
    bool valid = false;
};

// The rows a query yields from the database file at path, on a connection of its own, each row's
// columns as text joined by separator; empty when the file or the query fails.
QStringList tableRows(const QString &path, const char *sql, const QString &separator);
