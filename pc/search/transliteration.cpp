#include "transliteration.h"

#include <QSet>

#include <string>
#include <vector>

namespace {

// One Latin spelling and the Cyrillic it may stand for, the likeliest first.
struct Spelling
{
    const char16_t *latin;
    std::vector<const char16_t *> cyrillic;
};

// Longer spellings first, so that the first spelling that matches at a position is the
// likeliest reading of it; reading the same letters as shorter spellings costs one more.
const std::vector<Spelling> &spellings()
{
    static const std::vector<Spelling> table = {
        {u"sht", {u"щ", u"шт"}},
        {u"dzh", {u"дж"}},
        {u"zh", {u"ж", u"зх"}},
        {u"ts", {u"ц", u"тс"}},
        {u"tz", {u"ц"}},
        {u"ch", {u"ч", u"цх"}},
        {u"sh", {u"ш", u"сх"}},
        {u"kh", {u"х", u"кх"}},
        {u"yu", {u"ю", u"йу", u"ъу"}},
        {u"ya", {u"я", u"йа", u"ъа", u"ьа"}},
        {u"yo", {u"ьо", u"йо"}},
        {u"ju", {u"ю", u"жу"}},
        {u"ja", {u"я", u"жа"}},
        {u"iu", {u"ю", u"иу"}},
        {u"ia", {u"я", u"иа"}},
        {u"6t", {u"щ", u"шт"}},
        {u"a", {u"а", u"ъ"}},
        {u"b", {u"б"}},
        {u"c", {u"ц", u"к", u"ч"}},
        {u"d", {u"д"}},
        {u"e", {u"е"}},
        {u"f", {u"ф"}},
        {u"g", {u"г"}},
        {u"h", {u"х"}},
        {u"i", {u"и", u"й"}},
        {u"j", {u"ж", u"й", u"дж"}},
        {u"k", {u"к"}},
        {u"l", {u"л"}},
        {u"m", {u"м"}},
        {u"n", {u"н"}},
        {u"o", {u"о"}},
        {u"p", {u"п"}},
        {u"q", {u"я"}},
        {u"r", {u"р"}},
        {u"s", {u"с"}},
        {u"t", {u"т"}},
        {u"u", {u"у", u"ъ", u"ю"}},
        {u"v", {u"в"}},
        {u"w", {u"в"}},
        {u"x", {u"ж", u"х", u"кс"}},
        {u"y", {u"й", u"ъ", u"ь", u"и"}},
        {u"z", {u"з"}},
        {u"4", {u"ч"}},
        {u"6", {u"ш"}},
        {u"`", {u"ъ"}},
    };
    return table;
}

// One way of reading the Latin letters at a position: how many it takes, the Cyrillic they
// give and what the choice costs.
struct Option
{
    qsizetype latinLength;
    QStringView cyrillic;
    int cost;
};

constexpr int maxReadingCost = 4;

// The options of every position, in the order they are tried, flattened: those of position i
// are options[starts[i]] up to options[starts[i + 1]]. Linear in the text.
struct ReadingOptions
{
    std::vector<Option> options;
    std::vector<size_t> starts;
};

ReadingOptions readingOptions(const QString &latin)
{
    ReadingOptions out;
    out.starts.reserve(size_t(latin.size()) + 1);
    for (qsizetype at = 0; at < latin.size(); ++at) {
        out.starts.push_back(out.options.size());
        const QStringView rest = QStringView(latin).mid(at);
        int lengthCost = -1; // 0 for the first spelling that matches, 1 for the shorter ones
        for (const Spelling &spelling : spellings()) {
            const QStringView key(spelling.latin);
            if (!rest.startsWith(key))
                continue;
            lengthCost = lengthCost < 0 ? 0 : 1;
            for (size_t choice = 0; choice < spelling.cyrillic.size(); ++choice)
                out.options.push_back({key.size(), QStringView(spelling.cyrillic[choice]),
                                       lengthCost + (choice > 0 ? 1 : 0)});
        }
        if (lengthCost < 0) // a character no spelling knows stays as it is
            out.options.push_back({1, rest.left(1), 0});
    }
    out.starts.push_back(out.options.size());
    return out;
}

// For every position, the exact costs (bit c for cost c, up to maxReadingCost) at which the rest
// of the text can be read: the walk below enters only positions from which the cost it still
// has to spend can be spent, so every step it takes leads to a reading.
std::vector<quint8> reachableCosts(const ReadingOptions &options, qsizetype length)
{
    constexpr unsigned allCosts = (1u << (maxReadingCost + 1)) - 1;
    std::vector<quint8> reach(size_t(length) + 1, 0);
    reach[size_t(length)] = 1;
    for (qsizetype at = length - 1; at >= 0; --at) {
        unsigned costs = 0;
        for (size_t i = options.starts[size_t(at)]; i < options.starts[size_t(at) + 1]; ++i) {
            const Option &option = options.options[i];
            costs |= unsigned(reach[size_t(at + option.latinLength)]) << option.cost;
        }
        reach[size_t(at)] = quint8(costs & allCosts);
    }
    return reach;
}

} // namespace

