#pragma once

#include "headwordindex.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

// How common words are, from the frequency lists of the content database (rank 1 the commonest
// word of its language). A database without the lists, or a word on none, means "not common".
// Built once per database; reading allocates nothing but the answers. Compact: the words lie
// side by side in one array, sorted, with one offset and one rank each.
class CommonWords
{
public:
    // The ranks beyond which a word is no longer common enough to be suggested in place of the
    // text the reader typed.
    static constexpr int suggestedRank = 20000;

    CommonWords() = default;
    // Words with their ranks; words are case-folded, a repeat keeps its best rank.
    explicit CommonWords(const QList<QPair<QString, int>> &ranked);
    // The lists of the database at uri (see databaseUri), read through a connection of the
    // caller's own, so that any thread may build them; empty when it has none.
    static CommonWords fromDatabase(const QByteArray &uri);

    bool isEmpty() const { return ranks.empty(); }
    // The bytes the lists hold.
    size_t memoryBytes() const;
    // The rank of a case-folded word; 0 when no list holds it.
    int rank(QStringView folded) const;
    // The best rank among the listed words that begin with the case-folded text, the text
    // itself included; 0 when none does.
    int bestRankStartingWith(QStringView folded) const;
    // The words of rank up to suggestedRank within maxEdits edits of the case-folded text, in
    // the order of orderCommonFirst. At most limit words.
    QStringList near(const QString &folded, int maxEdits, int limit) const;
    // Orders spelling suggestions for the case-folded text, the likeliest first: a word's use
    // (a word on no list rarer than every listed one, one of another first letter than the
    // text's counting as half as common) times how likely the typing is made of it, each half
    // edit of typingCost 26 times less ("slad" is salad with a letter left out before sad with
    // one put in, "thene" there before ethene); among equals, the same first letter first, then
    // the given order.
    void orderCommonFirst(QStringList &suggestions, const QString &folded) const;

private:
    // Collects one word; finish() then sorts the words and keeps each once, at its best rank.
    void add(QStringView folded, int wordRank);
    void finish();
    std::u16string_view word(size_t i) const;
    // The first word not before the text.
    size_t lowerBound(std::u16string_view text) const;

    std::vector<char16_t> chars; // the words, sorted, side by side
    std::vector<quint32> starts; // where each word begins in chars, and one past the last
    std::vector<int> ranks;      // of the words, in the same order
    int rarestRank = 0;          // the largest of them
    HeadwordIndex suggestable;   // the words of rank up to suggestedRank
};
