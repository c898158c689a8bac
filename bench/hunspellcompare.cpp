// The spelling rescue against libhunspell's suggestions, on the same one-typo samples: how often
// the intended headword is among the first five, and how long one look-up takes. Hunspell's
// suggestions count only when they are words of the database, as they would be shown.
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

QString oneTypo(const QString &word, QRandomGenerator &random)
{
    const QString letters = word.at(0).script() == QChar::Script_Cyrillic
                                ? QStringLiteral("абвгдежзийклмнопрстуфхцчшщъьюя")
                                : QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    QString out = word;
    const int at = random.bounded(int(word.size() - 1));
    switch (random.bounded(4)) {
    case 0:
        out.insert(at, letters.at(random.bounded(int(letters.size()))));
        break;
    case 1:
        out.remove(at, 1);
        break;
    case 2:
        out[at] = letters.at(random.bounded(int(letters.size())));
        break;
    default:
        std::swap(out[at], out[at + 1]);
        break;
    }
    return out == word ? oneTypo(word, random) : out;
}

struct Tally
{
    int found = 0;
    std::vector<double> ms;
};

void print(const char *name, Tally &tally, int tried)
{
    const Percentiles p = percentilesOf(tally.ms);
    std::printf("%-34s %4d of %4d = %5.1f %% in the first 5; median %.2f ms, p99 %.2f ms\n", name,
                tally.found, tried, 100.0 * tally.found / qMax(1, tried), p.median, p.p99);
}

} // namespace

int main(int argc, char **argv)
{
    const int size = argc > 1 ? QByteArray(argv[1]).toInt() : 300;
    if (!openDatabase(benchDatabase().constData()))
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
        Tally ours, theirs;
        for (const QString &word : words) {
            const QString typed = oneTypo(word, random);
            timer.restart();
            const QStringList mine = spellingSuggestions(index, typed, 2, 5);
            ours.ms.push_back(timer.nsecsElapsed() / 1e6);
            ours.found += rowsHold(mine, word);

            timer.restart();
            QStringList kept;
            for (const std::string &s : speller->suggest(typed.toStdString()))
                if (kept.size() < 5 && index.contains(QString::fromStdString(s).toCaseFolded()))
                    kept.append(QString::fromStdString(s));
            theirs.ms.push_back(timer.nsecsElapsed() / 1e6);
            theirs.found += rowsHold(kept, word);
        }
        std::printf("%s, %lld words of 5+ letters with one typo:\n", name, qlonglong(words.size()));
        print("  own index (2 edits)", ours, int(words.size()));
        print("  hunspell, database words only", theirs, int(words.size()));
    }
    closeDatabase();
    return 0;
}
