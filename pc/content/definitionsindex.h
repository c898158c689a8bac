#pragma once

#include <QString>

struct sqlite3;

// The definitions index: every entry's meaning text, as its page shows it, in an FTS5 table
// without content of its own (the meanings stay stored once, scrambled), one row per entry with
// the entry's link row id as its rowid. Three columns, so that the ranking can weigh where a
// word occurs: the first sense of each section, the other senses, and what only accompanies a
// sense (the headword, examples, bracketed relations, labels).
struct DefinitionText
{
    QString first;
    QString other;
    QString extra;
};

// The columns of one entry's meaning.
DefinitionText definitionText(const QString &meaning, const QString &headword, bool wordNet);

// Creates and fills the index from the words, links and meanings already written, in link
// order, so that the same content gives the same file. Sets error on failure.
bool writeDefinitionsIndex(sqlite3 *db, QString *error);
