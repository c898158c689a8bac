#include "spellingsuggest.h"

#include "headwordindex.h"

#include <QtAlgorithms>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// Bit masks of the positions at which each character occurs in a pattern of at most 64 code
// units. Latin and Cyrillic go through a table; anything else through a short list.
class PatternMasks
{
public:
    explicit PatternMasks(QStringView pattern)
    {
        std::fill(std::begin(table), std::end(table), 0);
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            const char16_t c = pattern[i].unicode();
            // Position i is bit i, so a longer pattern would shift past the word; both callers
            // check for 64 first. In "hello", l gets bits 2 and 3, the mask 12.
            const uint64_t bit = uint64_t(1) << i;
            if (c < tableSize) {
                table[c] |= bit;
            } else {
                auto it = std::find_if(others.begin(), others.end(),
                                       [c](const auto &entry) { return entry.first == c; });
                if (it == others.end())
                    others.emplace_back(c, bit);
                else
                    it->second |= bit;
            }
        }
    }
    uint64_t operator[](char16_t c) const
    {
        if (c < tableSize)
            return table[c];
        for (const auto &[other, mask] : others)
            if (other == c)
                return mask;
        return 0;
    }

private:
    static constexpr char16_t tableSize = 0x500;
    uint64_t table[tableSize];
    std::vector<std::pair<char16_t, uint64_t>> others;
};

// Optimal string alignment distance by bit vectors (Hyyrö's extension of Myers' algorithm to
// swaps): one pass over the text, the pattern's column held in two words.
int bitParallelDistance(const PatternMasks &masks, qsizetype patternLength, QStringView text)
{
    if (patternLength == 0)
        return int(text.size());
    // The bit of the column's bottom row, where the full distance stands. An empty pattern has
    // returned already, as it would shift by -1.
    const uint64_t last = uint64_t(1) << (patternLength - 1);
    // Each cell of the first column is one more than the cell above it, so every vertical step
    // starts as +1.
    uint64_t vp = ~uint64_t(0);
    uint64_t vn = 0;
    uint64_t d0Before = 0;
    uint64_t pmBefore = 0;
    int score = int(patternLength);
    for (const QChar c : text) {
        const uint64_t pm = masks[c.unicode()];
        // A bit is set where this character and the one before match two pattern positions
        // crosswise, and the diagonal step there had cost an edit.
        const uint64_t swap = ((~d0Before & pm) << 1) & pmBefore;
        const uint64_t d0 = swap | (((pm & vp) + vp) ^ vp) | pm | vn;
        const uint64_t hp = vn | ~(d0 | vp);
        const uint64_t hn = d0 & vp;
        // Only the bottom row's change is added up: for pattern "teh" and text "the" the score
        // goes 3, 2, 1, 1, the swap counting once.
        if (hp & last)
            ++score;
        if (hn & last)
            --score;
        // The low 1 makes the top row grow with each text character; without it a match could
        // start anywhere in the text for free.
        const uint64_t x = (hp << 1) | 1;
        vn = x & d0;
        vp = (hn << 1) | ~(x | d0);
        d0Before = d0;
        pmBefore = pm;
    }
    return score;
}

