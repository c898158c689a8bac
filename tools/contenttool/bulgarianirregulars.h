#pragma once

#include "bulgariangrammar.h"

#include <QHash>
#include <QList>
#include <QString>

// Our own table of the frequent Bulgarian words whose paradigms no ending rule gives (ден/дни,
// дете/деца, видя/виж, дойда/дошъл), written out from their principal parts in
// bulgarianirregulars.tsv, which the tool carries as a resource.
struct BulgarianIrregular
{
    QString lemma;
    BulgarianParadigm paradigm;
    // A root that is no word by itself (-ема in приема, -несa in донеса): it only lends its
    // forms to the prefixed verbs the word list has.
    bool bound = false;
    // A verb of the perfective aspect (кажа, отнеса).
    bool perfective = false;
};

// The faults of a table text, "line N: what", in line order; empty for a sound table.
QStringList bulgarianIrregularFaults(const QString &text);

// The table, parsed once; lemmas are unique.
const QList<BulgarianIrregular> &bulgarianIrregulars();

// The table's entries for a lemma, in table order (син: the noun, then the adjective).
QList<const BulgarianIrregular *> findBulgarianIrregulars(const QString &lemma);

// The lemma of a prefixed verb on a root of the table that has form among its forms
// (поизтъчелия -> поизтъка), or empty.
QString prefixedLemmaOf(const QString &form);

// The paradigm of a prefixed verb built on a root of the table (отнеса = от + неса), with the
// places a perfective verb lacks left out; empty when word is no such verb.
BulgarianParadigm prefixedParadigm(const QString &word);

// The aspect our table gives a verb ("св.", "несв." or "двувид.") and the other member of its
// pair where the table names it; empty when the table does not know the verb.
QPair<QString, QString> tableAspect(const QString &verb);

// Whether a noun has only the plural (пари, очила).
bool isPluralOnlyNoun(const QString &noun);

// Whether our table names a noun as a person where neither its ending nor the word list's flags
// tell (поет, учен): a person takes no count form (двама поети).
bool isPersonNoun(const QString &noun);

// Whether our table names a verb in -ея of the word list's class of becoming (flag R: закъснея,
// остарея) as one that takes an object all the same (сгрея, преживея), and so has a passive
// participle (сгрян, преживян).
bool takesObjectAnyway(const QString &verb);
// A verb of our table that takes no object where no rule tells it (ходя, падна).
bool takesNoObjectByTable(const QString &verb);

// A word whose stress a source marks wrongly (чета́ the verb, which FreeDict marks че́та).
struct StressCorrection
{
    QString partOfSpeech; // гл., същ., ...
    QString stressed;
};
const QList<StressCorrection> &stressCorrections();

// The gender our table gives a noun whose ending misleads (съдия м. р., йога ж. р.), or empty.
QString tableGender(const QString &noun);

// The register label our table gives a Bulgarian word marked so in every sense (гъз: груб.,
// тюрма: остар.), or empty for a word without one.
QString bulgarianRegister(const QString &word);

// Whether prefix is a verbal prefix, alone or two together (по-, поиз-).
bool isBulgarianVerbPrefix(const QString &prefix);

// The part of speech of a word that never inflects (и, на, ли, ах, тук), or empty.
QString invariablePartOfSpeech(const QString &word);
