#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Writes meanings in the markup the program's meaning parser reads: Roman headings with a
// part-of-speech line, numbered senses, a parenthesised label of at most 24 code units.
struct SenseText
{
    QString label;
    QString text;
};

struct SectionText
{
    QString partOfSpeech; // one of the parser's marks, or empty
    QList<SenseText> senses;
    // Lines written as they are between the heading and the first sense: a grammatical note
    // (м. р.) and paradigm tables ("|| heading | cell", then "| cell | cell" rows).
    QStringList lead = {};
};

QString composeMeaning(const QList<SectionText> &sections);
// As composeMeaning, but senses of sections without a part of speech come first and without a
// heading, so that no bare "I." stands above them.
QString composeUnmarkedFirst(const QList<SectionText> &sections);

// A label the parser will take back whole; empty when the text cannot be one.
QString labelOrEmpty(const QString &text);

// Headwords and stored words never keep stress marks: the tokenizer would split them there.
QString plainWord(const QString &word);
bool hasStressMark(const QString &word);

// Text on one line, with runs of white space folded.
QString oneLine(const QString &text);

// WordNet's TeX-style quotes (`to', ``so'') as typographic ones (‘to’, “so”); the plain double
// quote stays the mark of examples.
QString typographicQuotes(const QString &text);
