#include "headwordindex.h"

#include "content/contentstore.h"

#include <sqlite3.h>

#include <algorithm>
#include <numeric>

HeadwordIndex::HeadwordIndex(const QStringList &source, const QList<bool> &ownEntries)
{
    std::vector<std::pair<QString, bool>> folded;
    folded.reserve(size_t(source.size()));
    for (qsizetype i = 0; i < source.size(); ++i)
        folded.emplace_back(source.at(i).toCaseFolded(), i < ownEntries.size() && ownEntries.at(i));
    // A word listed twice has an entry when either listing has one: those sort first.
    std::sort(folded.begin(), folded.end(), [](const auto &a, const auto &b) {
        return a.first < b.first || (a.first == b.first && a.second && !b.second);
    });
    folded.erase(std::unique(folded.begin(), folded.end(),
                             [](const auto &a, const auto &b) { return a.first == b.first; }),
                 folded.end());
    words.reserve(folded.size());
    entries.reserve(folded.size());
    for (auto &[word, entry] : folded) {
        const size_t length = size_t(word.size());
        if (byLength.size() <= length)
            byLength.resize(length + 1);
        byLength[length].push_back(int(words.size()));
        words.push_back(std::move(word));
        entries.push_back(entry);
    }
}

HeadwordIndex HeadwordIndex::fromDatabase()
{
    QStringList words;
    QList<bool> entries;
    if (sqlite3_stmt *statement = prepareAllWords()) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            words.append(columnText(statement, 0));
            entries.append(sqlite3_column_int(statement, 1) != 0);
        }
        sqlite3_finalize(statement);
    }
    return HeadwordIndex(words, entries);
}

bool HeadwordIndex::contains(QStringView folded) const
{
    const auto it = std::lower_bound(words.begin(), words.end(), folded,
                                     [](const QString &a, QStringView b) { return a < b; });
    return it != words.end() && *it == folded;
}

bool HeadwordIndex::hasWordStartingWith(QStringView folded) const
{
    const auto it = std::lower_bound(words.begin(), words.end(), folded,
                                     [](const QString &a, QStringView b) { return a < b; });
    return it != words.end() && it->startsWith(folded);
}

const std::vector<int> &HeadwordIndex::wordsOfLength(qsizetype length) const
{
    static const std::vector<int> none;
    return length >= 0 && size_t(length) < byLength.size() ? byLength[size_t(length)] : none;
}
