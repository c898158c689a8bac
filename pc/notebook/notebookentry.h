#pragma once

#include <QString>

// What the notebook keeps of a dictionary entry: enough to list it, export it and open it again
// without the content database.
struct NotebookEntry
{
    int entryId = 0; // links.rowid: one entry of one dictionary, whichever form reached it
    QString link;    // the word link of the entry's own headword
    QString word;    // the entry's headword (the lemma when a form reached it)
    int dictionaryId = 0;
    QString transcription;
    QString translation; // the first sense, one line
    QString senses;      // the first senses, one a line, each after its part of speech if any
};

// The entry a word link names, read from the open content database; an empty entry (entryId 0)
// when there is none. Without senses its meaning is not read: translation and senses stay empty.
NotebookEntry notebookEntry(const QString &link, bool withSenses = true);

// The entry id (links.rowid) of a word link; 0 when the text is no word link.
int entryIdOfLink(const QString &link);
