/*
 * Builds sorted arrays of words and answers look-ups in them by binary search. Both ways of
 * building pass case-folded words to add, which only appends them, and then call finish, which
 * sorts them, drops repeats and fills in the letter sets and totals. Words of up to longestScanned
 * code units lie in one array per length, where the position alone locates a word; longer ones
 * share one array with a table of starts. The look-ups rely on the order finish leaves and compare
 * code units, so their text must be folded alike.
 */
#include "headwordindex.h"

#include "content/contentstore.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace {

using Word = std::u16string_view;

// Sorts the words of a list (each its start and its end) and keeps each once; returns their
// order.
template <typename WordAt> std::vector<quint32> sortedUnique(size_t count, WordAt wordAt)
{
    // Positions are sorted instead of the words, which are only views into a shared array. For
    // "b", "a", "b" the result is position 1 followed by one of 0 and 2. unique drops only
    // neighbours, so it needs the sort before it.
    std::vector<quint32> order(count);
    std::iota(order.begin(), order.end(), quint32(0));
    std::sort(order.begin(), order.end(),
              [&](quint32 a, quint32 b) { return wordAt(a) < wordAt(b); });
    order.erase(std::unique(order.begin(), order.end(),
                            [&](quint32 a, quint32 b) { return wordAt(a) == wordAt(b); }),
                order.end());
    return order;
}

// The first of count sorted words whose first key.size() code units are not below key.
template <typename WordAt> size_t lowerBound(size_t count, WordAt wordAt, Word key)
{
    // All words before low are below key and none from high on is, so the loop ends at the border,
    // or at count when every word is below. With "bark", "barn", "bird" and the key "bar", high
    // goes from 3 to 1 to 0 and the result is 0.
    size_t low = 0;
    size_t high = count;
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (wordAt(middle).substr(0, key.size()) < key)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

Word wordOf(QStringView text)
{
    return Word(text.utf16(), size_t(text.size()));
}

} // namespace

HeadwordIndex::HeadwordIndex(const QStringList &words)
{
    for (const QString &word : words)
        add(word.toCaseFolded());
    finish();
}

HeadwordIndex HeadwordIndex::fromDatabase(const QByteArray &uri)
{
    HeadwordIndex index;
    readHeadwords(uri, [&index](const char *utf8, int size) {
        index.add(QString::fromUtf8(utf8, size).toCaseFolded());
    });
    index.finish();
    return index;
}

HeadwordIndex HeadwordIndex::fromDatabase()
{
    return fromDatabase(databaseUri());
}

void HeadwordIndex::add(QStringView folded)
{
    // An empty word is dropped here, so slot 0 of byLength stays empty and no table has words of
    // length 0.
    const qsizetype length = folded.size();
    if (length == 0)
        return;
    if (length <= longestScanned) {
        // The table is indexed by the length itself, so a word of 5 code units needs at least 6
        // slots.
        if (byLength.size() <= size_t(length))
            byLength.resize(size_t(length) + 1);
        std::vector<char16_t> &chars = byLength[size_t(length)].chars;
        chars.insert(chars.end(), folded.utf16(), folded.utf16() + length);
    } else {
        // The start is noted before the letters go in. A word's end is the start of the next one;
        // finish supplies the end of the last.
        longStarts.push_back(quint32(longChars.size()));
        longChars.insert(longChars.end(), folded.utf16(), folded.utf16() + length);
    }
}

void HeadwordIndex::finish()
{
    // Runs once, after the last add: the end mark pushed below would count as an empty long word
    // if it were pushed a second time.
    count = 0;
    longest = 0;
    // Each table is rebuilt at its exact size, in order, without the repeats (a word comes once
    // for each of its entries).
    for (size_t length = 1; length < byLength.size(); ++length) {
        SameLength &table = byLength[length];
        const char16_t *chars = table.chars.data();
        // These words are views into the old table, so the sorted one is built aside and replaces
        // it only when the last word has been copied.
        auto wordAt = [&](size_t i) {
            return Word(chars + i * length, length);
        };
        const std::vector<quint32> order = sortedUnique(table.chars.size() / length, wordAt);
        SameLength sorted;
        sorted.chars.reserve(order.size() * length);
        sorted.letterSets.reserve(order.size());
        for (const quint32 i : order) {
            const Word word = wordAt(i);
            sorted.chars.insert(sorted.chars.end(), word.begin(), word.end());
            sorted.letterSets.push_back(letterSet(QStringView(word.data(), qsizetype(length))));
        }
        table = std::move(sorted);
        count += qsizetype(order.size());
        // The lengths rise, so the last table with a word in it sets the longest.
        if (!order.empty())
            longest = qsizetype(length);
    }
    // The end mark lets longWord measure the last word like the others. Without long words the
    // starts are just this one 0, and the count below is 0.
    longStarts.push_back(quint32(longChars.size()));
    auto longAt = [this](size_t i) {
        return longWord(i);
    };
    const std::vector<quint32> order = sortedUnique(longStarts.size() - 1, longAt);
    std::vector<char16_t> chars;
    std::vector<quint32> starts;
    starts.reserve(order.size() + 1);
    for (const quint32 i : order) {
        const Word word = longAt(i);
        starts.push_back(quint32(chars.size()));
        chars.insert(chars.end(), word.begin(), word.end());
        // The long words are in alphabetical order, not by length, so each must be compared.
        longest = std::max(longest, qsizetype(word.size()));
    }
    starts.push_back(quint32(chars.size()));
    chars.shrink_to_fit();
    longChars = std::move(chars);
    longStarts = std::move(starts);
    count += qsizetype(order.size());
}

