// The rescue's readings and spelling on any text: the layouts and the Latin readings within their
// limit and never repeated, the limit only cutting the list, and the suggestions words of the
// index within two edits. Long inputs are the point: the run's time-out catches work that grows
// faster than the text.
#include "fuzzinput.h"
#include "search/headwordindex.h"
#include "search/keyboardlayout.h"
#include "search/spellingsuggest.h"
#include "search/transliteration.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QString> parts = fuzzStrings(data, size, 2);
    const QString text = parts.at(1).toLower();

    const QStringList readings = cyrillicReadings(text, 256);
    FUZZ_CHECK(readings.size() <= 256);
    FUZZ_CHECK(QSet<QString>(readings.begin(), readings.end()).size() == readings.size());
    FUZZ_CHECK(!readings.contains(text));
    FUZZ_CHECK(cyrillicReadings(text, 2) == readings.mid(0, 2));
    FUZZ_CHECK(keyboardLayoutReadings(text).size() <= 6);

    // The first part, cut at spaces, is the index's words.
    const HeadwordIndex index(parts.at(0).split(QLatin1Char(' '), Qt::SkipEmptyParts));
    const QString folded = text.toCaseFolded();
    for (const QString &word : spellingSuggestions(index, folded, 2, 50)) {
        FUZZ_CHECK(index.contains(word));
        FUZZ_CHECK(word.size() <= 64 && editDistance(folded, word) <= 2);
    }
    const QString probe = folded.left(80);
    FUZZ_CHECK(
        probe.isEmpty() ||
        index.contains(probe) ==
            parts.at(0).toCaseFolded().split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(probe));
    return 0;
}
