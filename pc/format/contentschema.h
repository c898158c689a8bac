#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;

// The content database's file format: its tables, and the number that names their version in
// the file's header (PRAGMA user_version). The content tool writes it; the program opens only
// a file of this version, since a file of another one may hold the same tables with other
// meanings (another markup, another index, other keys).

// Raise it with every change of what a reader finds in the file: a table, a column, the
// markup, the scrambling, the definitions index's terms. The golden tests' expected files carry
// it, so that it cannot change without them.
constexpr int contentSchemaVersion = 1;

// Creates the tables of an empty database, stamps the version and begins the transaction that
// the rows go in.
QByteArray contentSchemaSql();

// The version stamped in the file's header: 0 for a file written before stamps, -1 when it
// cannot be read.
int schemaVersionOf(sqlite3 *db);

// Why the program must not read the open database: "found version X, needs Y"; empty when its
// version is this one.
QString schemaVersionRefusal(sqlite3 *db);
