#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Entries we write by hand as data files (tools/contenttool/englishcore): line-based, one key
// a line, so that several writers can work on files of their own and a test can read every
// field. The layout is documented in englishcore/format.txt; nothing in it is particular to one
// language, so a Bulgarian core can be read the same way.
struct CuratedSense
{
    int number = 0;
    QString label; // a short label that tells the sense apart, in the reader's language
    QString equivalents; // "вземам, взема; качвам се на": groups by "; ", words by ", "
    QString reg;         // register of the headword in this sense (informal, formal, ...)
    QStringList keys;    // WordNet 3.0 sense keys; empty for a word WordNet lacks ("wn -")
    QString example;     // the example sentence in the headword's language
    QString translation; // its translation
    int line = 0;        // where the sense begins in its file
};

struct CuratedSection
{
    QString partOfSpeech; // n., v., adj., ...
    QString forms;        // the irregular forms, as shown ("took, taken")
    QList<CuratedSense> senses;
};

struct CuratedEntry
{
    QString headword;    // as searched: take, look after, of course
    QString use;         // the pattern a learner needs ("look after sb"), or empty
    QStringList phrases; // the headwords of its phrasal verbs and idioms, commonest first
    QList<CuratedSection> sections;
    QString file;
    int line = 0;
};

struct CuratedFile
{
    QList<CuratedEntry> entries;
    QStringList faults; // "file:line: what", in line order; empty for a sound file
};

// Reads one data file; fileName only names it in faults. A file with faults still gives the
// entries it could read.
CuratedFile parseCuratedEntries(const QString &text, const QString &fileName);

// The words of an equivalents text, each group's and each word's text trimmed, in order
// ("вземам, взема; качвам се на" -> вземам, взема, качвам се на).
QStringList curatedEquivalents(const QString &equivalents);
