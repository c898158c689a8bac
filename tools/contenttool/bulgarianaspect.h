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

    QString secondaryImperfective(const QString &lemma, const Verb &verb) const;
    QString prefixedBase(const QString &lemma) const;
};
