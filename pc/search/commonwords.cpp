#include "commonwords.h"

#include "content/contentstore.h"
#include "spellingsuggest.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

std::u16string_view viewOf(QStringView text)
{
    return std::u16string_view(text.utf16(), size_t(text.size()));
}

} // namespace

CommonWords::CommonWords(const QList<QPair<QString, int>> &ranked)
{
    std::vector<std::pair<std::u16string, int>> entries;
    entries.reserve(size_t(ranked.size()));
    for (const auto &[word, wordRank] : ranked) {
        const QString folded = word.toCaseFolded();
        if (!folded.isEmpty() && wordRank > 0)
            entries.emplace_back(std::u16string(viewOf(folded)), wordRank);
    }
    std::sort(entries.begin(), entries.end());
    QStringList suggestableWords;
    for (auto &[word, wordRank] : entries) {
        if (!words.empty() && words.back() == word)
            continue; // sorted by rank within a word: the first is the best
        if (wordRank <= suggestedRank)
            suggestableWords.append(QString::fromUtf16(word.data(), qsizetype(word.size())));
        words.push_back(std::move(word));
        ranks.push_back(wordRank);
    }
    suggestable = HeadwordIndex(suggestableWords);
}

CommonWords CommonWords::fromDatabase()
{
    QList<QPair<QString, int>> ranked;
    const StatementGuard statement(prepareWordFrequencies());
    while (statement && sqlite3_step(statement.get()) == SQLITE_ROW)
        ranked.append({columnText(statement.get(), 0), sqlite3_column_int(statement.get(), 1)});
    return CommonWords(ranked);
}

int CommonWords::rank(QStringView folded) const
{
    const auto text = viewOf(folded);
    const auto it = std::lower_bound(words.begin(), words.end(), text);
    return it != words.end() && *it == text ? ranks[size_t(it - words.begin())] : 0;
}

int CommonWords::bestRankStartingWith(QStringView folded) const
{
    const auto text = viewOf(folded);
    int best = 0;
    for (auto it = std::lower_bound(words.begin(), words.end(), text);
         it != words.end() && std::u16string_view(*it).substr(0, text.size()) == text; ++it) {
        const int wordRank = ranks[size_t(it - words.begin())];
        if (best == 0 || wordRank < best)
            best = wordRank;
    }
    return best;
}

void CommonWords::orderCommonFirst(QStringList &suggestions, const QString &folded) const
{
    // Computed once per word: the sort compares each many times.
    std::vector<std::tuple<int, bool, bool, int, qsizetype>> keys;
    keys.reserve(size_t(suggestions.size()));
    for (qsizetype i = 0; i < suggestions.size(); ++i) {
        const QString &word = suggestions.at(i);
        const int wordRank = rank(word);
        keys.emplace_back(editDistance(folded, word), wordRank == 0,
                          folded.isEmpty() || word.at(0) != folded.at(0),
                          wordRank > 0 ? wordRank : std::numeric_limits<int>::max(), i);
    }
    std::sort(keys.begin(), keys.end());
    QStringList ordered;
    ordered.reserve(suggestions.size());
    for (const auto &key : keys)
        ordered.append(suggestions.at(std::get<4>(key)));
    suggestions = ordered;
}

QStringList CommonWords::near(const QString &folded, int maxEdits, int limit) const
{
    QStringList found = spellingSuggestions(suggestable, folded, maxEdits, 1000);
    orderCommonFirst(found, folded);
    return found.mid(0, limit);
}
