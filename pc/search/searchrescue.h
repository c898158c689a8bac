#pragma once

#include "search.h"

#include <QString>
#include <QStringList>

// What the search adds when the typed text finds nothing, or finds only other words while the
// same keys on another layout spell a headword.
enum class RescueKind {
    None,              // the text's own hits, as they are
    ShowingResultsFor, // no hits; results are the hits of text, a reading of the typed keys
    DidYouMean,        // the text has hits, none of them itself; text is a headword it reads as
    Suggestions,       // no hits and no reading; suggestions are headwords a few edits away
};

struct SearchRescue
{
    RescueKind kind = RescueKind::None;
    QString text;
    QStringList suggestions;
    QList<SearchResult> results;
};

// True when a hit is the text itself, case aside.
bool hitsIncludeText(const QList<SearchResult> &hits, const QString &text);

// The other readings of a typed text, likeliest first: the same keys on another keyboard layout
// (both ways), then Bulgarian spelt in Latin letters read as Cyrillic (at most
// transliterationLimit of those).
QStringList typedTextReadings(const QString &text, int transliterationLimit);

// The rescue for a text and its hits in a search mode. A text whose hits include itself gets
// None at once; with other hits only the readings are looked up, exactly; with no hits the
// first reading that finds something is searched, else the spelling suggestions that find
// something are given. The words of the database are read into memory on the first miss.
SearchRescue rescueSearch(const QString &text, const QList<SearchResult> &hits, SearchMode mode);
