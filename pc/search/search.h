#pragma once

#include "content/contentstore.h"

#include <QList>
#include <QString>

// One hit of a search.
struct SearchResult
{
    QString word;    // the matched headword or form, as stored
    QString preview; // one line of the meaning, plain text, not escaped
    int dictionaryId = 0;
    QString link;  // word link of the matched word and the entry's link row
    QString lemma; // the headword whose entry a form reached; empty for a word's own entry
    // Set when the preview was left for later (Previews::Later): the meaning whose preview
    // previewOfMeaning gives.
    int previewMeaningId = 0;
};

// Whether a search reads each hit's preview, or leaves it for a list that shows only a few of its
// hits to read when it shows them.
enum class Previews { Now, Later };

// Runs one prefix search (at most 100 rows, taken in word-id order) and returns the hits by
// falling score, database order among equals. *count ends equal to the number returned. An
// unusable database yields an empty list (see takeDatabaseError). A text of many tokens costs
// no more than a few times what the longest word it matches holds. A text no word holds that
// has an object pronoun inside (gave it up) gives the hits of the text without it (gave up).
QList<SearchResult> searchWords(const QString &text, int *count, SearchMode mode,
                                Previews previews = Previews::Now);

// The score of a hit: common prefix length of the case-folded strings, plus a bonus when one
// is a prefix of the other and the word is at most 49 code units longer than the text.
// The hits of the words whose first token is the text's (the word, its forms and the phrases it
// begins), ordered as searchWords orders them: at most 100, and few where many words only begin
// with the same letters.
QList<SearchResult> searchWholeWord(const QString &text, SearchMode mode);

int searchScore(const QString &word, const QString &text);

// The meaning flattened to one line and cut at 160 code units.
QString meaningPreview(const QString &meaning);

// The preview of a stored meaning blob, decoding no more of it than the preview needs.
QString previewOfBlob(const void *blob, int size, int meaningId);

// The preview of a meaning of the open database, as a search with its previews gives it.
QString previewOfMeaning(int meaningId);
