#pragma once

#include "content/contentstore.h"
#include "search/search.h"

#include <QElapsedTimer>
#include <sqlite3.h>

#include <algorithm>
#include <vector>

// Median and 99th percentile of a sample, in the sample's unit.
struct Percentiles
{
    double median = 0;
    double p99 = 0;
};

inline Percentiles percentilesOf(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    auto at = [&](double q) {
        return values[std::min(values.size() - 1, size_t(q * (values.size() - 1) + 0.5))];
    };
    return {at(0.5), at(0.99)};
}

// The floor of a search: the bare statement prepared, stepped to the end and finalized, with no
// decoding. In milliseconds.
inline double bareStatementMs(const QString &text)
{
    QElapsedTimer timer;
    timer.start();
    const QByteArray query = ftsPrefixQuery(text);
    const Statement statement = prepareSearch(query.constData(), SearchMode::All, 100);
    while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
    }
    return timer.nsecsElapsed() / 1e6;
}

// One whole search of all dictionaries, as a keystroke runs it. In milliseconds.
inline double searchMs(const QString &text)
{
    QElapsedTimer timer;
    timer.start();
    int count = 0;
    searchWords(text, &count, SearchMode::All); // reads the database: never optimised away
    return timer.nsecsElapsed() / 1e6;
}
