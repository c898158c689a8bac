#pragma once

#include "notebookentry.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The notebook's words for other programs. Both forms hold, for each word, the word, its
// transcription, its first senses and its dictionary's name, in the list's order.

// A tab-separated text (UTF-8), one word a line; the senses are joined with "; ". Its first
// lines are the comments that flash-card programs read as the file's layout.
QByteArray tabSeparatedText(const QList<NotebookEntry> &entries);

// A flash-card deck package (.apkg): a zip holding the collection file "collection.anki2"
// (SQLite, schema 11) and an empty media list. One note and one new card per word, the word on
// the front, transcription, senses and dictionary on the back. Notes keep the same identity
// from one export to the next, so importing again updates them instead of adding copies.
// Empty when the package cannot be written.
QByteArray ankiPackage(const QList<NotebookEntry> &entries, const QString &deckName,
                       qint64 nowMsecs);

// The note fields of an entry, in order: Word, Transcription, Meaning, Dictionary; HTML.
QStringList ankiFields(const NotebookEntry &entry);
