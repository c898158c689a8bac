#pragma once

#include <QString>
#include <QStringList>

// The key that says the headword of the page on show; the speaker button's tooltip names it.
inline constexpr char sayHeadwordShortcut[] = "F4";

// One entry's page and what the window needs beside it.
struct WordPage
{
    QString html;    // the whole page; empty when there is no such entry
    QString sayLink; // the speaker button's link, which says the headword
    // The word links of the headword in every dictionary, by dictionary id: the n-th is what
    // Ctrl+n opens.
    QStringList dictionaryLinks;
    // The entry's meaning was too long to show whole: its beginning is shown.
    bool shortened = false;
};

// One entry on the page, or every entry of the headword: the one named first, then the others
// in dictionary order, each under its dictionary's name.
enum class PageLayout { OneEntry, EveryDictionary };

// The page of the entry named by a word link's key text, or an empty page when there is none.
// Every text from the database is escaped: the page shows it, it never becomes markup. A meaning
// longer than maxShownMeaningBytes is cut at a line break before it and says so on the page.
WordPage buildWordPage(const QString &keyText, PageLayout layout = PageLayout::OneEntry);
// The anchor name of the n-th entry (from 1) of a page of every dictionary.
QString entrySectionName(int n);

// The word link of the entry an entry link names; empty when that dictionary has no such
// headword (or the link is no entry link).
QString entryLinkTarget(const QString &link);

// A word form with the lemma whose entry it reached, "went → go"; the word alone when the lemma
// is empty.
QString formAndLemma(const QString &word, const QString &lemma);
