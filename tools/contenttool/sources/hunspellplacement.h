#pragma once

#include "bulgariangrammar.h"
#include "hunspellsource.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class BulgarianAspect;
class ContentModel;
class ThesaurusSource;

// The placing of hunspell-bg's word list in the Bulgarian Dictionary (HunspellSource::write),
// step by step in the order they are called: the lemmas with flags and our table's words, then
// the flagless (lone) words as lemmas or as forms of a lemma, the names and the words that do
// not inflect, and last the paradigms' entries once every verb's aspect is known.

// What placing the word list knows at each step: its inputs, the flagless (lone) words of the
// list, and what has been placed so far.
struct Placement
{
    ContentModel &model;
    const ThesaurusSource &thesaurus;
    const QMap<QString, QStringList> &englishEquivalents;
    const QHash<QString, QHash<QString, QString>> &stressed;
    const QHash<QString, QStringList> &ownParts;
    const std::function<std::optional<bool>(const QString &)> &englishTakesObject;
    const QHash<QString, int> &wordRanks;
    // Flagless words of the list: many are forms of other words (залъжем, дойдат), some are
    // names, the rest words that do not inflect.
    QSet<QString> loneWords;
    QStringList lone;                // loneWords, shortest first so that a lemma precedes its forms
    QSet<QString> listedForms;       // the flags' forms of every lemma
    QHash<QString, QString> flagsOf; // every lemma with flags, to its flags
    QSet<QString> claimed;           // lone words that became forms of a lemma
    QSet<QString> lemmas;            // lemmas given an entry or a paradigm
    QHash<QString, QList<BulgarianParadigm>> built;
    QHash<QString, QString> lemmaOfForm; // the first lemma each placed form was given
    QList<HunspellSource::Note> notes;

    // A lone word not yet placed as a lemma or a form.
    bool open(const QString &word) const
    {
        return !claimed.contains(word) && !lemmas.contains(word);
    }
};

// Lemmas with flags: their own forms (expanded, by the index of words), and the lone words that
// fill their places.
void placeFlaggedLemmas(Placement &p, const HunspellSource &source,
                        const QList<QPair<QString, QString>> &words,
                        const QList<QStringList> &expanded);
// Our table's words, whether or not the list has them.
void placeIrregulars(Placement &p);
// Lone words of our table, then the prefixed verbs of its roots.
void placeLoneTableWords(Placement &p);
// The prefixed verbs whose lemma the list lacks, from our table's root.
void placePrefixedLemmas(Placement &p);
// The class rules over the other lone words.
void placeByClassRules(Placement &p);
// Lone forms of a lemma the list lacks: the lemma the class rules lead back to.
void placeLemmasOfLoneForms(Placement &p);
// Articled or prefixed forms of a placed word, as forms of its lemma.
void placeArticledForms(Placement &p);
// Names, a surname with its feminine and plural.
void writeNames(Placement &p);
// The rest, which has no forms.
void writeUnplaced(Placement &p);
// The aspects of every verb paradigm placed.
void addVerbs(const Placement &p, BulgarianAspect &aspects);
// The paradigms' entries, with their gender and aspect notes, kept in p.notes too.
void writeParadigmEntries(Placement &p, const BulgarianAspect &aspects);
