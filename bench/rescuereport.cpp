// How often the search's rescue brings the intended word into view, on samples of real headwords
// typed the ways people mistype them. Prints one line per case; rerun after the database changes.
//
//   VELLOX_DB=/path/to/content-all.db build/bench/rescuereport [sample size]
//   VELLOX_DB=/path/to/content-all.db build/bench/rescuereport --rows text...
//   VELLOX_DB=/path/to/content-all.db build/bench/rescuereport --common
#include "rescuesamples.h"
#include "search/headwordindexloader.h"
#include "search/keyboardlayout.h"
#include "search/transliteration.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSet>

#include <cstdio>
#include <functional>
#include <tuple>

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

// Letters of one script, lower and upper case, for the headword patterns.
const QString latinLetter = QStringLiteral("[a-zA-Z]");
const QString cyrillicLetter = QStringLiteral("[а-яА-ЯѝЍ]");

// The kinds of headword measured, each as a pattern over the letters of its language.
struct HeadwordKind
{
    const char *name;
    QString pattern; // %1 stands for one letter of the language
};

const HeadwordKind headwordKinds[] = {
    {"lower-case", QStringLiteral("(?!.*\\p{Lu})%1{3,}")},
    {"capitalised", QStringLiteral("\\p{Lu}%1+")},
    {"hyphenated", QStringLiteral("%1+(-%1+)+")},
    {"several words", QStringLiteral("%1+( %1+)+")},
};

// Whether the list for typed leads to word within its first rows: a row of the word itself, a
// suggestion of it, or a hit whose lemma it is.
bool leadsTo(const QString &typed, const QString &word, int rows)
{
    const QString folded = word.toCaseFolded();
    for (const ResultRow &row : windowRows(typed, SearchMode::All).mid(0, rows)) {
        const QString shown = row.kind == ResultRowKind::Hit ? row.hit.word : row.text;
        if (shown.toCaseFolded() == folded || row.hit.lemma.toCaseFolded() == folded)
            return true;
    }
    return false;
}

// Every word and lemma the rows of a typed text lead to, case-folded.
QSet<QString> wordsOfRows(const QString &typed)
{
    QSet<QString> words;
    for (const ResultRow &row : windowRows(typed, SearchMode::All)) {
        words.insert((row.kind == ResultRowKind::Hit ? row.hit.word : row.text).toCaseFolded());
        if (!row.hit.lemma.isEmpty())
            words.insert(row.hit.lemma.toCaseFolded());
    }
    return words;
}

void printRate(const char *name, int hit, int tried, const char *what)
{
    std::printf("%-58s %5d of %5d = %5.1f %% %s\n", name, hit, tried,
                tried ? 100.0 * hit / tried : 0.0, what);
}

// Every kind of headword of both languages, typed in full and with one typo.
void reportHeadwordKinds(int size)
{
    QRandomGenerator random(7);
    for (const auto &[language, dictionaries, letter] :
         {std::make_tuple("English", QStringLiteral("1,5"), latinLetter),
          std::make_tuple("Bulgarian", QStringLiteral("2,3,4"), cyrillicLetter)}) {
        for (const HeadwordKind &kind : headwordKinds) {
            const QStringList words =
                sampleHeadwords(dictionaries, kind.pattern.arg(letter), size, 4);
            Outcome full;
            Outcome typo;
            QStringList misses;
            for (const QString &word : words) {
                ++full.tried;
                if (leadsTo(word.toLower(), word, 3))
                    ++full.found;
                else if (misses.size() < 8)
                    misses.append(word);
                const QString typed = word.size() >= 5 ? typoOf(word, 1, random) : QString();
                if (typed.isEmpty())
                    continue;
                ++typo.tried;
                if (leadsTo(typed.toLower(), word, 5))
                    ++typo.found;
                else if (misses.size() < 12)
                    misses.append(typed + QStringLiteral(" (") + word + QLatin1Char(')'));
            }
            const QByteArray name = QByteArray(language) + ' ' + kind.name + " headwords";
            printRate((name + ", typed in full").constData(), full.found, full.tried,
                      "in the first 3 rows");
            printRate((name + ", one typo (5+ letters)").constData(), typo.found, typo.tried,
                      "in the first 5 rows");
            if (!misses.isEmpty())
                std::printf("    missed: %s\n", qPrintable(misses.join(QStringLiteral(", "))));
        }
    }
}

