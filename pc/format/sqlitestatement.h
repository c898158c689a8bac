#pragma once

#include <QString>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// Every prepared statement, of the store and of any other connection, is owned by a Statement:
// it is finalized when its owner lets go of it, so no early return can leak one. Null when
// preparing or binding failed, which every reader takes as "no rows".
struct StatementFinalizer
{
    void operator()(sqlite3_stmt *statement) const;
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Prepares one SQL statement on a connection; null when it cannot be prepared.
Statement prepareStatement(sqlite3 *connection, const char *sql);

// A text column as a string; a null text gives an empty string.
QString columnText(sqlite3_stmt *statement, int column);
