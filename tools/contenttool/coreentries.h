#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The hand-written entries of a learner's core, as its data files hold them (the format is
// described in the header of every such file). The reader knows nothing of a language beyond
// what CoreLanguage gives it, so that cores of both languages read alike.

struct CoreSense
{
    int line = 0;         // of the sense's first line, for messages
    QString registerMark; // разг., книж., ... or empty for a neutral sense
    QString label;        // a short note in the translation's language, or empty
    QString definition;   // in the headword's language
    QStringList equivalents;
    QString example;
    QString translation;
};

struct CoreSection
{
    QString partOfSpeech;
    QList<CoreSense> senses;
    // Its own stressed spelling where it differs from the headword's (the verb лъ́жа beside the
    // noun лъжа́), or empty.
    QString stressed;
};

struct CoreEntry
{
    QString file;
    int line = 0;
    QString headword; // as written, with its stress marks
    QList<CoreSection> sections;
};

struct CoreLanguage
{
    QStringList partsOfSpeech;
    QStringList registers;
    // The vowel letters a stress mark may follow; empty where the language marks no stress.
    QString vowels;
    int maxExampleWords = 12;
};

// The stress mark of the core files: U+0301 after the stressed vowel.
inline constexpr char16_t coreStressMark = u'\u0301';

// Reads one data file. Every line that breaks the format, and every entry that breaks its
// rules (a stress mark after no vowel or twice in a word, a word of several syllables without
// one, a sense without its definition, equivalents or example, an example over the length, the
// same sense twice), is said in errors as "file:line: what"; the entries read are returned
// also then.
QList<CoreEntry> readCoreEntries(const QString &text, const QString &file,
                                 const CoreLanguage &language, QStringList *errors);

// The words of a text in the order written: letters, with inner hyphens and stress marks.
QStringList coreWords(const QString &text);
