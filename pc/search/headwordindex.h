#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// The words of the content database, case-folded and without repeats, held in memory for the
// search's rescue: whether a text is a word or begins one, and the words of a given length.
// Built once per database; reading is cheap and allocates nothing.
class HeadwordIndex
{
public:
    HeadwordIndex() = default;
    // Folds, sorts and de-duplicates the words; entries marks those that have an entry of their
    // own (the others are forms that only reach their lemma's entries).
    HeadwordIndex(const QStringList &words, const QList<bool> &entries);

    // Every word of the open database; empty when it cannot be read.
    static HeadwordIndex fromDatabase();

    qsizetype size() const { return qsizetype(words.size()); }
    bool contains(QStringView folded) const;
    bool hasWordStartingWith(QStringView folded) const;

    // The positions of the words of one length, for scans; empty beyond the longest word.
    const std::vector<int> &wordsOfLength(qsizetype length) const;
    const QString &wordAt(int position) const { return words[size_t(position)]; }
    bool hasEntry(int position) const { return entries[size_t(position)]; }

private:
    std::vector<QString> words; // sorted
    std::vector<bool> entries;
    std::vector<std::vector<int>> byLength;
};
