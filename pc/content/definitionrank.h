#pragma once

struct sqlite3;

// Adds the ranking function of the definitions index to a connection: "definition_rank(
// definitions_fts, first, other, extra, kinds[, rows])" scores a match as BM25 does (smaller is
// better), with the column weights given, but measures each column against that column's own
// average length. FTS5's bm25() measures the whole row, so that an everyday word's first sense,
// short as it is, lost to a rare word's only sense for the many other senses and examples beside
// it. rows, when given, is a blob of one 64-bit count for each phrase of the query, in its order:
// the rows that hold it, which the function otherwise counts for every query anew. False when the
// connection has no FTS5.
bool addDefinitionRank(sqlite3 *db);
