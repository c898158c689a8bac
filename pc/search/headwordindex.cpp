#include "headwordindex.h"

#include "content/contentstore.h"

#include <sqlite3.h>

#include <algorithm>

HeadwordIndex::HeadwordIndex(const QStringList &source)
{
    words.reserve(size_t(source.size()));
    for (const QString &word : source)
        words.push_back(word.toCaseFolded());
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    for (size_t i = 0; i < words.size(); ++i) {
        const size_t length = size_t(words[i].size());
        if (byLength.size() <= length) {
            byLength.resize(length + 1);
            letterSetsByLength.resize(length + 1);
        }
        byLength[length].push_back(int(i));
        letterSetsByLength[length].push_back(letterSet(words[i]));
    }
}

HeadwordIndex HeadwordIndex::fromDatabase()
{
    QStringList words;
    if (sqlite3_stmt *statement = prepareHeadwords()) {
        while (sqlite3_step(statement) == SQLITE_ROW)
            words.append(columnText(statement, 0));
        sqlite3_finalize(statement);
    }
    return HeadwordIndex(words);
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

const std::vector<quint64> &HeadwordIndex::letterSetsOfLength(qsizetype length) const
{
    static const std::vector<quint64> none;
    return length >= 0 && size_t(length) < letterSetsByLength.size()
               ? letterSetsByLength[size_t(length)]
               : none;
}

quint64 HeadwordIndex::letterSet(QStringView text)
{
    quint64 set = 0;
    for (const QChar c : text)
        set |= quint64(1) << (c.unicode() % 64);
    return set;
}
