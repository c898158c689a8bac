#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ContentModel;
class Pronunciation;

// The English dictionary from WordNet 3.0: one section per part of speech, one numbered sense
// per synset in the index's frequency order, with examples, synonyms and topic labels; and the
// English word forms (exception lists plus regular inflections).
class WordNetSource
{
public:
    // Reads index.* and data.* texts; files are given by part of speech: noun, verb, adj, adv.
    void addPartOfSpeech(const QString &pos, const QByteArray &index, const QByteArray &data);
    void addExceptions(const QString &pos, const QByteArray &exc);

    // Writes entries of dictionary 5 into the model and returns the headwords written.
    QStringList writeEntries(ContentModel &model) const;
    // Writes forms: exceptions, then regular forms for slots no exception fills. The cmu check
    // decides comparatives and superlatives and the doubling of final consonants.
    int writeForms(ContentModel &model, const Pronunciation &pronunciation) const;

    // Tagged sense counts of lemmas, summed over parts of speech: how common a word is.
    QHash<QString, int> tagCounts() const { return tags; }

    static QStringList regularForms(const QString &pos, const QString &lemma,
                                    const std::function<bool(const QString &)> &known);

private:
    struct Synset
    {
        QStringList words; // display forms
        QString gloss;
        QString domainOffset; // topic domain synset (noun), or empty
    };
    QString displayOf(const QString &lemma) const;

    struct Lemma
    {
        QList<QPair<QString, QString>> senses; // pos, synset offset
    };
    QHash<QString, Synset> synsets; // "pos:offset"
    QHash<QString, Lemma> lemmas;   // lower-case lemma with spaces
    QHash<QString, int> tags;
    QList<QPair<QString, QPair<QString, QString>>> exceptions; // pos, form, lemma
};
