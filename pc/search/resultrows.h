#pragma once

#include "search.h"
#include "searchrescue.h"

#include <QList>
#include <QString>

// A row is a hit, a line that tells what the list shows, or a suggestion that searches.
enum class ResultRowKind {
    Hit = 0,
    Notice = 1,
    Suggestion = 2,
};

// One row of the result list, before it is dressed for the screen.
struct ResultRow
{
    ResultRowKind kind = ResultRowKind::Hit;
    SearchResult hit; // a Hit row's result
    // A Notice: the reading whose results follow; a Suggestion: the text it searches for.
    QString text;
    // A Suggestion above hits of the typed text itself or above a reading of it, offered
    // instead of them.
    bool besideHits = false;
    // A Notice above the hits of each word of the typed text, which has none as a whole.
    bool eachWord = false;
};

// The rows of a search in the order the list shows them: the "did you mean" rows above the typed
// text's own hits (or above its reading), then the hits, then the rescue's notice with the hits
// of its reading or of each word, or its suggestions. The window and the benches both read the list
// through this order.
QList<ResultRow> resultRows(const QList<SearchResult> &hits, const SearchRescue &rescue);
