#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// How a WordNet sense shows its relations: one bracket per relation after the gloss,
// "[type of: structure, construction]", words separated by commas so that each can be looked up.
// The brackets hold no quotation marks, so the meaning parser keeps examples intact.

struct RelationKind
{
    const char *symbol; // WordNet's pointer symbol, or "frames", "usage", "region"
    const char *name;   // the words before the colon in the bracket
};
// The relations written, in the order their brackets appear.
const QList<RelationKind> &relationKinds();

QString relationBracket(const QString &name, const QStringList &words);

// WordNet's generic sentence frames 1 to 35 ("Somebody ----s something"); empty otherwise.
QString verbFrameText(int number);

// A gloss whose quotation marks do not pair up, repaired: examples are the parts after the
// definition that hold a quotation mark, each quoted once; a mark inside a word is an apostrophe
// (I"m) or the start of the next example. Glosses whose marks pair up come back unchanged.
QString repairGloss(const QString &gloss);

// Drops "(label) " from the start of a gloss that repeats its own topic label.
QString dropRepeatedLabel(const QString &gloss, const QString &label);

// A relation's words without the headword itself: run the verb is related to run the noun, but
// a list that names the word the reader is looking at leads nowhere.
QStringList withoutHeadword(QStringList words, const QString &headword);

// Whether an example shows the headword: each of its words (but "of", "a", "one" and the like)
// or one of its forms, or the compound written together. formsOf gives a word's inflected forms.
bool showsHeadword(const QString &example, const QString &headword,
                   const std::function<QStringList(const QString &)> &formsOf);

// A gloss without the examples that do not show the headword: WordNet gives a synset's examples
// for all its words ("make love, not war" under do), but an example is there to show the word
// the reader looks up.
QString withOwnExamples(const QString &gloss, const QString &headword,
                        const std::function<QStringList(const QString &)> &formsOf);
