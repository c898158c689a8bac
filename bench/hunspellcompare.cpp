// The spelling rescue against libhunspell's suggestions, on the same one-typo samples as the
// rescue report: how often the intended headword is among the first five, and how long one
// look-up takes. Hunspell is judged only on the words its own dictionary knows (a word it does
// not know it cannot suggest); how many of the sample that is, is reported apart. Its suggestions
// count only when they are words of the database, as they would be shown.
//
//   VELLOX_DB=/path/to/content-all.db build/bench/hunspellcompare [sample size]
#include "benchsupport.h"
#include "rescuesamples.h"
#include "search/headwordindex.h"
#include "search/spellingsuggest.h"

#include <QElapsedTimer>
#include <hunspell.hxx>

#include <cstdio>
#include <memory>

namespace {

struct Tally
{
    int tried = 0;
    int found = 0;
    std::vector<double> ms;
};

void print(const char *name, Tally &tally)
{
    const Percentiles p = percentilesOf(tally.ms);
    std::printf("%-40s %4d of %4d = %5.1f %% in the first 5; median %.2f ms, p99 %.2f ms\n", name,
                tally.found, tally.tried, 100.0 * tally.found / qMax(1, tally.tried), p.median,
                p.p99);
}

} // namespace

int main(int argc, char **argv)
{
    const int size = argc > 1 ? QByteArray(argv[1]).toInt() : 300;
    if (!openDatabase(benchDatabase()))
        return 1;
    const HeadwordIndex index = HeadwordIndex::fromDatabase();
    const QStringList english =
        sampleHeadwords(QStringLiteral("1,5"), QStringLiteral("[a-z]{5,}"), size, 21);
    const QStringList bulgarian = sampleHeadwords(
        QStringLiteral("2,3,4"), QStringLiteral("[абвгдежзийклмнопрстуфхцчшщъьюя]{5,}"), size, 22);

    QElapsedTimer timer;
    timer.start();
    auto en = std::make_unique<Hunspell>("/usr/share/hunspell/en_US.aff",
                                         "/usr/share/hunspell/en_US.dic");
    auto bg = std::make_unique<Hunspell>("/usr/share/hunspell/bg_BG.aff",
                                         "/usr/share/hunspell/bg_BG.dic");
    std::printf("hunspell dictionaries loaded in %.0f ms\n", timer.nsecsElapsed() / 1e6);

    for (const auto &[name, words, speller] : {std::make_tuple("English", english, en.get()),
                                               std::make_tuple("Bulgarian", bulgarian, bg.get())}) {
        QRandomGenerator random(5);
        Tally ours;
        Tally oursOnKnown;
        Tally theirs;
        for (const QString &word : words) {
            const QString typed = typoOf(word, 1, random);
            if (typed.isEmpty())
                continue;
            timer.restart();
            const QStringList mine = spellingSuggestions(index, typed, 2, 5);
            const double mineMs = timer.nsecsElapsed() / 1e6;
            ++ours.tried;
            ours.ms.push_back(mineMs);
            ours.found += rowsHold(mine, word);
            // Both of Debian's dictionaries are in UTF-8, as the words are handed over.
            if (!speller->spell(word.toStdString()))
                continue;
            ++oursOnKnown.tried;
            oursOnKnown.ms.push_back(mineMs);
            oursOnKnown.found += rowsHold(mine, word);

            timer.restart();
            QStringList kept;
            for (const std::string &s : speller->suggest(typed.toStdString()))
                if (kept.size() < 5 && index.contains(QString::fromStdString(s).toCaseFolded()))
                    kept.append(QString::fromStdString(s));
            ++theirs.tried;
            theirs.ms.push_back(timer.nsecsElapsed() / 1e6);
            theirs.found += rowsHold(kept, word);
        }
        std::printf("%s, %d words of 5+ letters with one typo; hunspell knows %d of them "
                    "(%.1f %%):\n",
                    name, ours.tried, oursOnKnown.tried,
                    100.0 * oursOnKnown.tried / qMax(1, ours.tried));
        print("  own index (2 edits), all words", ours);
        print("  own index, the words hunspell knows", oursOnKnown);
        print("  hunspell, the words it knows", theirs);
    }
    closeDatabase();
    return 0;
}