size_t HeadwordIndex::memoryBytes() const
{
    size_t bytes = sizeof(*this) + byLength.capacity() * sizeof(SameLength) +
                   longChars.capacity() * sizeof(char16_t) +
                   longStarts.capacity() * sizeof(quint32);
    for (const SameLength &table : byLength)
        bytes += table.chars.capacity() * sizeof(char16_t) +
                 table.letterSets.capacity() * sizeof(quint64);
    return bytes;
}

bool HeadwordIndex::contains(QStringView folded) const
{
    const Word key = wordOf(folded);
    if (folded.size() <= longestScanned) {
        // For empty text or a length without a table this is 0, and the test of at below fails
        // before a word is read.
        const qsizetype n = countOfLength(folded.size());
        auto wordAt = [&](size_t i) {
            return wordOf(wordOfLength(folded.size(), qsizetype(i)));
        };
        const size_t at = lowerBound(size_t(n), wordAt, key);
        return at < size_t(n) && wordAt(at) == key;
    }
    const size_t n = longCount();
    auto longAt = [this](size_t i) {
        return longWord(i);
    };
    // A word sorts before the longer words that begin with it, so if key is held it is the first
    // match and one comparison settles it.
    const size_t at = lowerBound(n, longAt, key);
    return at < n && longAt(at) == key;
}

bool HeadwordIndex::hasWordStartingWith(QStringView folded) const
{
    // Empty text is the start of any word: the lengths then begin at 1, and the answer is true as
    // soon as one table has a word.
    const Word key = wordOf(folded);
    // One look-up in each length that can hold the text, then in the long words.
    for (qsizetype length = std::max<qsizetype>(1, folded.size());
         length < qsizetype(byLength.size()); ++length) {
        const qsizetype n = countOfLength(length);
        auto wordAt = [&](size_t i) {
            return wordOf(wordOfLength(length, qsizetype(i)));
        };
        const size_t at = lowerBound(size_t(n), wordAt, key);
        if (at < size_t(n) && wordAt(at).substr(0, key.size()) == key)
            return true;
    }
    const size_t n = longCount();
    auto longAt = [this](size_t i) {
        return longWord(i);
    };
    const size_t at = lowerBound(n, longAt, key);
    return at < n && longAt(at).substr(0, key.size()) == key;
}

size_t HeadwordIndex::longCount() const
{
    // An index made by the default constructor never ran finish and has no end mark, so
    // subtracting 1 from its size would wrap around.
    return longStarts.empty() ? 0 : longStarts.size() - 1;
}

std::u16string_view HeadwordIndex::longWord(size_t i) const
{
    return Word(longChars.data() + longStarts[i], longStarts[i + 1] - longStarts[i]);
}

qsizetype HeadwordIndex::countOfLength(qsizetype length) const
{
    return length > 0 && size_t(length) < byLength.size()
               ? qsizetype(byLength[size_t(length)].letterSets.size())
               : 0;
}

QStringView HeadwordIndex::wordOfLength(qsizetype length, qsizetype i) const
{
    // The word is found by multiplication alone: word 2 of length 5 begins at code unit 10.
    // Nothing is checked here, so i must be below countOfLength(length). The view points into the
    // index and must not outlive it.
    return QStringView(byLength[size_t(length)].chars.data() + i * length, length);
}

quint64 HeadwordIndex::letterSetOfLength(qsizetype length, qsizetype i) const
{
    return byLength[size_t(length)].letterSets[size_t(i)];
}

quint64 HeadwordIndex::letterSet(QStringView text)
{
    quint64 set = 0;
    // "a" is 97 and sets bit 33, as does "!", which is 33. A missing bit therefore proves a
    // character absent, while a set bit does not prove it present.
    for (const QChar c : text)
        set |= quint64(1) << (c.unicode() % 64);
    return set;
}