// The goals on common words: typos of them found in the first three rows, whether or not the
// typo has hits of its own, and no suggestion row for the start of one.
void reportCommonWords()
{
    const QString latin = QStringLiteral("[a-z]{4,}");
    const QString cyrillic = QStringLiteral("[а-яѝ]{4,}");
    const QStringList english = sampleCommonHeadwords(QStringLiteral("1,5"), latin, 3000, 150, 31);
    const QStringList bulgarian =
        sampleCommonHeadwords(QStringLiteral("2,3,4"), cyrillic, 3000, 150, 32);
    if (english.isEmpty() && bulgarian.isEmpty()) {
        std::printf("The database has no word frequencies: no common words to measure.\n");
        return;
    }
    std::printf("Common words: %lld English and %lld Bulgarian headwords of 4+ letters drawn at "
                "random from the 3000 commonest words of each language\n",
                qlonglong(english.size()), qlonglong(bulgarian.size()));

    // Every third word gets two edits when it has six letters or more; the others one. A typo
    // that is itself a word of the database is no typo the reader could be told of: redrawn.
    QRandomGenerator random(9);
    Outcome withHits;
    Outcome withoutHits;
    QStringList misses;
    int drawnIndex = 0;
    for (const QString &word : english + bulgarian) {
        const int edits = (drawnIndex++ % 3 == 2 && word.size() >= 6) ? 2 : 1;
        QString typed;
        int count = 0;
        for (int attempt = 0; attempt < 20 && typed.isEmpty(); ++attempt) {
            typed = typoOf(word, edits, random);
            if (!typed.isEmpty() &&
                hitsIncludeText(searchWords(typed, &count, SearchMode::All), typed))
                typed.clear();
        }
        if (typed.isEmpty())
            continue;
        Outcome &outcome =
            searchWords(typed, &count, SearchMode::All).isEmpty() ? withoutHits : withHits;
        ++outcome.tried;
        if (leadsTo(typed, word, 3))
            ++outcome.found;
        else if (misses.size() < 160)
            misses.append(typed + QStringLiteral(" (") + word + QLatin1Char(')'));
    }
    printRate("Misspelled common words, typo with hits of its own", withHits.found, withHits.tried,
              "in the first 3 rows");
    printRate("Misspelled common words, typo without hits", withoutHits.found, withoutHits.tried,
              "in the first 3 rows");
    printRate("Misspelled common words, all", withHits.found + withoutHits.found,
              withHits.tried + withoutHits.tried, "in the first 3 rows");
    if (!misses.isEmpty())
        std::printf("    missed: %s\n", qPrintable(misses.join(QStringLiteral(", "))));

    int prefixes = 0;
    int suggested = 0;
    QStringList wrong;
    for (const QString &word : english + bulgarian) {
        for (qsizetype length = 1; length < word.size(); ++length) {
            const QString typed = word.left(length);
            ++prefixes;
            const QList<ResultRow> rows = windowRows(typed, SearchMode::All);
            const auto suggestion =
                std::find_if(rows.begin(), rows.end(), [](const ResultRow &row) {
                    return row.kind == ResultRowKind::Suggestion;
                });
            if (suggestion == rows.end())
                continue;
            ++suggested;
            if (wrong.size() < 16)
                wrong.append(typed + QStringLiteral(" → ") + suggestion->text);
        }
    }
    printRate("Prefixes of the same common words with a suggestion row", suggested, prefixes, "");
    if (!wrong.isEmpty())
        std::printf("    suggested: %s\n", qPrintable(wrong.join(QStringLiteral(", "))));
}

// Everyday phrases, each with the lemmas of its content words: all of them in the list.
void reportPhrases()
{
    QFile file(QStringLiteral(PHRASES_LIST));
    if (!file.open(QIODevice::ReadOnly)) {
        std::printf("cannot read %s\n", PHRASES_LIST);
        return;
    }
    int phrases = 0;
    int complete = 0;
    int lemmas = 0;
    int listed = 0;
    QStringList misses;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (line.startsWith('#') || fields.size() != 2)
            continue;
        const QString phrase = QString::fromUtf8(fields.at(0));
        const QSet<QString> shown = wordsOfRows(phrase);
        bool all = true;
        for (const QString &lemma : QString::fromUtf8(fields.at(1)).split(QLatin1Char(' '))) {
            ++lemmas;
            if (shown.contains(lemma.toCaseFolded())) {
                ++listed;
            } else {
                all = false;
                if (misses.size() < 16)
                    misses.append(lemma + QStringLiteral(" in \"") + phrase + QLatin1Char('"'));
            }
        }
        ++phrases;
        complete += all;
    }
    printRate("Phrases with every content word's lemma in the list", complete, phrases, "");
    printRate("Content words' lemmas in the list", listed, lemmas, "");
    if (!misses.isEmpty())
        std::printf("    missed: %s\n", qPrintable(misses.join(QStringLiteral(", "))));
}

} // namespace

int main(int argc, char **argv)
{
    const int size = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    if (!openDatabase(benchDatabase())) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(benchDatabase()));
        return 1;
    }
    // The quality with the words read, as every miss after the first few seconds has it.
    HeadwordIndexLoader::instance()->waitForIndex();
    // "--rows text...": the first rows the window shows for each text, to look into a miss: each
    // hit with its dictionary and the lemma a form reached.
    if (argc > 2 && QByteArray(argv[1]) == "--rows") {
        for (int i = 2; i < argc; ++i) {
            QStringList shown;
            for (const ResultRow &row : windowRows(QString::fromUtf8(argv[i]), SearchMode::All)) {
                if (row.kind == ResultRowKind::Hit)
                    shown.append(QStringLiteral("%1%2 [%3]")
                                     .arg(row.hit.word, row.hit.lemma.isEmpty()
                                                            ? QString()
                                                            : " → " + row.hit.lemma)
                                     .arg(row.hit.dictionaryId));
                else
                    shown.append(row.kind == ResultRowKind::Notice ? "(" + row.text + ")"
                                                                   : "?" + row.text);
                if (shown.size() == 8)
                    break;
            }
            std::printf("%s: %s\n", argv[i], qPrintable(shown.join(QStringLiteral(" | "))));
        }
        return 0;
    }
    // "--common": the goals on common words alone, to look into their misses.
    if (argc > 1 && QByteArray(argv[1]) == "--common") {
        reportCommonWords();
        return 0;
    }
    std::printf("database %s, samples of %d\n", qPrintable(benchDatabase()), size);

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

    reportHeadwordKinds(qMin(size, 300));
    reportCommonWords();
    reportPhrases();
    closeDatabase();
    return 0;
}
