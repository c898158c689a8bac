#include "transliteration.h"

#include <algorithm>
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

struct Reading
{
    QString text;
    int cost = 0;
};

// Depth-first over the positions of the text; readings costing more than maxCost are dropped.
void read(const QString &latin, qsizetype at, Reading &current, int maxCost,
          std::vector<Reading> &out, size_t cap)
{
    if (out.size() >= cap)
        return;
    if (at == latin.size()) {
        out.push_back(current);
        return;
    }
    bool matched = false;
    int lengthCost = 0;
    for (const Spelling &spelling : spellings()) {
        const QStringView key(spelling.latin);
        if (!QStringView(latin).mid(at).startsWith(key))
            continue;
        if (matched && lengthCost == 0)
            lengthCost = 1; // a shorter spelling than the first that matched
        matched = true;
        for (size_t choice = 0; choice < spelling.cyrillic.size(); ++choice) {
            const int cost = lengthCost + (choice > 0 ? 1 : 0);
            if (current.cost + cost > maxCost)
                continue;
            const qsizetype length = current.text.size();
            current.text += QStringView(spelling.cyrillic[choice]);
            current.cost += cost;
            read(latin, at + key.size(), current, maxCost, out, cap);
            current.cost -= cost;
            current.text.truncate(length);
        }
    }
    if (!matched) { // a character no spelling knows stays as it is
        current.text += latin.at(at);
        read(latin, at + 1, current, maxCost, out, cap);
        current.text.chop(1);
    }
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
    // Cheap readings first: widen the allowed cost until enough are found. Long texts have many
    // ambiguous letters, so a level that explodes keeps the complete cheaper levels before it.
    std::vector<Reading> readings;
    const size_t cap = 4096;
    for (int maxCost = 0; maxCost <= 4; ++maxCost) {
        std::vector<Reading> level;
        Reading current;
        read(latin, 0, current, maxCost, level, cap);
        if (level.size() >= cap) {
            for (Reading &reading : level)
                if (reading.cost == maxCost)
                    readings.push_back(std::move(reading));
            break;
        }
        readings = std::move(level);
        if (readings.size() >= size_t(limit))
            break;
    }
    std::stable_sort(readings.begin(), readings.end(),
                     [](const Reading &a, const Reading &b) { return a.cost < b.cost; });
    QStringList out;
    for (const Reading &reading : readings) {
        if (out.size() >= limit)
            break;
        if (reading.text != latin && !out.contains(reading.text))
            out.append(reading.text);
    }
    return out;
}
