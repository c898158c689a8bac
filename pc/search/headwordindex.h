#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <string_view>
#include <vector>

// The headwords of the content database (the words with an entry of their own, not the forms
// that only reach their lemma's), case-folded and without repeats, held in memory for the
// search's rescue: whether a text is a headword or begins one, and the headwords of a given
// length. Compact: the words of each length lie side by side in one array, sorted, with no
// pointer or offset per word; only the lengths a spelling scan can reach get a letter set per
// word. Reading is cheap and allocates nothing.
class HeadwordIndex
{
public:
    // The longest word a spelling scan compares: 64 code units and two edits.
    static constexpr qsizetype longestScanned = 66;

    HeadwordIndex() = default;
    // Folds, sorts and de-duplicates the words.
    explicit HeadwordIndex(const QStringList &words);

    // Every headword of the database at uri (see databaseUri), read through a connection of the
    // caller's own, so that any thread may build it; empty when it cannot be read.
    static HeadwordIndex fromDatabase(const QByteArray &uri);
    // The same for the open database, on the calling thread.
    static HeadwordIndex fromDatabase();

    qsizetype size() const { return count; }
    // Code units of the longest headword; 0 when there is none.
    qsizetype longestWord() const { return longest; }
    // The bytes the index holds.
    size_t memoryBytes() const;

    bool contains(QStringView folded) const;
    bool hasWordStartingWith(QStringView folded) const;

    // The words of one length, alphabetical: how many, each word and its letter set. Lengths
    // above longestScanned have none here.
    qsizetype countOfLength(qsizetype length) const;
    QStringView wordOfLength(qsizetype length, qsizetype i) const;
    quint64 letterSetOfLength(qsizetype length, qsizetype i) const;
    // One bit for each character a text holds (its code modulo 64): a word that lacks three of
    // the text's bits is more than two edits away, which a scan tells without comparing.
    static quint64 letterSet(QStringView text);

private:
    // The words of one length, sorted and concatenated, with their letter sets.
    struct SameLength
    {
        std::vector<char16_t> chars;
        std::vector<quint64> letterSets;
    };
    void add(QStringView folded);
    void finish();
    size_t longCount() const;
    std::u16string_view longWord(size_t i) const;

    std::vector<SameLength> byLength; // up to longestScanned
    // The longer words, sorted, each ended by a zero: only looked up, never scanned.
    std::vector<char16_t> longChars;
    std::vector<quint32> longStarts;
    qsizetype count = 0;
    qsizetype longest = 0;
};