QString officialTransliteration(const QString &cyrillic)
{
    static const char16_t from[] = u"абвгдежзийклмнопрстуфхцчшщъьюя";
    static const char16_t *const to[] = {u"a",  u"b",   u"v", u"g", u"d",  u"e", u"zh", u"z",
                                         u"i",  u"y",   u"k", u"l", u"m",  u"n", u"o",  u"p",
                                         u"r",  u"s",   u"t", u"u", u"f",  u"h", u"ts", u"ch",
                                         u"sh", u"sht", u"a", u"y", u"yu", u"ya"};
    static_assert(sizeof(from) / sizeof(char16_t) - 1 == sizeof(to) / sizeof(to[0]));
    QString out;
    out.reserve(cyrillic.size() + 4);
    for (const QChar c : cyrillic) {
        const char16_t *found =
            std::char_traits<char16_t>::find(from, sizeof(from) / 2 - 1, c.unicode());
        if (found)
            out += QStringView(to[found - from]);
        else
            out += c;
    }
    return out;
}

QStringList cyrillicReadings(const QString &latin, int limit)
{
    bool hasLatin = false;
    for (const QChar c : latin)
        hasLatin = hasLatin || (c.isLetter() && c.script() == QChar::Script_Latin);
    if (!hasLatin || limit <= 0)
        return {};
    // Every reading of one cost, then of the next, each cost in the order of a depth-first walk
    // from the left: the same order as sorting all readings by cost, without ever making more
    // than are asked for. Each reading costs at most one step per position of the text.
    const ReadingOptions options = readingOptions(latin);
    const std::vector<quint8> reach = reachableCosts(options, latin.size());
    struct Step
    {
        qsizetype at;
        size_t next; // the next option to try at this position
        int spent;
        qsizetype readLength;
    };
    QStringList out;
    QSet<QString> seen;
    std::vector<Step> path;
    QString reading;
    for (int cost = 0; cost <= maxReadingCost && out.size() < limit; ++cost) {
        if (!(reach[0] >> cost & 1))
            continue;
        path.assign(1, {0, options.starts[0], 0, 0});
        while (!path.empty() && out.size() < limit) {
            const Step step = path.back();
            if (step.at == latin.size()) {
                reading.truncate(step.readLength);
                if (reading != latin && !seen.contains(reading)) {
                    seen.insert(reading);
                    out.append(reading);
                }
                path.pop_back();
                continue;
            }
            size_t next = step.next;
            const size_t end = options.starts[size_t(step.at) + 1];
            for (; next < end; ++next) {
                const Option &option = options.options[next];
                const int left = cost - step.spent - option.cost;
                if (left >= 0 && reach[size_t(step.at + option.latinLength)] >> left & 1)
                    break;
            }
            if (next == end) {
                path.pop_back();
                continue;
            }
            const Option &option = options.options[next];
            path.back().next = next + 1;
            reading.truncate(step.readLength);
            reading += option.cyrillic;
            path.push_back({step.at + option.latinLength,
                            options.starts[size_t(step.at + option.latinLength)],
                            step.spent + option.cost, reading.size()});
        }
    }
    return out;
}
