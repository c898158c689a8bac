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
    // "label: form, form|label: ..." with "—" for a gap; what the tests compare.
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
    QStringList aoristParticiple; // masculine, feminine, plural
    QString passiveParticiple;    // masculine; empty when the verb has none
    QStringList imperative;       // 2nd person singular and plural; empty when none
    QString presentParticiple;    // masculine; empty for perfective verbs
    QString gerund;
    QString verbalNoun;
};
BulgarianParadigm verbFromParts(const VerbPrincipalParts &parts);

// The forms a paradigm gets when a prefix is put before each (ида -> отида).
BulgarianParadigm withPrefix(const BulgarianParadigm &paradigm, const QString &prefix);
