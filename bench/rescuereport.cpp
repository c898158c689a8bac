// How often the search's rescue brings the intended word into view, on samples of real headwords
// typed the ways people mistype them. Prints one line per case; rerun after the database changes.
//
//   VELLOX_DB=/path/to/content-all.db build/bench/rescuereport [sample size]
#include "rescuesamples.h"
#include "search/headwordindexloader.h"
#include "search/keyboardlayout.h"
#include "search/transliteration.h"

#include <QElapsedTimer>

#include <cstdio>
#include <functional>

namespace {

struct Outcome
{
    int tried = 0;
    int found = 0;
};

void print(const char *name, const Outcome &outcome, int rows)
{
    std::printf("%-58s %5d of %5d = %5.1f %% in the first %d rows\n", name, outcome.found,
                outcome.tried, outcome.tried ? 100.0 * outcome.found / outcome.tried : 0.0, rows);
}

Outcome measure(const QStringList &words, const std::function<QString(const QString &)> &typed,
                int rows, QStringList *misses = nullptr)
{
    Outcome outcome;
    for (const QString &word : words) {
        const QString text = typed(word);
        if (text.isEmpty())
            continue;
        ++outcome.tried;
        if (rowsHold(shownRows(text, SearchMode::All, rows), word))
            ++outcome.found;
        else if (misses && misses->size() < 12)
            misses->append(text + " (" + word + ")");
    }
    return outcome;
}

// One random edit: insert, delete, replace or swap neighbours, with letters of the word's script.
QString oneTypo(const QString &word, QRandomGenerator &random)
{
    const bool cyrillic = word.at(0).script() == QChar::Script_Cyrillic;
    const QString letters = cyrillic ? QStringLiteral("абвгдежзийклмнопрстуфхцчшщъьюя")
                                     : QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    const QChar letter = letters.at(random.bounded(int(letters.size())));
    QString out = word;
    const int at = random.bounded(int(word.size()));
    switch (random.bounded(4)) {
    case 0:
        out.insert(at, letter);
        break;
    case 1:
        out.remove(at, 1);
        break;
    case 2:
        if (out.at(at) == letter)
            return oneTypo(word, random);
        out[at] = letter;
        break;
    default:
        if (at + 1 >= out.size() || out.at(at) == out.at(at + 1))
            return oneTypo(word, random);
        std::swap(out[at], out[at + 1]);
        break;
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    const int size = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    if (!openDatabase(benchDatabase().constData())) {
        std::fprintf(stderr, "cannot open %s\n", benchDatabase().constData());
        return 1;
    }
    std::printf("database %s, samples of %d\n", benchDatabase().constData(), size);
    // The quality with the words read, as every miss after the first few seconds has it.
    HeadwordIndexLoader::instance()->waitForIndex();

    QElapsedTimer timer;
    timer.start();
    int count = 0;
    rescueSearch(QStringLiteral("qzqzqzqz"),
                 searchWords(QStringLiteral("qzqzqzqz"), &count, SearchMode::All), SearchMode::All);
    std::printf("first miss (reads the words into memory): %.0f ms\n", timer.nsecsElapsed() / 1e6);

    // English headwords of the two English dictionaries, letters only; Bulgarian ones likewise.
    const QStringList english =
        sampleHeadwords(QStringLiteral("1,5"), QStringLiteral("[a-z]{2,}"), size, 1);
    const QStringList bulgarian = sampleHeadwords(
        QStringLiteral("2,3,4"), QStringLiteral("[абвгдежзийклмнопрстуфхцчшщъьюя]{2,}"), size, 2);
    std::printf("%lld English and %lld Bulgarian headwords\n", qlonglong(english.size()),
                qlonglong(bulgarian.size()));

    QStringList misses;
    auto report = [&](const char *name, const QStringList &words,
                      const std::function<QString(const QString &)> &typed, int rows) {
        misses.clear();
        print(name, measure(words, typed, rows, &misses), rows);
        if (!misses.isEmpty())
            std::printf("    missed: %s\n", qPrintable(misses.join(QStringLiteral(", "))));
    };
    report(
        "English typed with the BDS layout active", english,
        [](const QString &w) { return latinKeysOnLayout(w, KeyboardLayout::Bds); }, 3);
    report(
        "English typed with the traditional phonetic layout active", english,
        [](const QString &w) { return latinKeysOnLayout(w, KeyboardLayout::Phonetic); }, 3);
    report(
        "English typed with the new phonetic layout active", english,
        [](const QString &w) { return latinKeysOnLayout(w, KeyboardLayout::NewPhonetic); }, 3);
    report(
        "Bulgarian typed on US keys, BDS meant", bulgarian,
        [](const QString &w) { return layoutKeysOnLatin(w, KeyboardLayout::Bds); }, 3);
    report(
        "Bulgarian typed on US keys, traditional phonetic meant", bulgarian,
        [](const QString &w) { return layoutKeysOnLatin(w, KeyboardLayout::Phonetic); }, 3);
    report(
        "Bulgarian typed on US keys, new phonetic meant", bulgarian,
        [](const QString &w) { return layoutKeysOnLatin(w, KeyboardLayout::NewPhonetic); }, 3);
    report(
        "Bulgarian in the official transliteration", bulgarian,
        [](const QString &w) { return officialTransliteration(w); }, 3);

    QRandomGenerator random(7);
    QStringList longer;
    for (const QString &word : english + bulgarian)
        if (word.size() >= 5)
            longer.append(word);
    report(
        "One typo in a word of 5+ letters (hits or suggestions)", longer,
        [&](const QString &w) { return oneTypo(w, random); }, 5);

    // Every capitalised headword, typed in full in lower case: its row.
    const QStringList capitalised =
        sampleHeadwords(QStringLiteral("1,2,3,4,5"), QStringLiteral("\\p{Lu}.*"), 0, 3);
    int below = 0;
    QStringList low;
    for (const QString &word : capitalised) {
        const QString text = word.toLower();
        const QList<SearchResult> hits = searchWords(text, &count, SearchMode::All);
        qsizetype row = 0;
        while (row < hits.size() && hits.at(row).word != word)
            ++row;
        if (row >= 3) {
            ++below;
            if (low.size() < 12)
                low.append(word + QStringLiteral(" row ") +
                           (row < hits.size() ? QString::number(row) : QStringLiteral("-")));
        }
    }
    std::printf("%-58s %5d of %5lld below row 3 (rows count from 0)\n",
                "Capitalised headwords typed in full", below, qlonglong(capitalised.size()));
    if (!low.isEmpty())
        std::printf("    below: %s\n", qPrintable(low.join(QStringLiteral(", "))));
    closeDatabase();
    return 0;
}
