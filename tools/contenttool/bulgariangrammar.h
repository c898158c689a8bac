#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One place of a paradigm: its label and its forms in grammar-book order. In a row of persons an
// empty string keeps the place of a form the sources do not confirm.
struct GrammarSlot
{
    QString label;
    QStringList forms;
    // A common variant after the norm, place by place; empty, or as long as forms with empty
    // strings where the norm has none (печах: печех).
    QStringList variants = {};
};

// A lemma's forms named by the place its class rule gives them; empty when the rule does not fit.
struct BulgarianParadigm
{
    QString partOfSpeech; // същ., прил. or гл.
    QList<GrammarSlot> places;

    bool isEmpty() const { return places.isEmpty(); }
    // Every form named, in slot order, without repeats or gaps.
    QStringList forms() const;
    // Forms besides the lemma: how much of the paradigm the sources confirm.
    int weight() const;
    // "label: form, form (variant)|label: ..." with "—" for a gap; what the tests compare.
    QString describe() const;
};

// Whether the sources know a form; the class rules only propose.
using FormTest = std::function<bool(const QString &)>;

// The class rules. candidates are the forms the sources list for the lemma: irregular stems (the
// aorist of пиша is писах) are found among them. A form is kept only where confirmed says so,
// except the articled forms that follow from a confirmed form without exception (маси ->
// масите, маса -> масата).
BulgarianParadigm nounParadigm(const QString &lemma, const QStringList &candidates,
                               const FormTest &confirmed);
BulgarianParadigm adjectiveParadigm(const QString &lemma, const QStringList &candidates,
                                    const FormTest &confirmed);
BulgarianParadigm verbParadigm(const QString &lemma, const QStringList &candidates,
                               const FormTest &confirmed);
BulgarianParadigm paradigmFor(const QString &partOfSpeech, const QString &lemma,
                              const QStringList &candidates, const FormTest &confirmed);

// The paradigm of a verb from its principal parts (see bulgarianirregulars.cpp), every form
// derived without confirmation.
struct VerbPrincipalParts
{
    QString lemma;
    QStringList present;          // 1st to 3rd person singular, then plural
    QString aorist;               // 1st person singular
    QString aoristThird;          // 2nd and 3rd person singular
    QString imperfect;            // 1st person singular
    QString imperfectVariant;     // a common variant of it, or empty (печах: печех)
    QStringList aoristParticiple; // masculine, feminine, plural
    QString passiveParticiple;    // masculine; empty when the verb has none
    QStringList imperative;       // 2nd person singular and plural; empty when none
    QString presentParticiple;    // masculine; empty for perfective verbs
    QString gerund;
    QString verbalNoun;
    bool articledParticiple = true; // съм has no билият
};
BulgarianParadigm verbFromParts(const VerbPrincipalParts &parts);

// The forms a paradigm gets when a prefix is put before each (ида -> отида).
BulgarianParadigm withPrefix(const BulgarianParadigm &paradigm, const QString &prefix);

// A noun's gender as a learner's dictionary writes it: "м. р.", "ж. р.", "ср. р.", or "мн. ч." for
// a noun that has only the plural. masculineInVowel: the word list counts the lemma among the
// masculine nouns in -а, -я or -о (баща, съдия, дядо); the rest follows from the paradigm.
QString nounGender(const QString &lemma, const BulgarianParadigm &noun, bool masculineInVowel);

// The gender of a noun that has no paradigm of ours, where its ending alone settles it
// (-ие, -ство: ср. р.; -ция, -ност, -ка: ж. р.; гербер, енчец: м. р.); empty for names, phrases,
// persons in a vowel and the consonant endings feminine nouns share (-ст, -щ, -в).
QString nounGenderByShape(const QString &lemma);
