#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// A verb's aspect and the other member of its pair, as a learner's dictionary gives them.
struct VerbAspect
{
    QString label; // "св. вид", "несв. вид" or "несв. и св. вид"; empty when unknown
    QString pair; // the other member of the aspect pair, or empty
};

// The aspects of the verbs of the word list, from their shape: a secondary imperfective in
// -вам/-ям/-ам beside a verb makes that verb perfective (кажа: казвам), so does a prefix
// before a verb of the list (напиша: пиша) and the -на of a single act (скокна); the
// borrowed verbs in -ирам serve both aspects; our table of irregular words settles the rest.
class BulgarianAspect
{
public:
    // A verb lemma and its present 2nd person singular (пиша: пишеш), which tells the
    // conjugation; aoristStem is the aorist without its -х (казах: каза), or empty.
    void addVerb(const QString &lemma, const QString &secondPerson, const QString &aoristStem);
    // Where the shape allows several imperfectives (заменям, заменявам), the one a bilingual
    // dictionary lists beside the perfective wins, then the commoner (ranks: 1 the commonest).
    void addSideBySide(const QString &first, const QString &second);
    void setWordRanks(const QHash<QString, int> &wordRanks) { ranks = wordRanks; }
    // Settles every verb added; call once, after the last addVerb.
    void resolve();

    VerbAspect of(const QString &lemma) const { return aspects.value(lemma); }
    int verbCount() const { return int(aspects.size()); }

private:
    struct Verb
    {
        QString secondPerson;
        QString aoristStem;
    };
    QHash<QString, Verb> verbs;
    QHash<QString, VerbAspect> aspects;
    QSet<QPair<QString, QString>> sideBySide;
    QHash<QString, int> ranks;

    // Every verb of the list the shape allows as the secondary imperfective, likeliest first.
    QStringList secondaryImperfectives(const QString &lemma, const Verb &verb) const;
    QString secondaryImperfective(const QString &lemma, const Verb &verb) const;
    QString prefixedBase(const QString &lemma) const;
    // The steps of resolve(): the verbs that are some verb's secondary imperfective, and the
    // aspect of a verb the table lacks, of the 3rd conjugation or of the others. perfectiveOf
    // takes the pairs found by a secondary imperfective, to be given back to it.
    // all: every verb the shape of another allows as its secondary imperfective; paired: those
    // chosen as a pair (or the table's); proposedBy: the perfective each of the others comes from.
    struct Secondaries
    {
        QSet<QString> all;
        QSet<QString> paired;
        QHash<QString, QString> proposedBy;
    };
    Secondaries secondaryImperfectivesAmong(const QStringList &lemmas) const;
    VerbAspect thirdConjugationAspect(const QString &lemma, const Secondaries &secondaries,
                                      QHash<QString, QString> &perfectiveOf) const;
    VerbAspect otherConjugationAspect(const QString &lemma, const Verb &verb,
                                      QHash<QString, QString> &perfectiveOf) const;
};
