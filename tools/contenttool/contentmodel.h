#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include "format/dictionaryid.h"
#include "format/sqlitestatement.h"

class ContentWriter;

// Everything the database will hold, keyed by text, before ids exist. Entries are one headword
// in one dictionary; forms are rows pointing at a lemma's headword.
class ContentModel
{
public:
    // Adds or replaces the meaning of headword in a dictionary; the headword is stored plain.
    void setEntry(const QString &headword, DictionaryId dictionaryId, const QString &meaning);
    bool hasEntry(const QString &headword, DictionaryId dictionaryId) const;
    QString entry(const QString &headword, DictionaryId dictionaryId) const;
    // Text the definitions index holds for an entry besides its meaning, never shown: the
    // definitions of the kinds its senses are kinds of. Ignored without the entry.
    void setKindsText(const QString &headword, DictionaryId dictionaryId, const QString &text);
    QString kindsText(const QString &headword, DictionaryId dictionaryId) const;
    // Keeps the first transcription given for a headword.
    void setTranscription(const QString &headword, const QString &transcription);
    QString transcription(const QString &headword) const;
    // A form of a lemma; ignored when it equals the lemma.
    void addForm(const QString &form, const QString &lemma);
    // Keeps the first transcription given for a form; every row of that form carries it.
    void setFormTranscription(const QString &form, const QString &transcription);

    // How common words are (lower-cased word -> rank, 1 the commonest); written as they are.
    void setFrequencies(const QHash<QString, int> &ranks) { frequencies = ranks; }

    QStringList headwords() const;
    int entryCount(DictionaryId dictionaryId) const;
    int formCount() const { return int(forms.size()); }
    // Every form added, with its lemma (plain words), in the order added.
    const QList<QPair<QString, QString>> &formList() const { return forms; }

    struct Counts
    {
        int words = 0;
        int links = 0;
    };
    // Assigns ids (headword length in UTF-16, lemma before form, commoner first, lower-cased,
    // exact text) and writes everything. Forms whose lemma has no entry are dropped.
    Counts write(ContentWriter &writer) const;

private:
    struct Headword
    {
        QString transcription;
        QMap<DictionaryId, QString> meanings;
        QMap<DictionaryId, QString> kinds;
    };
    // A words row to be: a headword, or a form of a lemma.
    struct WordRow
    {
        QString word;
        QString lower;
        bool form;
        QString lemma;
    };
    // Every row in id order.
    QList<WordRow> wordRows() const;

    QHash<QString, Headword> entries;
    QList<QPair<QString, QString>> forms; // form, lemma
    QHash<QString, QString> formTranscriptions;
    QHash<QString, int> frequencies;
};
