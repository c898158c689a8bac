#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The words of a text as the content database's FTS indexes cut and fold them: runs of letters,
// digits and marks, lower-cased, with the diacritics of Latin letters dropped (so "Café" is
// "cafe", while Cyrillic "й" stays "й", as the indexes keep it).
struct TermSpan
{
    qsizetype start = 0;
    qsizetype length = 0;
};

// The folded words of text, in order.
QStringList foldedTerms(QStringView text);

// One folded character of the indexes' folding.
QChar foldedChar(QChar c);

// The words typed into the search box, folded, with whether the last is still being typed (the
// text ends inside it, and it has two letters or more) and so matches as a prefix.
struct TypedTerms
{
    QStringList words;
    bool lastIsPrefix = false;
};
TypedTerms typedTerms(QStringView text);

// The words of text that the typed words match: a whole word for every typed word, a word that
// begins with the last one when it is a prefix. In order, never overlapping.
QList<TermSpan> findTerms(QStringView text, const TypedTerms &terms);
