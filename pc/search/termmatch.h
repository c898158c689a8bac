#pragma once

#include "format/indexterms.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// Where a text's words are the typed ones, in the terms of format/indexterms.h.
struct TermSpan
{
    qsizetype start = 0;
    qsizetype length = 0;
};

// The words typed into the search box, folded, with whether the last is still being typed (the
// text ends inside it, and it has four letters or more) and so matches as a prefix. Words that
// only join others ("the", "of", "на", "за") are left out when the text has other words (also
// while being typed: "of" matches as many words as it begins), and so is a last word of one
// letter still being typed. Each word counts once, a word longer than any in the dictionaries
// not at all, and only the first eight are kept, so that a pasted page costs what a
// description does.
struct TypedTerms
{
    QStringList words;
    QStringList stems; // the words as the definitions index holds them
    // Other stems that each word matches as well: those of the lemmas it is an irregular form
    // of ("teeth": tooth). Empty, or one list per word.
    QList<QStringList> otherStems;
    bool lastIsPrefix = false;
    bool joiningWordsLeft = false; // a description in words of one's own, rather than a term
};
TypedTerms typedTerms(QStringView text);

// Gives each typed word the stems of its lemmas (which lemmasOf tells) that differ from its own.
void addLemmaStems(TypedTerms &terms, const std::function<QStringList(const QString &)> &lemmasOf);

// indexedTerm of a folded word, remembered from call to call: the meanings that one search
// reads share most of their words, and stemming a word costs more than finding it again.
QString rememberedStem(const QString &folded);

// The words of text that the typed words match: a word with the stem of a typed word or one of
// its other stems, a word that begins with the last one when it is a prefix. In order, never
// overlapping.
QList<TermSpan> findTerms(QStringView text, const TypedTerms &terms);
