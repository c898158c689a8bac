#include "commonwords.h"

#include "content/contentstore.h"
#include "spellingsuggest.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

constexpr qint64 otherFirstWeight = 2; // how much commoner a word of another first letter must be
// How much likelier a text is to come from a word at each half edit less (see typingCost): a
// letter left out can be only that letter, one put in any of the alphabet's.
constexpr double halfEditOdds = 26;

std::u16string_view viewOf(QStringView text)
{
    return std::u16string_view(text.utf16(), size_t(text.size()));
}

} // namespace

CommonWords::CommonWords(const QList<QPair<QString, int>> &ranked)
{
    for (const auto &[text, wordRank] : ranked)
        add(text.toCaseFolded(), wordRank);
    finish();
}

CommonWords CommonWords::fromDatabase(const QByteArray &uri)
{
    CommonWords common;
    readWordFrequencies(uri, [&common](const char *utf8, int size, int wordRank) {
        common.add(QString::fromUtf8(utf8, size).toCaseFolded(), wordRank);
    });
    common.finish();
    return common;
}

void CommonWords::add(QStringView folded, int wordRank)
{
    // Rank 0 is the answer for a word on no list, so no stored word may have it.
    if (folded.isEmpty() || wordRank <= 0)
        return;
    // The leading 0 keeps starts one longer than ranks, which lets word(i) read starts[i + 1] for
    // the last word too.
    if (starts.empty())
        starts.push_back(0);
    chars.insert(chars.end(), folded.utf16(), folded.utf16() + folded.size());
    starts.push_back(quint32(chars.size()));
    ranks.push_back(wordRank);
}

void CommonWords::finish()
{
    std::vector<quint32> order(ranks.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = quint32(i);
    // By word, then by rank: the first of a word is its best.
    std::sort(order.begin(), order.end(), [this](quint32 a, quint32 b) {
        return std::pair(word(a), ranks[a]) < std::pair(word(b), ranks[b]);
    });
    std::vector<char16_t> sortedChars;
    std::vector<quint32> sortedStarts{0};
    std::vector<int> sortedRanks;
    sortedChars.reserve(chars.size());
    QStringList suggestableWords;
    for (const quint32 i : order) {
        const std::u16string_view text = word(i);
        const size_t last = sortedStarts.size() - 1;
        if (last > 0 && std::u16string_view(sortedChars.data() + sortedStarts[last - 1],
                                            sortedStarts[last] - sortedStarts[last - 1]) == text)
            continue;
        sortedChars.insert(sortedChars.end(), text.begin(), text.end());
        sortedStarts.push_back(quint32(sortedChars.size()));
        sortedRanks.push_back(ranks[i]);
        if (ranks[i] <= suggestedRank)
            suggestableWords.append(QString::fromUtf16(text.data(), qsizetype(text.size())));
    }
    sortedChars.shrink_to_fit();
    chars = std::move(sortedChars);
    starts = std::move(sortedStarts);
    ranks = std::move(sortedRanks);
    rarestRank = ranks.empty() ? 0 : *std::max_element(ranks.begin(), ranks.end());
    suggestable = HeadwordIndex(suggestableWords);
}

std::u16string_view CommonWords::word(size_t i) const
{
    return std::u16string_view(chars.data() + starts[i], starts[i + 1] - starts[i]);
}

// Compares by UTF-16 code unit, as the sort in finish() does; returns ranks.size() when every word
// lies before the text.
size_t CommonWords::lowerBound(std::u16string_view text) const
{
    size_t low = 0;
    size_t high = ranks.size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (word(middle) < text)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

size_t CommonWords::memoryBytes() const
{
    // sizeof(*this) already counts the index object itself, so its own size is taken off again.
    return sizeof(*this) + chars.capacity() * sizeof(char16_t) +
           starts.capacity() * sizeof(quint32) + ranks.capacity() * sizeof(int) +
           suggestable.memoryBytes() - sizeof(suggestable);
}

int CommonWords::rank(QStringView folded) const
{
    const auto text = viewOf(folded);
    const size_t i = lowerBound(text);
    return i < ranks.size() && word(i) == text ? ranks[i] : 0;
}

int CommonWords::bestRankStartingWith(QStringView folded) const
{
    const auto text = viewOf(folded);
    int best = 0;
    // Words sharing a beginning stand together in sorted order, starting at the lower bound. An
    // empty text matches the whole list.
    for (size_t i = lowerBound(text); i < ranks.size() && word(i).substr(0, text.size()) == text;
         ++i) {
        if (best == 0 || ranks[i] < best)
            best = ranks[i];
    }
    return best;
}

void CommonWords::orderCommonFirst(QStringList &suggestions, const QString &folded) const
{
    // Computed once per word: the sort compares each many times. How likely the reader meant a
    // word is its use (as the inverse of its rank, a word on no list rarer than every listed
    // one) times how likely that typing was made of it; a word that begins with another letter
    // counts as half as common, as readers mistype the first letter less often than the others.
    // In logarithms, the smaller the likelier.
    std::vector<std::tuple<double, bool, qsizetype>> keys;
    keys.reserve(size_t(suggestions.size()));
    for (qsizetype i = 0; i < suggestions.size(); ++i) {
        const QString &word = suggestions.at(i);
        const int wordRank = rank(word);
        const bool otherFirst = folded.isEmpty() || word.at(0) != folded.at(0);
        const qint64 use =
            qint64(wordRank > 0 ? wordRank : rarestRank + 1) * (otherFirst ? otherFirstWeight : 1);
        keys.emplace_back(std::log(double(use)) + typingCost(folded, word) * std::log(halfEditOdds),
                          otherFirst, i);
    }
    std::sort(keys.begin(), keys.end());
    QStringList ordered;
    ordered.reserve(suggestions.size());
    for (const auto &key : keys)
        ordered.append(suggestions.at(std::get<2>(key)));
    suggestions = ordered;
}

QStringList CommonWords::near(const QString &folded, int maxEdits, int limit) const
{
    QStringList found = spellingSuggestions(suggestable, folded, maxEdits, 1000);
    orderCommonFirst(found, folded);
    // Cut only after ordering, or a commoner word further down could be lost.
    return found.mid(0, limit);
}
