#pragma once

#include "contentsource.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

// How common a word is, from open frequency lists: English from SUBTLEXus (spoken American
// English from film subtitles), Bulgarian from a list of film-subtitle words. Words are kept
// lower-cased as the search lower-cases the box text; rank 1 is the commonest word of its
// language. The two languages never share a word: English keeps Latin letters only, Bulgarian
// Cyrillic only.
class WordFrequency : public ContentSource
{
public:
    bool read(const SourceFiles &files) override;

    // The JSON array of {"word", "count"} objects, commonest first. Returns the words read.
    int addEnglish(const QByteArray &json);
    // One word a line, commonest first. Returns the words read.
    int addBulgarian(const QString &text);

    // 0 when the word is on no list.
    int rank(const QString &word) const { return ranks.value(word.toLower()); }
    // Lemmas take the best rank of their forms: the list counts forms, and a Bulgarian verb's
    // dictionary form (the first person, означавам) is rarer than its third (означава).
    void addForms(const QList<QPair<QString, QString>> &formsAndLemmas);
    // The rank of a word, or of the best of its forms; 0 when neither is listed.
    int lemmaRank(const QString &lemma) const;
    const QHash<QString, int> &all() const { return ranks; }
    // The lower-case English words the list spells with a capital (August, Rocky, Bill): most of
    // their count is a name's or a month's, not the common word's.
    const QSet<QString> &capitalised() const { return capitalisedWords; }
    // How many words read gave each list.
    int englishCount() const { return englishRanked; }
    int bulgarianCount() const { return bulgarianRanked; }

private:
    // Appends words in the order given; a repeat (after lower-casing) keeps its first rank.
    int addRanked(const QStringList &words, bool cyrillic);
    QHash<QString, int> ranks;
    int englishRanked = 0;
    int bulgarianRanked = 0;
    QHash<QString, int> lemmaRanks; // lower-case lemma -> best rank of a form
    QSet<QString> capitalisedWords;
};
