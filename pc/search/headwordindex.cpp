#include "headwordindex.h"

#include "content/contentstore.h"

#include <sqlite3.h>

#include <algorithm>

HeadwordIndex::HeadwordIndex(const QStringList &source)
{
    words.reserve(size_t(source.size()));
    for (const QString &word : source) {
        const QString folded = word.toCaseFolded();
        words.emplace_back(reinterpret_cast<const char16_t *>(folded.constData()),
                           size_t(folded.size()));
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    for (size_t i = 0; i < words.size(); ++i) {
        const size_t length = size_t(words[i].size());
        if (byLength.size() <= length) {
            byLength.resize(length + 1);
            letterSetsByLength.resize(length + 1);
        }
        byLength[length].push_back(int(i));
        letterSetsByLength[length].push_back(letterSet(QStringView(words[i])));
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
    const std::u16string_view text(folded.utf16(), size_t(folded.size()));
    const auto it = std::lower_bound(words.begin(), words.end(), text);
    return it != words.end() && *it == text;
}

bool HeadwordIndex::hasWordStartingWith(QStringView folded) const
{
    const std::u16string_view text(folded.utf16(), size_t(folded.size()));
    const auto it = std::lower_bound(words.begin(), words.end(), text);
    return it != words.end() && std::u16string_view(*it).substr(0, text.size()) == text;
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
