#pragma once

#include "contentsource.h"

#include "meaningtext.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

#include <functional>

class ContentModel;
class Pronunciation;

// The English dictionary from WordNet 3.0: one section per part of speech, one numbered sense
// per synset in the index's frequency order, with examples, synonyms, topic labels and the
// relations of wordnetrelations.h; and the English word forms (exception lists plus regular
// inflections).
class WordNetSource : public ContentSource
{
public:
    bool read(const SourceFiles &files) override;

    // Reads index.* and data.* texts; files are given by part of speech: noun, verb, adj, adv.
    void addPartOfSpeech(const QString &pos, const QByteArray &index, const QByteArray &data);
    void addExceptions(const QString &pos, const QByteArray &exc);
    // sents.vrb and sentidx.vrb: sample sentences of verb senses.
    void addVerbSentences(const QByteArray &sents, const QByteArray &sentidx);

    struct Form;
    // Writes entries of dictionary 5 into the model and returns the headwords written. A word
    // that is also a form of a far commoner lemma (said, going, found: the concordance tagged
    // it less than a tenth as often as the lemma's part of speech) opens with that form's line,
    // "past tense and past participle of {{say}}", before its own senses.
    QStringList writeEntries(ContentModel &model, const QList<Form> &forms = {}) const;
    // Writes forms: exceptions, then regular forms. The cmu check decides comparatives and
    // superlatives, the doubling of final consonants, and whether a regular form is English
    // where an exception, a capitalised lemma or an unchanging plural makes it doubtful.
    int writeForms(ContentModel &model, const Pronunciation &pronunciation) const;
    // The forms writeForms made, with the lemma and whether an exception list gave them.
    struct Form
    {
        QString form;
        QString lemma; // display form
        bool exception = false;
        QString pos = {}; // noun, verb or adj
    };
    // spelled, when given, is the English spelling checker (hunspell en_US). It judges the past
    // of a verb it knows and the plural of a lemma in -s: one it rejects is dropped (cutted,
    // thingses) unless CMUdict knows it (speeded); a form of a slot an exception fills must
    // pass it (not knowed, childs).
    QList<Form> forms(const Pronunciation &pronunciation,
                      const std::function<bool(const QString &)> &spelled = {}) const;

    // Per relation name: senses of WordNet that have it, and senses written with it.
    QMap<QString, QPair<int, int>> relationCounts() const { return counts; }
    // The marks (n., v., adj., adv.) of the synsets two lemmas both name (spellings of one
    // word: center, centre); empty when they share none.
    QStringList sharedMarks(const QString &a, const QString &b) const;
    // Every part of speech (noun, verb, adj, adv) a lemma has, in that order.
    QStringList partsOfSpeech(const QString &lemma) const;
    // The part of speech (noun, verb, adj, adv) with the most tagged senses, for a lemma.
    QString mainPartOfSpeech(const QString &lemma) const;
    // A lemma's concordance tags by part of speech (noun, verb, adj, adv); empty when untagged.
    // Whether a verb takes an object in any of its senses by WordNet's frames (snore, perish:
    // "Somebody ----s" only, so no); nothing for a verb WordNet does not frame.
    std::optional<bool> takesObject(const QString &verb) const;
    QHash<QString, int> partOfSpeechTags(const QString &lemma) const
    {
        return tagsByPos.value(lemma.toLower());
    }

    // cntlist.rev: how often each sense was tagged in WordNet's concordance texts.
    void addTagCounts(const QByteArray &cntlist);
    // How common a lemma is: its concordance tags summed over its senses (lower-case lemma).
    QHash<QString, int> tagCounts() const { return tags; }

    // Nouns whose plural is the same word (sheep, aircraft): no regular plural.
    static bool unchangingPlural(const QString &lemma);
    static QStringList regularForms(const QString &pos, const QString &lemma,
                                    const std::function<bool(const QString &)> &known);

