#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class ContentModel;

// English / Bulgarian from the FreeDict dictd files and the bgoffice computer terms, and
// Bulgarian / English made by inverting it.
class FreeDictSource
{
public:
    struct Sense
    {
        QStringList translations; // as written, stress marks kept
        QString gloss;
        QString usage; // label of a phrase or proverb
        bool computing = false;
    };
    struct Section
    {
        QString partOfSpeech; // English mark (n., v., ...) or empty
        QList<Sense> senses;
    };
    struct Entry
    {
        QString headword;
        QString transcription; // the most American of FreeDict's, in our notation
        QList<Section> sections;
    };

    // index: the .index text; dict: the decompressed .dict text.
    void addDictd(const QByteArray &index, const QByteArray &dict);
    // One dictd entry text: header line, then senses.
    void addEntryText(const QString &text);
    // The computer terms file, already decoded from CP1251: NUL-separated entries.
    void addComputerTerms(const QString &text);

    const QMap<QString, Entry> &entries() const { return byHeadword; }

    // Our own entries (englishbulgarian.txt) in the same layout; used for headwords that the
    // sources lack.
    void addOwnEntries(const QString &text);

    // Dictionary 1; the transcriptions are set with the other English ones.
    void writeEnglishBulgarian(ContentModel &model) const;
    // Dictionary 2: every translation becomes a headword whose senses are English words, ordered
    // by how early each English sense gives it, then by the English word's frequency (lower-case
    // headword -> count, as WordNet's tag counts).
    void writeBulgarianEnglish(ContentModel &model,
                               const QHash<QString, int> &frequency = {}) const;
    // Bulgarian word -> English headwords that translate to it.
    QMap<QString, QStringList> englishEquivalents() const;

    static QString decodeDictd(const QByteArray &bytes, bool *ok);
    static QString cleanTranslation(QString text);
    // Words mixing Latin and Cyrillic look-alike letters written in one script: the one with
    // letters of its own, else Cyrillic in Bulgarian text and Latin in English text.
    static QString repairLookAlikes(const QString &text, bool bulgarian = true);

private:
    Section &sectionFor(Entry &entry, const QString &partOfSpeech);
    QMap<QString, Entry> byHeadword;
};

// Zlib's gzip reader over a whole .dz file (dictzip is gzip with an index in its header).
QByteArray gunzip(const QByteArray &compressed);
