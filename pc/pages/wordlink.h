#pragma once

#include "content/contentstore.h"

#include <QLatin1String>
#include <QString>

inline constexpr QLatin1String wordLinkPrefix("vellox://word?id=");
inline constexpr QLatin1String searchLinkPrefix("vellox://search?id=");
// Searches the text in all dictionaries, whatever the search mode.
inline constexpr QLatin1String searchAllLinkPrefix("vellox://search-all?text=");
// Searches the text in the definitions once, whatever the search mode: the history's entry of
// such a search.
inline constexpr QLatin1String searchDefinitionsLinkPrefix("vellox://search-definitions?text=");
// Opens a headword's entry in a dictionary by its text: "vellox://entry?dict=" + the id + "&text="
// + the text, percent-encoded like a say link. Pages name related words so, and the link finds
// the entry when it is followed.
inline constexpr QLatin1String entryLinkPrefix("vellox://entry?");
inline constexpr QLatin1String licenceLinkPrefix("vellox://wordnet_lic");
// Says a text aloud; a command, never a page, so it never enters the history.
inline constexpr QLatin1String sayLinkPrefix("vellox://say?");

// The resource page a licence link shows: "vellox://wordnet_lic" (and any text after it) shows
// WordNet's licence, "vellox://" + name + "_lic" the sources page of a dictionary; empty for any
// other link.
QString licencePageUrl(const QString &link);

// "vellox://word?id=" + the word id in hex + the link row id in hex padded to 8 digits.
QString wordLink(int wordId, int linkRowId);

// A word link whose page marks the words of a search in the definitions: the word link, then
// "&find=" and the search text, percent-encoded.
QString wordLinkFinding(int wordId, int linkRowId, const QString &text);
// The search text of such a link's payload (the text after the prefix); empty for any other.
QString findTextOf(const QString &keyText);

// "vellox://say?dict=" + the dictionary id + "&text=" + the text, percent-encoded so that the
// link is safe inside an HTML attribute.
QString sayLink(const QString &text, int dictionaryId);

// "vellox://search-all?text=" + the text, percent-encoded like a say link's.
QString searchAllLink(const QString &text);
// The text of a search-all link; empty when the link is not one.
QString decodeSearchAllLink(const QString &link);
// The same for a search in the definitions.
QString searchDefinitionsLink(const QString &text);
QString decodeSearchDefinitionsLink(const QString &link);

// The text and dictionary id of a say link (or of an entry link); an empty text when the link is
// not one.
struct DictionaryText
{
    QString text;
    int dictionaryId = 0;
};
DictionaryText decodeSayLink(const QString &link);

QString entryLink(const QString &text, int dictionaryId);
// The text and dictionary of an entry link; an empty text when the link is not one.
DictionaryText decodeEntryLink(const QString &link);

// The key of a word link's payload (up to a "&find=" field); 0 when the text is not hexadecimal
// or is 0.
WordKey decodeWordKey(const QString &keyText);
