#pragma once

#include "format/dictionaryid.h"
#include "format/sqlitestatement.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// Writes a fresh content database: the schema, then words, meanings and links in one
// transaction, then the FTS indexes of the headwords and of the definitions. Used by the content
// tool and by tests that need fixtures; the program itself never writes. Every call returns false
// once anything has failed.
class ContentWriter
{
public:
    ContentWriter() = default;
    ~ContentWriter();
    ContentWriter(const ContentWriter &) = delete;
    ContentWriter &operator=(const ContentWriter &) = delete;

    // Replaces any file at path with an empty database and starts the transaction.
    bool create(const QString &path);

    // inflectionOf is the lemma's word id for a form, 0 for a lemma.
    bool addWord(int id, const QString &word, int inflectionOf = 0,
                 const QString &transcription = QString());
    // Stores the UTF-8 text scrambled with the key of its id.
    bool addMeaning(int id, const QByteArray &text);
    // Returns the new link row id, or 0 on failure.
    int addLink(int wordId, int dictionaryId, int meaningId);
    // What the definitions index holds for the entry of a link besides its meaning.
    void addKindsText(int linkRowId, const QString &text);
    // How common a word is: rank 1 is the commonest of its language; word lower-cased.
    bool addFrequency(const QString &word, int rank);

    // Builds the definitions index, commits, builds the headword index and closes the file.
    bool finish();

    QString errorMessage() const { return error; }

private:
    bool exec(const char *sql);
    bool fail();
    // Created, with its statements, and nothing has failed.
    bool ready() const;

    sqlite3 *db = nullptr;
    // Prepared once, reset after every row; finalized before the connection closes.
    Statement wordInsert;
    Statement meaningInsert;
    Statement linkInsert;
    Statement frequencyInsert;
    QHash<int, QString> kinds; // by link row id
    QString error;
};
