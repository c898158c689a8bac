#pragma once

#include "contentsource.h"

#include "bulgariangrammar.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ContentModel;
class ThesaurusSource;

// The Bulgarian grammatical dictionary from hunspell-bg: every lemma of the word list with its
// paradigm named by grammar, the forms our own expansion of the affix rules gives, our table of
// irregular words, and the flagless words of the list placed as forms of their lemmas.
class HunspellSource : public ContentSource
{
public:
    bool read(const SourceFiles &files) override;

    // The .aff text: SFX blocks (the Bulgarian file has no prefixes).
    void addAffixes(const QString &aff);
    // The .dic text: a count line, then lemma/FLAGS lines.
    void addWords(const QString &dic);

    // Forms of a lemma with flags, lemma first, in rule order, without repeats.
    QStringList expand(const QString &lemma, const QString &flags) const;

    // The forms of a lemma with flags that are its own verb's (expand()'s forms). Flags give
    // some 2nd conjugation perfectives the -их aorist and the end-stressed -ах/-ях set of the
    // verb on their root (задължа: задължих, and задължах after дължах); that set stays only
    // where the root has both sets too (забуча: буча) or no root is listed (буча).
    // flagsOf: every lemma with flags, to its flags.
    QStringList verbForms(const QString &lemma, const QString &flags,
                          const QHash<QString, QString> &flagsOf) const;

    // The sections of a lemma's entry: our table's paradigms when it has the word; else the
    // paradigm of the part of speech the thesaurus gives (thesaurusParts) or, failing that, the
    // one the confirmed forms fit best, and a second one for a homograph. Empty when no class
    // rule fits.
    static QList<BulgarianParadigm> paradigms(const QString &lemma, const QStringList &candidates,
                                              const QStringList &thesaurusParts,
                                              const FormTest &confirmed);
    // One part of speech's paradigm over the given forms, as labelled groups in grammar order.
    static QList<QPair<QString, QStringList>>
    paradigm(const QString &partOfSpeech, const QString &lemma, const QStringList &forms);

    // What settles a verb's pair where its shape allows several (заменям, заменявам): the
    // Bulgarian words a bilingual dictionary writes side by side, and how common words are.
    void setPairEvidence(const QList<QPair<QString, QString>> &sideBySide,
                         const QHash<QString, int> &ranks)
    {
        pairsSideBySide = sideBySide;
        wordRanks = ranks;
    }

    // The lemmas' stress by part of speech as a source marks it (чета: същ. че́та), to be shown
    // in their paradigms.
    void setStressedSpellings(const QHash<QString, QHash<QString, QString>> &spellings)
    {
        stressed = spellings;
    }

    // The parts of speech our own Bulgarian / English entries give their headwords (ами: част.),
    // which settle those of the words that never inflect.
    void setOwnParts(const QHash<QString, QStringList> &parts) { ownParts = parts; }

    // What tells whether an English verb takes an object (WordNet's frames: snore and perish
    // take none; nothing for a verb it does not know), for the Bulgarian verbs whose English
    // equivalents all take none.
    void setEnglishObjects(const std::function<std::optional<bool>(const QString &)> &test)
    {
        englishTakesObject = test;
    }

    // Dictionary 3 and the forms of every lemma. englishEquivalents: Bulgarian -> English.
    void write(ContentModel &model, const ThesaurusSource &thesaurus,
               const QMap<QString, QStringList> &englishEquivalents);
    // The gender and aspect notes of the last write put into the Bulgarian / English entries,
    // under the heading of their part of speech; call once those entries are written.
    void addNotes(ContentModel &model) const;
    // A Bulgarian / English entry for each perfective verb that has none, from its imperfective
    // pair's verb senses (започна: begin, start, as започвам), or, for one in по- whose pair
    // has none, its unprefixed verb's (помисля: мисля); call before addNotes, which then names
    // the pair on top. Returns how many it wrote.
    int addPerfectiveEntries(ContentModel &model) const;
    // Puts the English of each entry's "(англ.)" line in the order its Bulgarian / English entry
    // gives it, the everyday word first (силен: strong, not bouncing); call once those entries
    // are written. Returns how many lines it changed.
    static int orderEnglishLines(ContentModel &model);
    // The English equivalents of a Bulgarian / English entry in its order, without glosses,
    // labels or repeats.
    static QStringList englishOf(const QString &bulgarianEnglishMeaning);
    // A Bulgarian Dictionary entry with its "(англ.)" line holding english, at most 12 words.
    static QString withEnglishLine(const QString &meaning, const QStringList &english);
    // The pair a perfective verb's note names (св. вид; несв. вид: {{започвам}}), else empty.
    static QString imperfectivePair(const QString &note);
    // The entry of a verb (partOfSpeech "гл.") made of the senses of its pair's entry under
    // that part of speech, or of all its senses when it has no parts of speech; empty when it
    // has none.
    static QString entryFromPair(const QString &partOfSpeech, const QString &pairMeaning);

    int lemmaCount() const { return int(words.size()); }

    // A gender or aspect note of a lemma's paradigm under its part of speech.
    struct Note
    {
        QString lemma;
        QString partOfSpeech;
        QString text;
    };

private:
    struct Rule
    {
        QString strip;
        QString add;
        QRegularExpression condition; // anchored at the end of the word
    };
    QHash<QChar, QList<Rule>> rules;
    QList<QPair<QString, QString>> words; // lemma, flags
    QList<Note> notes;
    QList<QPair<QString, QString>> pairsSideBySide;
    QHash<QString, int> wordRanks;
    QHash<QString, QHash<QString, QString>> stressed;
    QHash<QString, QStringList> ownParts;
    std::function<std::optional<bool>(const QString &)> englishTakesObject;
};
