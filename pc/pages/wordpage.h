#pragma once

#include <QString>
#include <QStringList>

// The key that says the headword of the page on show; the speaker button's tooltip names it.
inline constexpr char sayHeadwordShortcut[] = "F4";

// The HTML of the entry named by a word link's key text, or an empty string when there is no
// such entry. When dictionaryLinks is given, the word links of the headword in every dictionary
// (by dictionary id) are appended to it; it is never cleared here.
QString buildWordPage(const QString &keyText, QStringList *dictionaryLinks = nullptr);

// A word form with the lemma whose entry it reached, "went → go"; the word alone when the lemma
// is empty.
QString formAndLemma(const QString &word, const QString &lemma);
