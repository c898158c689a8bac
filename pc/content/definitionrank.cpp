#include "definitionrank.h"

#include "contentstore.h"

#include <QtGlobal>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// BM25's usual constants, as FTS5's own bm25() has them.
constexpr double saturation = 1.2;
constexpr double lengthWeight = 0.75;
// The argument after the four column weights.
constexpr int knownRowsArgument = 4;

// What one query weighs its rows by: each phrase's rarity and each column's average length;
// with room for a row's figures, so that scoring a row allocates nothing.
struct QueryStats
{
    std::vector<double> rarity;
    std::vector<double> averageLength;
    std::vector<double> scale;
    std::vector<double> frequency;
};

int countRow(const Fts5ExtensionApi *, Fts5Context *, void *rows)
{
    ++*static_cast<sqlite3_int64 *>(rows);
    return SQLITE_OK;
}

void deleteStats(void *stats)
{
    delete static_cast<QueryStats *>(stats);
}

// Read once per query, on its first row, and kept with the query.
QueryStats *queryStats(const Fts5ExtensionApi *api, Fts5Context *fts, int argc,
                       sqlite3_value **argv, int *rc)
{
    if (auto *stats = static_cast<QueryStats *>(api->xGetAuxdata(fts, 0)))
        return stats;
    auto stats = std::make_unique<QueryStats>();
    sqlite3_int64 rows = 0;
    *rc = api->xRowCount(fts, &rows);
    for (int column = 0; *rc == SQLITE_OK && column < api->xColumnCount(fts); ++column) {
        sqlite3_int64 tokens = 0;
        *rc = api->xColumnTotalSize(fts, column, &tokens);
        stats->averageLength.push_back(rows > 0 ? std::max(1.0, double(tokens) / double(rows))
                                                : 1.0);
    }
    // The rows of each phrase, when the caller knows them (the fifth argument, a blob of one
    // 64-bit count per phrase in the query's order), else counted here: reading every row of a
    // common word's phrase costs more than the ranking itself.
    const int phrases = api->xPhraseCount(fts);
    std::vector<sqlite3_int64> known;
    if (argc > knownRowsArgument && sqlite3_value_type(argv[knownRowsArgument]) == SQLITE_BLOB &&
        sqlite3_value_bytes(argv[knownRowsArgument]) == int(sizeof(sqlite3_int64)) * phrases) {
        known.resize(size_t(phrases));
        std::memcpy(known.data(), sqlite3_value_blob(argv[knownRowsArgument]),
                    sizeof(sqlite3_int64) * size_t(phrases));
    }
    for (int phrase = 0; *rc == SQLITE_OK && phrase < phrases; ++phrase) {
        sqlite3_int64 hits = 0;
        if (!known.empty())
            hits = known.at(size_t(phrase));
        else
            *rc = api->xQueryPhrase(fts, phrase, &hits, countRow);
        // As bm25(): a word in most rows still weighs a little.
        const double rarity = std::log((double(rows - hits) + 0.5) / (double(hits) + 0.5));
        stats->rarity.push_back(rarity > 0 ? rarity : 1e-6);
    }
    if (*rc != SQLITE_OK)
        return nullptr;
    QueryStats *kept = stats.release();
    // On failure SQLite deletes what it was given.
    *rc = api->xSetAuxdata(fts, kept, deleteStats);
    return *rc == SQLITE_OK ? kept : nullptr;
}

void definitionRank(const Fts5ExtensionApi *api, Fts5Context *fts, sqlite3_context *context,
                    int argc, sqlite3_value **argv)
{
    int rc = SQLITE_OK;
    QueryStats *stats = queryStats(api, fts, argc, argv, &rc);
    if (!stats) {
        sqlite3_result_error_code(context, rc);
        return;
    }
    // Each column's weight, less in a column longer than that column is on average.
    std::vector<double> &scale = stats->scale;
    scale.clear();
    for (size_t column = 0; rc == SQLITE_OK && column < stats->averageLength.size(); ++column) {
        int length = 0;
        rc = api->xColumnSize(fts, int(column), &length);
        const double weight =
            int(column) < qMin(argc, knownRowsArgument) ? sqlite3_value_double(argv[column]) : 1.0;
        scale.push_back(
            weight / (1 - lengthWeight + lengthWeight * length / stats->averageLength.at(column)));
    }
    std::vector<double> &frequency = stats->frequency;
    frequency.assign(stats->rarity.size(), 0.0);
    int instances = 0;
    if (rc == SQLITE_OK)
        rc = api->xInstCount(fts, &instances);
    for (int i = 0; rc == SQLITE_OK && i < instances; ++i) {
        int phrase = 0;
        int column = 0;
        int offset = 0;
        rc = api->xInst(fts, i, &phrase, &column, &offset);
        if (rc == SQLITE_OK)
            frequency.at(size_t(phrase)) += scale.at(size_t(column));
    }
    if (rc != SQLITE_OK) {
        sqlite3_result_error_code(context, rc);
        return;
    }
    double score = 0;
    for (size_t phrase = 0; phrase < frequency.size(); ++phrase) {
        const double f = frequency.at(phrase);
        score += stats->rarity.at(phrase) * f * (saturation + 1) / (f + saturation);
    }
    sqlite3_result_double(context, -score);
}

} // namespace

bool addDefinitionRank(sqlite3 *db)
{
    fts5_api *api = nullptr;
    if (const Statement statement = prepareStatement(db, "SELECT fts5(?1)")) {
        sqlite3_bind_pointer(statement.get(), 1, static_cast<void *>(&api), "fts5_api_ptr",
                             nullptr);
        sqlite3_step(statement.get());
    }
    return api && api->iVersion >= 2 &&
           api->xCreateFunction(api, "definition_rank", nullptr, definitionRank, nullptr) ==
               SQLITE_OK;
}
