#pragma once

#include "search.h"
#include "termmatch.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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
    // When fewer than five entries hold every word of two or more: those that hold most of them
    // (all but one, then all but two, down to half), best first, after the hits (and with them
    // no more than 100).
    QList<DefinitionHit> nearHits;
};

// Searches the meanings of all five dictionaries: every typed word must occur in an entry (the
// last one as a prefix while it is being typed; an irregular form also as its lemma), ranked by
// relevance, a word in a first sense above one in another sense, and that above one in the
// headword, an example, a relation or the kinds of the senses. Of the English dictionary, a
// sense with several names is listed once, and a broader word before its narrower kinds. A very
// common word is ranked among the first 1,000 matches only, and counted up to 10,000. A damaged
// index gives no hits; a text without words gives none and reads nothing.
DefinitionResults searchDefinitions(const QString &text);

// The FTS5 query of the typed words: each one quoted, so none is FTS5 syntax, all of them
// required, the last whole or as a prefix when it is still being typed. Empty without words.
QByteArray ftsDefinitionQuery(const TypedTerms &terms);

// The FTS5 query of the entries that hold count of the typed words: one group for each choice of
// them. Empty unless count is at least one and less than the number of words.
QByteArray ftsSomeWordsQuery(const TypedTerms &terms, int count);

// A line of the meaning that shows where the typed words occur, with their places in it; and
// the sense it begins in: its definition (without the brackets after it, where the entries of a
// sense's several names differ: the rows of synonyms show the same one), the first of its other
// names, as its bracket "[= ...]" lists them (the English dictionary's first is the sense's own
// name, so it names another entry's headword there), and the kinds its brackets "[type of:
// ...]" and "[instance of: ...]" name.
struct DefinitionSnippet
{
    QString text;
    QList<TermSpan> marks;
    QString sense;
    QString senseFirstName;
    QStringList senseKinds;
};
// withSense false leaves the sense and its names empty, for the rows that never use them.
DefinitionSnippet definitionSnippet(const QString &meaning, const TypedTerms &terms,
                                    bool withSense = true);
