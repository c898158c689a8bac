#pragma once

#include "search.h"

#include <QString>
#include <QStringList>

// What the search adds when the typed text finds nothing, or finds only other words while the
// same keys on another layout spell a headword.
enum class RescueKind {
    None,              // the text's own hits, as they are
    ShowingResultsFor, // no hits; results are the hits of text, a reading of the typed keys;
                       // suggestions, when any, are common words an edit or two away that are
                       // commoner than the reading, offered above it
    DidYouMean,        // the text has only weak hits; suggestions (text the first) are headwords
                       // it reads as on another layout, or common words an edit or two away
    Suggestions,       // no hits and no reading; suggestions are headwords a few edits away
    EachWord,          // no hits for a text of several words; results are the hits of each of
                       // them (suggestions), its lemma's entries first
};

// What the rescue looked for when the text had no hits, for a page that says so.
struct RescueTries
{
    bool layouts = false;         // the same keys on another keyboard layout
    bool transliteration = false; // Bulgarian spelt in Latin letters
    bool spelling = false;        // headwords a few edits away
    bool eachWord = false;        // the words of the text one by one
};

struct SearchRescue
{
    RescueKind kind = RescueKind::None;
    QString text;
    QStringList suggestions;
    QList<SearchResult> results;
    RescueTries tried;
    // Made before the headwords were read (see HeadwordIndexLoader): asked again once they are,
    // it may find more.
    bool withoutWords = false;
};

// True when a hit is the text itself, case aside.
bool hitsIncludeText(const QList<SearchResult> &hits, const QString &text);

// The other readings of a typed text, likeliest first: the same keys on another keyboard layout
// (both ways), then Bulgarian spelt in Latin letters read as Cyrillic (at most
// transliterationLimit of those).
QStringList typedTextReadings(const QString &text, int transliterationLimit);

// The common words that a text with only weak hits may stand for: an edit away (two for a text
// of six letters or more), in the mode's dictionaries, at most two. None for a text that begins
// a common word, as a half-typed word does, nor without frequency lists in the database.
QStringList weakHitSuggestions(const QString &text, SearchMode mode);

// The hits of each word of a text (the first eight): for each, its entries (the lemma's first, at
// most three), or when it has none those of its rescue (its likeliest word only; the first three
// such words), or the first phrases it begins. No entry comes twice. With readAs,
// each word searched appends the word whose entries it shows (lower-cased; the word itself when
// no rescue read it as another).
QList<SearchResult> eachWordResults(const QStringList &words, SearchMode mode,
                                    QStringList *readAs = nullptr);

// The rescue for a text and its hits in a search mode. A text whose hits include itself gets
// None at once; with other hits only the readings are looked up, exactly, then the common words
// an edit away (weakHitSuggestions); with no hits, a text of several words is searched word by
// word (or, when the words as read make a phrase headword, that phrase), and a single word gets
// the first reading that finds something (with a commoner word an edit away offered above a
// rare one), else the spelling suggestions that find something, the likeliest first. The
// first miss or text with hits starts reading the headwords and the frequency lists into memory
// on another thread; until they are read a miss is answered from the database alone and weak
// hits get no suggestion (withoutWords says so, to ask again). A text longer than
// three times every headword gets no readings and no suggestions: the work of one call grows with
// the text no faster than linearly. When text is the typed text without the marks around it
// (withoutSurroundingMarks), typed gives it as typed, lower-cased: the readings of its keys come
// first, as the Bulgarian layouts have letters on the keys of , . ; [ ] and `.
SearchRescue rescueSearch(const QString &text, const QList<SearchResult> &hits, SearchMode mode,
                          const QString &typed = QString());
