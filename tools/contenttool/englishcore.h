#pragma once

#include "curatedentries.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The learner's core of English / Bulgarian: the entries we write for the commonest English
// words and their phrasal verbs (englishcore/*.txt), which stand in the dictionary instead of
// the sources' entries of those headwords.
struct EnglishCore
{
    QList<CuratedEntry> entries; // files by name, entries in file order
    QStringList faults;          // of the files, and headwords written twice
};

// Every .txt file of the folder but format.txt, by file name.
EnglishCore readEnglishCore(const QString &folder);

// The entry's meaning in the markup the page renders: per part of speech a heading, the forms
// line and the numbered senses, "(label; register) equivalents — "example" — "translation""; the
// phrasal verbs and idioms as word links in a last section. lead (the line a form of a commoner
// lemma opens with: "past tense of {{leave}}") comes first when given.
QString englishCoreMeaning(const CuratedEntry &entry, const QString &lead = QString());

// The forms of a phrasal verb or verb idiom made from its verb's (took: took off), or none when
// the headword is one word.
QStringList phraseForms(const QString &headword, const QStringList &verbForms);

// The longer phrases a learner types for an entry, read from its use line without the places of
// the object: look forward to (from "look forward to sth"), take care of (from "take care (of
// sb/sth)"); only those that begin with the headword and are longer.
QStringList usePhrases(const CuratedEntry &entry);
