#include "resultrows.h"

namespace {

ResultRow hitRow(const SearchResult &hit)
{
    ResultRow row;
    row.hit = hit;
    return row;
}

ResultRow textRow(ResultRowKind kind, const QString &text, bool besideHits = false)
{
    ResultRow row;
    row.kind = kind;
    row.text = text;
    row.besideHits = besideHits;
    return row;
}

} // namespace

QList<ResultRow> resultRows(const QList<SearchResult> &hits, const SearchRescue &rescue)
{
    QList<ResultRow> rows;
    rows.reserve(hits.size() + rescue.results.size() + rescue.suggestions.size() + 1);
    if (rescue.kind == RescueKind::DidYouMean || rescue.kind == RescueKind::ShowingResultsFor)
        for (const QString &suggestion : rescue.suggestions)
            rows.append(textRow(ResultRowKind::Suggestion, suggestion, true));
    for (const SearchResult &hit : hits)
        rows.append(hitRow(hit));
    switch (rescue.kind) {
    case RescueKind::None:
    case RescueKind::DidYouMean:
        break;
    case RescueKind::ShowingResultsFor:
        rows.append(textRow(ResultRowKind::Notice, rescue.text));
        for (const SearchResult &hit : rescue.results)
            rows.append(hitRow(hit));
        break;
    case RescueKind::EachWord: {
        ResultRow notice =
            textRow(ResultRowKind::Notice, rescue.suggestions.join(QLatin1Char(' ')));
        notice.eachWord = true;
        rows.append(notice);
        for (const SearchResult &hit : rescue.results)
            rows.append(hitRow(hit));
        break;
    }
    case RescueKind::Suggestions:
        for (const QString &suggestion : rescue.suggestions)
            rows.append(textRow(ResultRowKind::Suggestion, suggestion));
        break;
    }
    return rows;
}
