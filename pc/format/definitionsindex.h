#pragma once

#include <QHash>
#include <QString>

struct sqlite3;

// The definitions index: every entry's meaning text, as its page shows it, in an FTS5 table
// without content of its own (the meanings stay stored once, scrambled), one row per entry with
// the entry's link row id as its rowid. Four columns, so that the ranking can weigh where a
// word occurs: the first sense of each section, the other senses, what only accompanies a
// sense (the headword, examples, bracketed relations, labels), and what the page does not show
// but a reader may describe a word by: the definitions of the kinds its commonest senses are
// kinds of (a dog is a canine, "fissiped mammals ..."), which the content tool gives.
struct DefinitionText
{
    QString first;
    QString other;
    QString extra;
    QString kinds;
};

// The columns of one entry's meaning.
DefinitionText definitionText(const QString &meaning, const QString &headword, bool wordNet);

// Creates and fills the index from the words, links and meanings already written, in link
// order, so that the same content gives the same file; kinds holds the kinds column's text by
// link row id. Sets error on failure.
bool writeDefinitionsIndex(sqlite3 *db, const QHash<int, QString> &kinds, QString *error);
