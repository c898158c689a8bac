#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <string>
#include <vector>

// The headwords of the content database (the words with an entry of their own, not the forms
// that only reach their lemma's), case-folded and without repeats, held in memory for the
// search's rescue: whether a text is a headword or begins one, and the headwords of a given
// length. Built once per database; reading is cheap and allocates nothing.
class HeadwordIndex
{
public:
    HeadwordIndex() = default;
    // Folds, sorts and de-duplicates the words.
    explicit HeadwordIndex(const QStringList &words);

    // Every headword of the open database; empty when it cannot be read.
    static HeadwordIndex fromDatabase();

    qsizetype size() const { return qsizetype(words.size()); }
    bool contains(QStringView folded) const;
    bool hasWordStartingWith(QStringView folded) const;

    // The positions of the words of one length, for scans; empty beyond the longest word.
    const std::vector<int> &wordsOfLength(qsizetype length) const;
    // The letter sets of the same words, in the same order (see letterSet).
    const std::vector<quint64> &letterSetsOfLength(qsizetype length) const;
    // One bit for each character a text holds (its code modulo 64): a word that lacks three of
    // the text's bits is more than two edits away, which a scan tells without comparing.
    static quint64 letterSet(QStringView text);
    QStringView wordAt(int position) const { return QStringView(words[size_t(position)]); }

private:
    // Sorted by code units; plain strings compare inline, which halves the build on a big
    // database.
    std::vector<std::u16string> words;
    std::vector<std::vector<int>> byLength;
    std::vector<std::vector<quint64>> letterSetsByLength;
};
