#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class ContentModel;
class Pronunciation;

// English / Bulgarian from the FreeDict dictd files and the bgoffice computer terms, and
// Bulgarian / English made by inverting it.
class FreeDictSource
{
public:
    struct Sense
    {
        QStringList translations; // as written, stress marks kept
        QString gloss;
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
        QString transcription;
        QList<Section> sections;
    };

    // index: the .index text; dict: the decompressed .dict text.
    void addDictd(const QByteArray &index, const QByteArray &dict);
    // One dictd entry text: header line, then senses.
    void addEntryText(const QString &text);
    // The computer terms file, already decoded from CP1251: NUL-separated entries.
    void addComputerTerms(const QString &text);

    const QMap<QString, Entry> &entries() const { return byHeadword; }

    // Dictionary 1; transcriptions from the entries, else CMUdict.
    void writeEnglishBulgarian(ContentModel &model, const Pronunciation &pronunciation) const;
    // Dictionary 2: every translation becomes a headword whose senses are English words.
    void writeBulgarianEnglish(ContentModel &model) const;
    // Bulgarian word -> English headwords that translate to it.
    QMap<QString, QStringList> englishEquivalents() const;

    static QString decodeDictd(const QByteArray &bytes, bool *ok);
    static QString cleanTranslation(QString text);

private:
    Section &sectionFor(Entry &entry, const QString &partOfSpeech);
    QMap<QString, Entry> byHeadword;
};

// Zlib's gzip reader over a whole .dz file (dictzip is gzip with an index in its header).
QByteArray gunzip(const QByteArray &compressed);
