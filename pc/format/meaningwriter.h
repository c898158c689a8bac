#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Writes meanings in the markup the meaning parser reads (format/meaningparser.h), within the
// limits of format/meaningmarkup.h: Roman headings with a part-of-speech line, numbered senses,
// a parenthesised label.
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

// Text on one line, with runs of white space folded.
QString oneLine(const QString &text);
