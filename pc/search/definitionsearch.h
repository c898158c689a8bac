#pragma once

#include "search.h"
#include "termmatch.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One entry whose meaning holds the typed words: its row as the list shows it, with a snippet of
// the meaning around the words in place of the preview, and where those words stand in it.
struct DefinitionHit
{
    SearchResult result;
    QList<TermSpan> marks; // in result.preview
};

struct DefinitionResults
{
    QList<DefinitionHit> hits;  // the best 100, best first
    int total = 0;              // every entry that matched, also beyond the 100
    bool moreThanTotal = false; // more matched than total, where the count stopped
    bool indexMissing = false;  // a database built before there was a definitions index
};

// Searches the meanings of all five dictionaries: every typed word must occur in an entry (the
// last one as a prefix while it is being typed), ranked by relevance, a word in the headword or
// a first sense above one in an example or relation. A very common word is ranked among the
// first 2,000 matches only, and counted up to 10,000. A damaged index gives no hits; a text
// without words gives none and reads nothing.
DefinitionResults searchDefinitions(const QString &text);

// The FTS5 query of the typed words: each one quoted, so none is FTS5 syntax, all of them
// required, the last with a prefix marker when it is still being typed. Empty without words.
QByteArray ftsDefinitionQuery(const TypedTerms &terms);

// A line of the meaning that shows where the typed words occur, with their places in it.
struct DefinitionSnippet
{
    QString text;
    QList<TermSpan> marks;
};
DefinitionSnippet definitionSnippet(const QString &meaning, const TypedTerms &terms);