    // A sense of a lemma's entry, and whether its usage labels it vulgar, offensive, slang or
    // archaic.
    struct WordSense
    {
        SenseText text;
        bool marked = false;
    };
    struct PartSenses
    {
        QList<WordSense> senses;
        int tags = 0;
    };
    using PartsOfSpeech = QMap<QString, PartSenses>; // pos -> senses in index order

private:
    struct Pointer
    {
        QString symbol;
        QString target; // "pos:offset"
        int source = 0; // word number in this synset, 0 for the whole synset
        int targetWord = 0;
    };
    struct Synset
    {
        QStringList words; // display forms
        QList<int> lexIds;
        int lexFile = 0;
        bool satellite = false; // an adjective satellite: its sense keys name its head
        QString gloss;
        QString domainOffset; // topic domain synset (noun), or empty
        QList<Pointer> pointers;
        QList<QPair<int, int>> frames; // frame number, word number (0: all words)
    };
    QString displayOf(const QString &lemma) const;
    // 1-based place of the lemma among the synset's words, 0 when absent.
    static int wordNumberOf(const Synset &synset, const QString &lemma);
    // The words a sense shows for one relation of relationKinds().
    QStringList relationWords(const Synset &synset, int wordNumber, const char *symbol) const;
    QStringList verbSentences(const Synset &synset, int wordNumber) const;
    // One sense's text: gloss, sample sentences, synonyms and relation brackets; marked tells
    // whether its usage labels it vulgar, offensive, slang or archaic.
    QString senseText(const QString &pos, const Synset &synset, const QString &lemma,
                      const QHash<QString, QStringList> &formsOfLemma, bool *marked) const;
    // The definitions of the kinds the synset is a kind or an instance of, for the definitions
    // index: a reader describes a dog as a mammal, which only the definition of canine says.
    // (Its own kinds would make a word like mammal hold the words of all its kinds.)
    // Also, since a reader describes a thing by what it is at all, what it has and what goes
    // with it: the names of its broader kinds further up (a dog is an animal), of its parts (an
    // elephant's trunk), and of the senses of other topics whose definitions name the lemma
    // (bark, "the sound made by a dog").
    QString kindsText(const Synset &synset, const QString &lemma) const;
    // A sense whose definition names a noun: its definition's length, its topic (lexicographer
    // file) and its names.
    struct Mention
    {
        qsizetype length = 0;
        int lexFile = 0;
        QString names;
    };
    // The senses whose definitions name each lower-case noun lemma, the shortest definitions
    // first, for kindsText.
    QHash<QString, QList<Mention>> mentionsOfNouns() const;
    // lemma%type:lexicographer file:lexical id, and for a satellite its head word:head id.
    static QString senseKey(const QString &lemma, int type, int lexFile, int lexId,
                            const QString &head = QString());
    // How often the concordance tagged this word of the synset.
    int senseTagCount(const QString &pos, const Synset &synset, int wordNumber) const;

    struct Lemma
    {
        QList<QPair<QString, QString>> senses; // pos, synset offset
    };
    // The forms by lower-case word, by their lemma's place (pos:lemma:slot), and by their
    // lower-case lemma.
    struct FormIndex
    {
        QHash<QString, QList<Form>> formsOf;
        QHash<QString, QStringList> bySlot;
        QHash<QString, QStringList> formsOfLemma;
    };
    static FormIndex indexForms(const QList<Form> &forms);
    // The lines that open a word's entry when it is far more often a form of a commoner lemma,
    // by part of speech, the commonest lemma first: (the lemma's tags, (pos, text)).
    QList<QPair<int, QPair<QString, QString>>> formLines(const FormIndex &index,
                                                         const QString &word) const;
    // A lemma's senses by the form their synset writes, and each form's kinds text.
    QMap<QString, PartsOfSpeech> sensesByForm(const QString &lemma, const Lemma &entry,
                                              const FormIndex &index,
                                              QHash<QString, QString> &kindsByForm) const;

    // A word WordNet knows only as a noun or a verb (customer, offer, forest, shutter).
    bool nounOrVerbOnly(const QString &word) const;
    // Whether a capitalised noun names a kind (Americans, Sundays), not an individual.
    bool namesAKind(const QString &display, const Lemma &lemma) const;
    // The exception lists' forms; filled takes the slots they fill (pos:lemma:slot).
    QList<Form> exceptionForms(QSet<QString> &filled) const;

    QHash<QString, Synset> synsets; // "pos:offset"
    QHash<QString, Lemma> lemmas;   // lower-case lemma with spaces
    QHash<QString, int> tags;
    QHash<QString, QHash<QString, int>> tagsByPos; // lemma -> pos -> concordance tags
    QHash<QString, int> senseTags;                 // senseKey -> concordance tags
    QHash<QString, QList<int>> sentenceIndex;      // verb sense key -> sentence numbers
    QHash<int, QString> sentences;
    mutable QMap<QString, QPair<int, int>> counts;
    mutable QHash<QString, QList<Mention>> mentions; // lower-case noun -> senses naming it
    QList<QPair<QString, QPair<QString, QString>>> exceptions; // pos, form, lemma
};