// The same distance by the table, three rows at a time: the swap looks two rows back.
int tableDistance(QStringView a, QStringView b)
{
    const qsizetype m = b.size();
    std::vector<int> before(size_t(m + 1)), previous(size_t(m + 1)), row(size_t(m + 1));
    for (qsizetype j = 0; j <= m; ++j)
        previous[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        row[0] = int(i);
        for (qsizetype j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int best = std::min(
                {previous[size_t(j)] + 1, row[size_t(j - 1)] + 1, previous[size_t(j - 1)] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                best = std::min(best, before[size_t(j - 2)] + 1);
            row[size_t(j)] = best;
        }
        // The row just filled becomes previous, which is why the result is read from there; the
        // oldest buffer is overwritten next.
        std::swap(before, previous);
        std::swap(previous, row);
    }
    return previous[size_t(m)];
}

// The costs of typingCost, in half edits.
constexpr int slipCost = 1;
constexpr int editCost = 2;

struct Candidate
{
    QStringView word;
    int edits;
    bool sameFirst;
    int lengthGap;
};

} // namespace

int editDistance(QStringView a, QStringView b)
{
    if (a.size() > 64)
        return tableDistance(a, b);
    const PatternMasks masks(a);
    return bitParallelDistance(masks, a.size(), b);
}

int typingCost(QStringView typed, QStringView word)
{
    // The table of the optimal string alignment with its steps weighed, three rows at a time:
    // a swap looks two rows back.
    const qsizetype m = word.size();
    std::vector<int> before(size_t(m + 1)), previous(size_t(m + 1)), row(size_t(m + 1));
    for (qsizetype j = 0; j <= m; ++j)
        previous[size_t(j)] = int(j) * slipCost;
    for (qsizetype i = 1; i <= typed.size(); ++i) {
        // A letter typed beside its own twin doubles it: one way of going wrong, where a letter
        // put in has as many as the alphabet has letters.
        const QChar extra = typed[i - 1];
        const bool doubled =
            (i > 1 && typed[i - 2] == extra) || (i < typed.size() && typed[i] == extra);
        const int extraCost = doubled ? slipCost : editCost;
        row[0] = previous[0] + extraCost;
        for (qsizetype j = 1; j <= m; ++j) {
            const int replaced = previous[size_t(j - 1)] + (extra == word[j - 1] ? 0 : editCost);
            int best = std::min(
                {previous[size_t(j)] + extraCost, row[size_t(j - 1)] + slipCost, replaced});
            if (i > 1 && j > 1 && extra == word[j - 2] && typed[i - 2] == word[j - 1])
                best = std::min(best, before[size_t(j - 2)] + slipCost);
            row[size_t(j)] = best;
        }
        std::swap(before, previous);
        std::swap(previous, row);
    }
    return previous[size_t(m)];
}

QStringList spellingSuggestions(const HeadwordIndex &index, const QString &folded, int maxEdits,
                                int limit)
{
    const qsizetype length = folded.size();
    if (length < 3 || length > 64 || limit <= 0)
        return {};
    const PatternMasks masks(folded);
    const quint64 textLetters = HeadwordIndex::letterSet(folded);
    std::vector<Candidate> found;
    // A length gap needs at least that many edits, so other lengths cannot qualify. Starting at 1
    // also keeps word.at(0) valid below.
    for (qsizetype other = std::max<qsizetype>(1, length - maxEdits); other <= length + maxEdits;
         ++other) {
        const qsizetype count = index.countOfLength(other);
        for (qsizetype i = 0; i < count; ++i) {
            // Each letter of one side missing from the other takes an edit of its own.
            const quint64 letters = index.letterSetOfLength(other, i);
            // The sides are tested apart, not summed, because one replacement can account for a
            // missing letter on each.
            if (int(qPopulationCount(textLetters & ~letters)) > maxEdits ||
                int(qPopulationCount(letters & ~textLetters)) > maxEdits)
                continue;
            const QStringView word = index.wordOfLength(other, i);
            const int edits = bitParallelDistance(masks, length, word);
            if (edits == 0 || edits > maxEdits)
                continue;
            found.push_back({word, edits, word.at(0) == folded.at(0), int(qAbs(other - length))});
        }
    }
    std::sort(found.begin(), found.end(), [](const Candidate &a, const Candidate &b) {
        if (a.edits != b.edits)
            return a.edits < b.edits;
        if (a.sameFirst != b.sameFirst)
            return a.sameFirst;
        if (a.lengthGap != b.lengthGap)
            return a.lengthGap < b.lengthGap;
        // Code unit order settles the remaining ties, since std::sort keeps no order among equals.
        return std::u16string_view(a.word.utf16(), size_t(a.word.size())) <
               std::u16string_view(b.word.utf16(), size_t(b.word.size()));
    });
    QStringList out;
    for (const Candidate &candidate : found) {
        if (out.size() >= limit)
            break;
        out.append(candidate.word.toString());
    }
    return out;
}
