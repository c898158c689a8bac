#include "fixturedatabase.h"
#include "pages/wordlink.h"
#include "pages/wordpage.h"
#include "search/commonwords.h"
#include "search/headwordindex.h"
#include "search/headwordindexloader.h"
#include "search/keyboardlayout.h"
#include "search/search.h"
#include "search/searchrescue.h"
#include "search/spellingsuggest.h"
#include "search/textwords.h"
#include "search/transliteration.h"

#include <QRandomGenerator>
#include <QtTest>

// Lets a test table hold KeyboardLayout values in a column.
Q_DECLARE_METATYPE(KeyboardLayout)

namespace {

// The plain table of the optimal string alignment distance, to hold the fast one against.
int referenceDistance(const QString &a, const QString &b)
{
    // One row and one column more than the letters, for the empty start of each text: d[i][j] is
    // the distance between the first i letters of a and the first j of b. Against an empty text
    // that is the number of letters, which fills the borders.
    QList<QList<int>> d(a.size() + 1, QList<int>(b.size() + 1));
    for (int i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (int j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (int i = 1; i <= a.size(); ++i)
        for (int j = 1; j <= b.size(); ++j) {
            // The cheapest of dropping a letter, adding one, and replacing one, where the last is
            // free if both letters are equal.
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // Two neighbours in swapped order cost one edit. The step goes back two rows and two
            // columns, hence the test for i and j above 1, and so the swapped pair cannot be
            // edited again: "ca" to "abc" stays 3.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

// Turns a kind into the word used in the test tables, so that a failed comparison prints something
// readable.
QString kindName(RescueKind kind)
{
    // There is no default case, so a compiler can warn when a new kind has no name here.
    switch (kind) {
    case RescueKind::None:
        return "none";
    case RescueKind::ShowingResultsFor:
        return "showing";
    case RescueKind::DidYouMean:
        return "did you mean";
    case RescueKind::Suggestions:
        return "suggestions";
    case RescueKind::EachWord:
        return "each word";
    }
    return QString();
}

// Everyday words of both languages as a reader meets them, with a rare headword beside several
// of them that begins like a typo of a common one. Ids: English in dictionary 5 (Tehran in 1),
// Bulgarian in 2 (затвор also in 3 and 4); forms point at their lemmas.
const QList<FixtureWord> everydayWords = {{1, "the"},
                                          {2, "Tehran"},
                                          {3, "their"},
                                          {4, "Chateau-Thierry"},
                                          {5, "which"},
                                          {6, "with"},
                                          {7, "Wichita"},
                                          {8, "house"},
                                          {9, "hour"},
                                          {10, "houses", 8},
                                          {11, "човек"},
                                          {12, "човка"},
                                          {13, "you"},
                                          {14, "go"},
                                          {15, "went", 14},
                                          {16, "home"},
                                          {17, "I"},
                                          {18, "ще"},
                                          {19, "отида"},
                                          {20, "отидох", 19},
                                          {21, "вкъщи"},
                                          {22, "take off"},
                                          {23, "take"},
                                          {24, "off"},
                                          {25, "казвам се"},
                                          {26, "казвам"},
                                          {27, "се"},
                                          {28, "homestead"},
                                          {29, "затвор"},
                                          {30, "затворя"},
                                          {31, "затвори", 29},
                                          {32, "затвори", 30},
                                          {33, "слад"},
                                          {34, "salad"},
                                          {35, "sad"},
                                          {36, "she"},
                                          {37, "ща"},
                                          {38, "ще", 37},
                                          {39, "i"}};

QList<FixtureEntry> everydayEntries()
{
    QList<FixtureEntry> entries;
    for (const FixtureWord &word : everydayWords)
        if (word.inflectionOf == 0)
            entries.append({word.id,
                            word.word.at(0).script() == QChar::Script_Cyrillic ? 2
                            : word.word == "Tehran"                            ? 1
                                                                               : 5,
                            "meaning of " + word.word});
    // A lemma in three dictionaries, whose form is also a form of another lemma.
    entries.append({29, 3, "prison"});
    entries.append({29, 4, "jail"});
    // The pronoun with its translation beside the English dictionary's "i" (iodine).
    entries.append({17, 1, "аз"});
    return entries;
}

// Ranks as in a subtitle corpus; Tehran, Chateau-Thierry, човка, homestead and слад are on no
// list.
const QList<QPair<QString, int>> everydayRanks = {
    {"you", 1},       {"i", 2},           {"the", 3},    {"се", 4},       {"ще", 9},
    {"with", 12},     {"go", 40},         {"take", 80},  {"off", 90},     {"home", 100},
    {"човек", 116},   {"their", 185},     {"went", 200}, {"house", 220},  {"which", 244},
    {"вкъщи", 351},   {"отида", 371},     {"hour", 556}, {"казвам", 900}, {"отидох", 1446},
    {"houses", 2000}, {"wichita", 10712}, {"she", 30},   {"sad", 1082},   {"salad", 2961},
    {"ща", 19400}};

// The words a list of rows leads to: each row's lemma, or its word when it is a lemma.
QStringList rowWords(const QList<SearchResult> &rows)
{
    QStringList words;
    for (const SearchResult &row : rows) {
        // Folded, so that "I" and "i" count as one word; a word already listed is skipped and the
        // order of the first rows stays.
        const QString word = (row.lemma.isEmpty() ? row.word : row.lemma).toCaseFolded();
        if (!words.contains(word))
            words.append(word);
    }
    return words;
}

} // namespace

class TestSearchRescue : public QObject
{
    Q_OBJECT

    // Opens a database and reads its headwords, as a session has them a second after its first
    // miss.
    static bool openWithWords(const FixtureDatabase &database)
    {
        // Waits for the index only if the database opened. The words are read on another thread,
        // so without the wait a rescue could run before they are there and its result would depend
        // on timing.
        return database.open() && HeadwordIndexLoader::instance()->waitForIndex();
    }

    // Created in initTestCase and deleted in cleanupTestCase, since it must outlive the tests
    // between them. Tests with a fixture of their own open this one again before they return.
    FixtureDatabase *fixture = nullptr;

private slots:
    void initTestCase()
    {
        // Word ids: English in dictionary 5, Bulgarian in 2; forms point at their lemmas.
        fixture = new FixtureDatabase(
            {{1, "table"},       {2, "маса"},       {3, "маси", 2}, {4, "таблетка"},
             {5, "receive"},     {6, "recipe"},     {7, "go"},      {8, "went", 7},
             {9, "London"},      {10, "жаба"},      {11, "щастие"}, {12, "човек"},
             {13, "къща"},       {14, "ябълка"},    {15, "quiz"},   {16, "English"},
             {17, "englishman"}, {18, "englishes"}, {19, "САЩ"},    {20, "сащисан"}},
            {{1, 5, "a piece of furniture"},
             {2, 2, "table"},
             {4, 2, "tablet"},
             {5, 5, "get"},
             {6, 5, "instructions"},
             {7, 5, "move"},
             {9, 5, "a city"},
             {10, 2, "toad"},
             {11, 2, "happiness"},
             {12, 2, "man"},
             {13, 2, "house"},
             {14, 2, "apple"},
             {15, 5, "a test"},
             {16, 5, "a language"},
             {17, 5, "a man"},
             {18, 5, "plural"},
             {19, 2, "USA"},
             {20, 2, "amazed"}});
        QVERIFY(fixture->isValid());
        // The rescue answers a miss from the database alone until the words are read.
        QVERIFY(openWithWords(*fixture));
    }
    void cleanupTestCase()
    {
        // The database is closed before the fixture behind it is deleted.
        closeDatabase();
        delete fixture;
    }

    // Each row is checked in both directions, so its two texts must name the same keys without
    // loss.
    void layoutKeys_data()
    {
        QTest::addColumn<KeyboardLayout>("layout");
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("bulgarian");
        QTest::newRow("table on BDS") << KeyboardLayout::Bds << "table"
                                      << "шьфве";
        QTest::newRow("table on phonetic") << KeyboardLayout::Phonetic << "table"
                                           << "табле";
        // The semicolon key gives "м" on this layout, so punctuation in a typed text can stand for
        // letters.
        QTest::newRow("маса on BDS") << KeyboardLayout::Bds << ";did"
                                     << "маса";
        QTest::newRow("маса on phonetic") << KeyboardLayout::Phonetic << "masa"
                                          << "маса";
        QTest::newRow("quiz on BDS: q is a comma") << KeyboardLayout::Bds << "quiz"
                                                   << ",ксю";
        QTest::newRow("phonetic ж в ч я ю ь") << KeyboardLayout::Phonetic << "vw`q\\x"
                                              << "жвчяюь";
        QTest::newRow("new phonetic ж в ч я ю ь") << KeyboardLayout::NewPhonetic << "xvq[`\\"
                                                  << "жвчяюь";
        // The "a" of the result is the Cyrillic letter, which only looks like the typed one; the
        // space and the digit are unchanged.
        QTest::newRow("digits and spaces stay") << KeyboardLayout::Phonetic << "a 1"
                                                << "а 1";
    }
    void layoutKeys()
    {
        QFETCH(KeyboardLayout, layout);
        QFETCH(QString, latin);
        QFETCH(QString, bulgarian);
        QCOMPARE(latinKeysOnLayout(latin, layout), bulgarian);
        QCOMPARE(layoutKeysOnLatin(bulgarian, layout), latin);
    }

    void layoutReadings_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("readings");
        // The layouts are read in a fixed order, and a reading that two of them share is listed
        // once: here the phonetic ones both give "table".
        QTest::newRow("cyrillic reads as latin") << "табле" << QStringList{"jd/.e", "table"};
        QTest::newRow("latin reads as cyrillic") << "masa" << QStringList{"пьяь", "маса"};
        // The layouts put "ю" on different keys, so here each one gives a reading of its own.
        QTest::newRow("punctuation of BDS") << ",ксю" << QStringList{"quiz", ",ks\\", ",ks`"};
        QTest::newRow("no letters") << "123" << QStringList{};
    }
    void layoutReadings()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, readings);
        QCOMPARE(keyboardLayoutReadings(typed), readings);
    }

    void official_data()
    {
        QTest::addColumn<QString>("cyrillic");
        QTest::addColumn<QString>("latin");
        // "щ" takes three Latin letters, so the way back has to choose between reading "sht" as
        // one letter and reading it as several.
        QTest::newRow("щ ъ") << "щастие"
                             << "shtastie";
        // "ъ" and "а" both become "a", so the Latin text no longer tells which of them was meant.
        QTest::newRow("ъ as a") << "българия"
                                << "balgariya";
        QTest::newRow("ю ж") << "южен"
                             << "yuzhen";
        QTest::newRow("ц ч й") << "цар чай"
                               << "tsar chay";
        QTest::newRow("ь") << "шофьор"
                           << "shofyor";
    }
    void official()
    {
        QFETCH(QString, cyrillic);
        QFETCH(QString, latin);
        QCOMPARE(officialTransliteration(cyrillic), latin);
        // The way back is ambiguous, so the word need only be somewhere among the first 64
        // readings. Its place in the list is checked in informal.
        QVERIFY(cyrillicReadings(latin, 64).contains(cyrillic));
    }

    void informal_data()
    {
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("cyrillic");
        QTest::addColumn<int>("within"); // the reading is among the first this many
        QTest::newRow("plain") << "masa"
                               << "маса" << 1;
        QTest::newRow("4 for ч") << "4ovek"
                                 << "човек" << 1;
        QTest::newRow("6 for ш, 6t for щ") << "6ta6t"
                                           << "щащ" << 1;
        QTest::newRow("w for в") << "woda"
                                 << "вода" << 1;
        // Each of the two letters "a" can stand for "а" or "ъ", which makes four combinations; the
        // wanted one takes "ъ" first and "а" last, so a place among the first four is enough.
        QTest::newRow("q for я, a for ъ") << "qbalka"
                                          << "ябълка" << 4;
        QTest::newRow("y for ъ") << "kyshta"
                                 << "къща" << 6;
        QTest::newRow("x for ж") << "xaba"
                                 << "жаба" << 1;
        // "ja" may be one letter or two, so the wanted reading competes with the one that begins
        // with "я".
        QTest::newRow("j for ж against ja for я") << "jaba"
                                                  << "жаба" << 4;
        QTest::newRow("ya both ways: я") << "yabalka"
                                         << "ябълка" << 4;
        QTest::newRow("zh both ways: зх") << "izhod"
                                          << "изход" << 4;
        QTest::newRow("ts both ways: тс") << "otsam"
                                          << "отсам" << 4;
        // "щ" must come before "шт" here, since the bound admits only the first reading.
        QTest::newRow("sht both ways: шт") << "poshta"
                                           << "поща" << 1;
    }
    void informal()
    {
        QFETCH(QString, latin);
        QFETCH(QString, cyrillic);
        QFETCH(int, within);
        const QStringList readings = cyrillicReadings(latin, 64);
        // indexOf gives -1 for a missing reading, which is below every bound, so its presence is
        // tested as well. On failure the first eight readings are printed.
        QVERIFY2(readings.indexOf(cyrillic) >= 0 && readings.indexOf(cyrillic) < within,
                 qPrintable(readings.mid(0, 8).join(' ')));
    }

    void readingsEdges()
    {
        // A text that is Cyrillic already has nothing to read differently.
        QVERIFY(cyrillicReadings("маса", 64).isEmpty());
        QVERIFY(!cyrillicReadings("masa", 64).contains("masa"));
        // With only two readings for each of the 14 pairs there would be 2^14 = 16384
        // combinations, so the limit has to hold while they are being built. The likeliest
        // reading, "я" for each pair, must still come first.
        QCOMPARE(cyrillicReadings("yayayayayayayayayayayayayaya", 10).size(), 10);
        QCOMPARE(cyrillicReadings("yayayayayayayayayayayayayaya", 10).first(),
                 QString(14, QChar(u'я')));
    }

    // A limit cuts the list of readings and never reorders it; no reading comes twice.
    void readingsLimitOnlyCuts()
    {
        QRandomGenerator random(7);
        // These letters join into groups such as "sh", "sht", "zh", "ts" and "ya", so most texts
        // can be split in several ways; the digit and the space are in the set too.
        const QString letters = "ashtyzjcuxi4 ";
        for (int i = 0; i < 300; ++i) {
            QString text;
            for (int n = 1 + random.bounded(9); n > 0; --n)
                text += letters.at(random.bounded(int(letters.size())));
            // The list under a very high limit is the yardstick: with a limit of 1, 2, 5 or 40 the
            // result must be exactly its first entries.
            const QStringList all = cyrillicReadings(text, 100000);
            QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());
            QVERIFY(!all.contains(text));
            for (int limit : {1, 2, 5, 40})
                QCOMPARE(cyrillicReadings(text, limit), all.mid(0, limit));
        }
    }

    // Texts up to the search box's limit: the readings stay within their limit and keep their
    // likeliest first, and a text longer than every headword gets no readings or spellings:
    // at most the rows of its first words, each alone.
    void longTexts_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("firstReading"); // of the unit, the cheapest reading
        for (int length : {100, 1000, 10000, 32767}) {
            const QByteArray size = QByteArray::number(length);
            QTest::newRow("latin, every letter ambiguous " + size) << "yayu" << length << "яю";
            QTest::newRow("latin words " + size) << "shtastie, " << length << "щастие, ";
            // An empty first reading tells longTexts to expect no reading at all.
            QTest::newRow("cyrillic " + size) << "щастие " << length << "";
            // Only the Latin half is read anew; the Cyrillic half passes through unchanged.
            QTest::newRow("mixed " + size) << "masa маса " << length << "маса маса ";
            QTest::newRow("right to left " + size) << "שלום عربي " << length << "";
        }
    }
    void longTexts()
    {
        QFETCH(QString, unit);
        QFETCH(int, length);
        QFETCH(QString, firstReading);
        QString text;
        // Repeats the unit until the text is long enough and then cuts it to the exact length, so
        // the last unit may be incomplete.
        while (text.size() < length)
            text += unit;
        text.truncate(length);

        const QStringList readings = cyrillicReadings(text, 256);
        QVERIFY(readings.size() <= 256);
        if (firstReading.isEmpty()) {
            QVERIFY(readings.isEmpty());
        } else {
            QVERIFY(readings.size() > 1);
            // Only the beginning is compared, because the text repeats the unit and may end inside
            // it.
            QVERIFY(readings.first().startsWith(firstReading));
        }
        // Six is enough for three layouts, each read from Latin to Cyrillic and back.
        QVERIFY(keyboardLayoutReadings(text).size() <= 6);

        int count = 0;
        const QList<SearchResult> hits = searchWords(text, &count, SearchMode::All);
        QCOMPARE(count, hits.size());
        const SearchRescue rescue = rescueSearch(text, hits, SearchMode::All);
        QVERIFY2(rescue.kind == RescueKind::None || rescue.kind == RescueKind::EachWord,
                 qPrintable(kindName(rescue.kind)));
        QVERIFY(rescue.results.size() <= 8 * 3);
        // The search for near spellings must not even have been started, which is a stronger claim
        // than that it found nothing.
        QVERIFY(!rescue.tried.spelling);
        QCOMPARE(takeDatabaseError(), DatabaseError::None);
    }

    // The rescue looks only as far as something can match, and no shorter: the longest headword
    // is ten code units, and a typo two letters longer is still suggested.
    void rescueBounds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        // The text has 12 code units; without the second "n" and the "1" it is "englishman", which
        // is two edits.
        QTest::newRow("two letters past the longest headword") << "englishmann1"
                                                               << "suggestions"
                                                               << "englishman";
        // With 13 code units the nearest headword is three edits away, one more than a suggestion
        // may be.
        QTest::newRow("three letters past it") << "englishmann12"
                                               << "none"
                                               << "";
        // Read as Cyrillic this is "щастие" twice, 12 letters in a row, and so longer than the
        // longest headword although each half is one.
        QTest::newRow("a long text that reads as a headword") << "shtastieshtastie"
                                                              << "none"
                                                              << "";
    }
    void rescueBounds()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        int count = 0;
        const QList<SearchResult> hits = searchWords(typed, &count, SearchMode::All);
        QVERIFY(hits.isEmpty());
        const SearchRescue rescue = rescueSearch(typed, hits, SearchMode::All);
        QCOMPARE(kindName(rescue.kind), kind);
        // Suggestions are compared as a whole list, the other kinds by their single text.
        QCOMPARE(rescue.kind == RescueKind::Suggestions ? rescue.suggestions.join(' ')
                                                        : rescue.text,
                 text);
        // initTestCase waited for the index, so the rescue must not report that it had to do
        // without the words.
        QVERIFY(!rescue.withoutWords);
    }

    void distance_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("edits");
        // Swapped neighbours count as one edit; with replacements alone this would be two.
        QTest::newRow("swap") << "recieve"
                              << "receive" << 1;
        QTest::newRow("dropped") << "recive"
                                 << "receive" << 1;
        QTest::newRow("added") << "receeive"
                               << "receive" << 1;
        QTest::newRow("replaced") << "reseive"
                                  << "receive" << 1;
        QTest::newRow("two") << "kitten"
                             << "sittin" << 2;
        QTest::newRow("three") << "kitten"
                               << "sitting" << 3;
        // Swapping to "ac" and then putting "b" between the two would take 2 edits. That edits a
        // swapped pair again, which this distance does not allow, so the result is 3.
        QTest::newRow("a swap is not edited again") << "ca"
                                                    << "abc" << 3;
        QTest::newRow("empty") << ""
                               << "abc" << 3;
        QTest::newRow("cyrillic swap") << "масата"
                                       << "мастаа" << 1;
        // This row and the next lie on either side of 64 code units. Here one letter is replaced;
        // in the next, 65 letters against 64 need one dropped and two replaced, which makes 3.
        QTest::newRow("64 code units") << QString(64, 'a') << QString(63, 'a') + "b" << 1;
        QTest::newRow("65 code units") << QString(65, 'a') << QString(62, 'a') + "bb" << 3;
    }
    void distance()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, edits);
        QCOMPARE(editDistance(a, b), edits);
        // The distance must be the same in both directions, also when the longer text comes first.
        QCOMPARE(editDistance(b, a), edits);
    }

    void distanceMatchesTable()
    {
        // Texts of 0 to 11 letters from an alphabet of five, so equal letters and swaps are
        // frequent and empty texts occur. The Latin "a" and the Cyrillic "а" are two different
        // letters here.
        QRandomGenerator random(12);
        const QString letters = "abcая";
        for (int i = 0; i < 3000; ++i) {
            QString a, b;
            for (int n = random.bounded(12); n > 0; --n)
                a += letters.at(random.bounded(int(letters.size())));
            for (int n = random.bounded(12); n > 0; --n)
                b += letters.at(random.bounded(int(letters.size())));
            QCOMPARE(editDistance(a, b), referenceDistance(a, b));
        }
    }

    // Slips that happen in one way only at their place cost half an edit; the rest a whole.
    void typingCost_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("cost"); // in half edits
        QTest::newRow("the word itself") << "receive"
                                         << "receive" << 0;
        QTest::newRow("swap") << "recieve"
                              << "receive" << 1;
        QTest::newRow("a letter left out") << "recive"
                                           << "receive" << 1;
        QTest::newRow("a doubled letter typed once") << "adress"
                                                     << "address" << 1;
        QTest::newRow("a letter doubled") << "untill"
                                          << "until" << 1;
        QTest::newRow("a letter put in") << "recejive"
                                         << "receive" << 2;
        QTest::newRow("replaced") << "reseive"
                                  << "receive" << 2;
        QTest::newRow("put in and left out") << "wxinte"
                                             << "winter" << 3;
        QTest::newRow("cyrillic, left out") << "чвек"
                                            << "човек" << 1;
        QTest::newRow("cyrillic, swap") << "мастаа"
                                        << "масата" << 1;
        QTest::newRow("nothing typed") << ""
                                       << "abc" << 3;
        QTest::newRow("nothing meant") << "abc"
                                       << "" << 6;
        QTest::newRow("a swap is not edited again") << "ca"
                                                    << "abc" << 4;
    }
    void typingCost()
    {
        QFETCH(QString, typed);
        QFETCH(QString, word);
        QFETCH(int, cost);
        QCOMPARE(::typingCost(typed, word), cost);
    }

    // Every edit costs one half edit or two: the cost lies between the edits and twice them.
    void typingCostWithinEdits()
    {
        QRandomGenerator random(5);
        const QString letters = "abcая";
        for (int i = 0; i < 3000; ++i) {
            QString a, b;
            for (int n = random.bounded(10); n > 0; --n)
                a += letters.at(random.bounded(int(letters.size())));
            for (int n = random.bounded(10); n > 0; --n)
                b += letters.at(random.bounded(int(letters.size())));
            const int edits = editDistance(a, b);
            const int cost = ::typingCost(a, b);
            QVERIFY2(cost >= edits && cost <= 2 * edits, qPrintable(a + " " + b));
        }
    }

    void suggestions_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("suggestions");
        // "receive" is one swap away. "recipe" needs one letter replaced and one dropped.
        // "deceived", also in the index, needs three edits and is left out.
        QTest::newRow("one swap first, then two edits")
            << "recieve" << QStringList{"receive", "recipe"};
        // "маса" is one edit away, the other two are two edits away; of those the word with the
        // typed first letter comes first.
        QTest::newRow("cyrillic dropped letter") << "мса" << QStringList{"маса", "маси", "каса"};
        // The typed word is in the index itself but is not suggested. Both others are one edit
        // away, and by the alphabet alone "каса" would be first.
        QTest::newRow("same first letter before alphabetical")
            << "маса" << QStringList{"маси", "каса"};
        QTest::newRow("capitals folded") << "londn" << QStringList{"london"};
        QTest::newRow("too short") << "go" << QStringList{};
        QTest::newRow("nothing near") << "zzzzzz" << QStringList{};
    }
    void suggestions()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, suggestions);
        const HeadwordIndex index(
            {"receive", "recipe", "каса", "маса", "маси", "London", "go", "deceived"});
        // The last two arguments are the greatest distance and the greatest number of suggestions.
        QCOMPARE(spellingSuggestions(index, typed, 2, 5), suggestions);
    }

    // The scan skips words by their letters before comparing; it must miss none.
    void suggestionsMatchEveryNearWord()
    {
        QRandomGenerator random(3);
        const QString letters = "abcdeжзий";
        // Words of 3 to 8 letters from a set of nine in two scripts: short enough and alike enough
        // that many lie within two edits of each other.
        auto randomWord = [&] {
            QString word;
            for (int n = 3 + random.bounded(6); n > 0; --n)
                word += letters.at(random.bounded(int(letters.size())));
            return word;
        };
        QStringList words;
        for (int i = 0; i < 400; ++i)
            words.append(randomWord());
        const HeadwordIndex index(words);
        for (int i = 0; i < 200; ++i) {
            const QString typed = randomWord();
            QStringList near;
            // The plain way to the same answer: compare with every word, leaving out the typed
            // word itself and words drawn twice.
            for (const QString &word : words)
                if (word != typed && referenceDistance(word, typed) <= 2 && !near.contains(word))
                    near.append(word);
            // The limit of 1000 is above the 400 words, so it cannot cut the list. Both lists are
            // then sorted, because only the set is checked here and not the ranking.
            QStringList found = spellingSuggestions(index, typed, 2, 1000);
            near.sort();
            found.sort();
            QCOMPARE(found, near);
        }
    }

    void index()
    {
        // 71 letters, one "c" after 70 times "b", so that every shorter start of it is a run of
        // "b" alone.
        const QString longWord = QString(70, 'b') + "c";
        const HeadwordIndex index({"Apple", "apple", "app", "маса", longWord, longWord.toUpper(),
                                   QString(66, 'b'), "apricot", "ant"});
        // Nine words go in; "Apple" and the upper-case long word fold onto words already there,
        // which leaves seven.
        QCOMPARE(index.size(), 7);
        QCOMPARE(index.longestWord(), 71);
        QVERIFY(index.contains(u"apple"));
        QVERIFY(!index.contains(u"Apple")); // holds folded words only
        QVERIFY(!index.contains(u"appl"));
        QVERIFY(index.hasWordStartingWith(u"appl"));
        QVERIFY(index.hasWordStartingWith(u"ма"));
        QVERIFY(!index.hasWordStartingWith(u"apples"));
        QVERIFY(!index.hasWordStartingWith(u"aq"));
        // Words longer than any scan are looked up, never scanned.
        QVERIFY(index.contains(longWord));
        // A start of the word, here 70 letters, must be reported as a start and not as a word.
        QVERIFY(!index.contains(longWord.chopped(1)));
        QVERIFY(index.hasWordStartingWith(longWord.chopped(1)));
        // The word of 66 letters is too short to begin with this, so the answer has to come from
        // the longest one.
        QVERIFY(index.hasWordStartingWith(QString(67, 'b')));
        QVERIFY(!index.hasWordStartingWith(longWord + "c"));
        QVERIFY(index.contains(QString(66, 'b')));
        // countOfLength covers only the words that are scanned: the one of 71 letters counts as
        // none although contains finds it, while the one of 66 is still included.
        QCOMPARE(index.countOfLength(71), 0);
        QCOMPARE(index.countOfLength(66), 1);
        QCOMPARE(index.countOfLength(40), 0);
        QCOMPARE(index.countOfLength(3), 2);
        QCOMPARE(index.wordOfLength(3, 0), u"ant"); // alphabetical
        QCOMPARE(index.wordOfLength(3, 1), u"app");
        // A letter set ignores order and repeats, so "app" and "pa" have the same one.
        QCOMPARE(index.letterSetOfLength(3, 1), HeadwordIndex::letterSet(u"pa"));
        // The seven distinct words have 71, 66, 7, 5, 4, 3 and 3 letters, at two bytes each; their
        // text alone is the least the index can take.
        QVERIFY(index.memoryBytes() >= size_t(71 + 66 + 7 + 5 + 4 + 3 + 3) * 2);
        // An index without words must answer each question with no or zero, as a search can come
        // before the words are loaded.
        QCOMPARE(HeadwordIndex().size(), 0);
        QVERIFY(!HeadwordIndex().contains(u"a"));
        QVERIFY(!HeadwordIndex().hasWordStartingWith(u"a"));
    }

    // The headwords read from the database on the loader's thread: every word with an entry of
    // its own, forms left out.
    void indexOfTheDatabase()
    {
        const std::shared_ptr<const HeadwordIndex> index =
            HeadwordIndexLoader::instance()->waitForIndex();
        QVERIFY(index);
        // The fixture has 20 words, two of which, "маси" and "went", are forms without an entry of
        // their own.
        QCOMPARE(index->size(), 18);
        QVERIFY(index->contains(u"englishman"));
        QVERIFY(index->contains(u"сащ"));
        QVERIFY(!index->contains(u"went"));
        // The length of "englishman", on which the rows of rescueBounds are built.
        QCOMPARE(index->longestWord(), 10);
        // After the wait, index hands out the same shared object and does not read the words
        // again.
        QCOMPARE(HeadwordIndexLoader::instance()->index(), index);
        QCOMPARE(HeadwordIndex::fromDatabase().size(), 18);
        QCOMPARE(HeadwordIndex::fromDatabase(QByteArray()).size(), 0);
    }

    void rescue_data()
    {
        QTest::addColumn<QString>("typed");
        // A plain number that the test turns into a SearchMode.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");  // the reading, or the suggestions joined by spaces
        QTest::addColumn<QString>("first"); // the first rescued hit
        // These are the letters the keys of "table" give on that layout. Nothing matches them as
        // typed, so the hits of the reading are shown instead.
        QTest::newRow("english on BDS") << "шьфве" << 0 << "showing"
                                        << "table"
                                        << "table";
        QTest::newRow("bulgarian on US keys, BDS meant") << ";did" << 0 << "showing"
                                                         << "маса"
                                                         << "маса";
        QTest::newRow("bulgarian on US keys, phonetic meant") << "masa" << 0 << "showing"
                                                              << "маса"
                                                              << "маса";
        QTest::newRow("official transliteration") << "shtastie" << 0 << "showing"
                                                  << "щастие"
                                                  << "щастие";
        QTest::newRow("chat spelling") << "4ovek" << 0 << "showing"
                                       << "човек"
                                       << "човек";
        QTest::newRow("ambiguous letters") << "kyshta" << 0 << "showing"
                                           << "къща"
                                           << "къща";
        // "маси" has no entry of its own, but its lemma has, so the reading counts as found and
        // the row shows the form.
        QTest::newRow("a reading that is a form") << "masi" << 0 << "showing"
                                                  << "маси"
                                                  << "маси";
        // "ябълк" is no headword but begins one. That is enough while the typed text has no hits;
        // compare the row for "таб" below.
        QTest::newRow("a half-typed reading finds its word") << "qbalk" << 0 << "showing"
                                                             << "ябълк"
                                                             << "ябълка";
        // No reading leads to a word, so near spellings are offered. They are only suggestions,
        // hence no rescued rows.
        QTest::newRow("typo") << "recieve" << 0 << "suggestions"
                              << "receive recipe"
                              << "";
        // "маса" has its entry in dictionary 2, which this mode does not search, so the reading
        // must not be offered.
        QTest::newRow("reading outside the mode") << "masa" << 1 << "none"
                                                  << ""
                                                  << "";
        // The typed text begins "таблетка" and so has hits of its own. The reading "table" is a
        // whole headword and is offered beside them, without rows.
        QTest::newRow("hits, and a reading that is a headword") << "табле" << 0 << "did you mean"
                                                                << "table"
                                                                << "";
        QTest::newRow("hits, a headword reading outside the mode") << "табле" << 2 << "none"
                                                                   << ""
                                                                   << "";
        // The text is a headword itself, so there is no reason to offer another reading.
        QTest::newRow("hits that include the text") << "table" << 0 << "none"
                                                    << ""
                                                    << "";
        // The hits come from "таблетка". The reading "tab" only begins "table", and beside real
        // hits a reading must be a whole headword.
        QTest::newRow("hits, reading only begins a word") << "таб" << 0 << "none"
                                                          << ""
                                                          << "";
        QTest::newRow("nothing at all") << "qqqqqqqq" << 0 << "none"
                                        << ""
                                        << "";
    }
    void rescue()
    {
        QFETCH(QString, typed);
        QFETCH(int, mode);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, first);
        int count = 0;
        const QList<SearchResult> hits = searchWords(typed, &count, SearchMode(mode));
        // The rescue gets the hits of the very same text and mode, since its choice depends on
        // whether there were any.
        const SearchRescue rescue = rescueSearch(typed, hits, SearchMode(mode));
        QCOMPARE(kindName(rescue.kind), kind);
        QCOMPARE(rescue.kind == RescueKind::Suggestions ? rescue.suggestions.join(' ')
                                                        : rescue.text,
                 text);
        QCOMPARE(rescue.results.isEmpty() ? QString() : rescue.results.first().word, first);
    }

    void capitalisedHeadwordsFirst_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("headword");
        // Case is folded, so "English" matches in full with 50 + 7 = 57 points; "englishes" gets
        // 55 and "englishman" 54. If the capital counted as a difference, the longer words would
        // stand above it.
        QTest::newRow("English") << "english"
                                 << "English";
        QTest::newRow("London") << "london"
                                << "London";
        // "сащисан" begins with the same letters and would come first if the capitals were not
        // folded.
        QTest::newRow("САЩ") << "сащ"
                             << "САЩ";
    }
    void capitalisedHeadwordsFirst()
    {
        QFETCH(QString, typed);
        QFETCH(QString, headword);
        int count = 0;
        const QList<SearchResult> hits = searchWords(typed, &count, SearchMode::All);
        QVERIFY(!hits.isEmpty());
        QCOMPARE(hits.first().word, headword);
        // The headword itself is among the hits, so nothing further is offered.
        QCOMPARE(rescueSearch(typed, hits, SearchMode::All).kind, RescueKind::None);
    }

    void formNamesItsLemma()
    {
        int count = 0;
        QList<SearchResult> hits = searchWords("went", &count, SearchMode::All);
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits.first().word, QString("went"));
        // The row keeps the typed form as its word and names the lemma whose entry it shows.
        QCOMPARE(hits.first().lemma, QString("go"));
        hits = searchWords("go", &count, SearchMode::All);
        QCOMPARE(hits.first().word, QString("go"));
        QCOMPARE(hits.first().lemma, QString()); // a lemma's own hit is unchanged
        hits = searchWords("маси", &count, SearchMode::All);
        QCOMPARE(hits.first().lemma, QString("маса"));

        QCOMPARE(formAndLemma("went", "go"), QString("went → go"));
        QCOMPARE(formAndLemma("go", QString()), QString("go"));
        // hits still holds the rows for "маси". What follows the prefix in its link is the key the
        // page is built from, and the heading must name the form and the lemma just as
        // formAndLemma does.
        const QString page = buildWordPage(hits.first().link.mid(wordLinkPrefix.size())).html;
        QVERIFY(page.contains("<h1 class=\"word_big\">маси → маса&nbsp;"));
    }

    void surroundingMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("quotes and comma") << "«книга»,"
                                          << "книга" << QStringList{"книга"};
        QTest::newRow("sentence") << "\"I went home.\""
                                  << "I went home" << QStringList{"I", "went", "home"};
        // Marks are removed only at the two ends, so an apostrophe or a hyphen between letters
        // stays part of its word.
        QTest::newRow("inner marks stay") << "don't x-ray"
                                          << "don't x-ray" << QStringList{"don't", "x-ray"};
        // Spaces alone are no reason to strip a text, so it comes back unchanged, while textWords
        // ignores them.
        QTest::newRow("spaces alone stay") << "  cat"
                                           << "  cat" << QStringList{"cat"};
        // Stripping would leave nothing, so the text is kept as it is; it still has no words.
        QTest::newRow("marks alone stay") << "?!"
                                          << "?!" << QStringList{};
        // Repeats are found with case folded and the first spelling is kept. The dash is no word,
        // yet inside the text it stays in place.
        QTest::newRow("repeats and dashes dropped") << "Go — go, GO!"
                                                    << "Go — go, GO" << QStringList{"Go"};
    }
    void surroundingMarks()
    {
        QFETCH(QString, text);
        QFETCH(QString, inner);
        QFETCH(QStringList, words);
        QCOMPARE(withoutSurroundingMarks(text), inner);
        QCOMPARE(textWords(text), words);
    }

    void commonWords()
    {
        const CommonWords common({{"The", 3},
                                  {"their", 185},
                                  {"there", 40},
                                  {"the", 9},
                                  {"theirs", 30000},
                                  {"tehran", 0}});
        QCOMPARE(common.rank(u"the"), 3); // folded, the best rank of a repeat
        QCOMPARE(common.rank(u"tehran"), 0);
        QCOMPARE(common.rank(u"thei"), 0);
        QCOMPARE(common.bestRankStartingWith(u"thei"), 185);
        QCOMPARE(common.bestRankStartingWith(u"the"), 3);
        QCOMPARE(common.bestRankStartingWith(u"tha"), 0);
        QCOMPARE(common.bestRankStartingWith(u"theirs"), 30000); // the last word
        QCOMPARE(common.bestRankStartingWith(u"z"), 0);          // past the last word
        // One edit from "thier": their, and theirs is too rare to be offered.
        QCOMPARE(common.near("thier", 1, 5), QStringList{"their"});
        // A letter left out is likelier than one put in, however much commoner "the" is.
        QCOMPARE(common.near("thre", 1, 5), (QStringList{"there", "the"}));
        QVERIFY(CommonWords().isEmpty());
    }

    // Among words as near, the commoner first; a word that begins with another letter than the
    // text counts as half as common, as readers seldom mistype the first letter.
    void commonWordsByUse()
    {
        const CommonWords common({{"hand", 353},
                                  {"stand", 421},
                                  {"sand", 2600},
                                  {"jail", 990},
                                  {"gal", 3364},
                                  {"gain", 3462}});
        // "stand" keeps the first letter and counts with its 421. "hand" begins with another one,
        // so its 353 counts as 706, still ahead of "sand" with 2600.
        QCOMPARE(common.near("shand", 1, 5), (QStringList{"stand", "hand", "sand"}));
        // Even doubled, the 990 of "jail" is 1980 and beats 3364 and 3462: another first letter is
        // a handicap and does not rule a word out.
        QCOMPARE(common.near("gail", 1, 5), (QStringList{"jail", "gal", "gain"}));
    }

    // The likeliest word first: its use times the likelihood of the typing (typingCost), so
    // that a slip beats a commoner word's full edit only when that word is not much commoner.
    void likeliestFirst_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("ordered");
        QTest::newRow("a letter left out before one put in")
            << "slad" << QStringList{"sad", "sled", "salad"} << QStringList{"salad", "sad", "sled"};
        QTest::newRow("a far commoner word before a rare word's slip")
            << "thene" << QStringList{"ethene", "thence", "there", "then"}
            << QStringList{"there", "then", "thence", "ethene"};
        QTest::newRow("on no list: the same first letter first, else as given")
            << "cot" << QStringList{"dot", "cut", "cat"} << QStringList{"cut", "cat", "dot"};
    }
    void likeliestFirst()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, given);
        QFETCH(QStringList, ordered);
        const CommonWords common({{"there", 36},
                                  {"then", 97},
                                  {"sad", 1082},
                                  {"salad", 2961},
                                  {"sled", 9494},
                                  {"thence", 15000},
                                  {"rarest", 74000}});
        common.orderCommonFirst(given, typed);
        QCOMPARE(given, ordered);
    }

    // The weak hits of a typo hide nothing when a common word is an edit away; the start of a
    // common word gets no suggestion; without frequency lists nothing is common.
    void weakHits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("withLists");
        QTest::newRow("a rare headword begins like the typo") << "teh" << 0 << "the";
        QTest::newRow("a hyphenated headword holds the typo") << "thier" << 0 << "their";
        QTest::newRow("cyrillic, a rare continuation") << "човк" << 0 << "човек";
        QTest::newRow("two common words, the likelier typing first") << "wich" << 0 << "which with";
        QTest::newRow("half-typed") << "hous" << 0 << "";
        QTest::newRow("half-typed, shorter") << "hou" << 0 << "";
        QTest::newRow("the word itself") << "house" << 0 << "";
        QTest::newRow("the suggestion outside the mode") << "teh" << 2 << "";
        QTest::newRow("several words, half-typed") << "take of" << 0 << "";
    }
    void weakHits()
    {
        QFETCH(QString, typed);
        QFETCH(int, mode);
        QFETCH(QString, withLists);
        const FixtureDatabase listed(everydayWords, everydayEntries(), everydayRanks);
        const FixtureDatabase unlisted(everydayWords, everydayEntries());
        QVERIFY(openWithWords(listed));
        int count = 0;
        QList<SearchResult> hits = searchWords(typed, &count, SearchMode(mode));
        SearchRescue rescue = rescueSearch(typed, hits, SearchMode(mode));
        QCOMPARE(rescue.suggestions.join(' '), withLists);
        QCOMPARE(kindName(rescue.kind), withLists.isEmpty() ? "none" : "did you mean");
        QCOMPARE(rescue.text, rescue.suggestions.value(0));

        QVERIFY(openWithWords(unlisted));
        hits = searchWords(typed, &count, SearchMode(mode));
        rescue = rescueSearch(typed, hits, SearchMode(mode));
        QCOMPARE(kindName(rescue.kind), QString("none"));
        QVERIFY(openWithWords(*fixture));
    }

    // A miss that the keys spell as a rare word of the other script still offers the common
    // word the typo likeliest stands for, above the reading; a common reading hides nothing.
    void readingBesideCommonWord_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QStringList>("suggestions");
        QTest::newRow("a reading on no list") << "slad" << 0 << "слад" << QStringList{"salad"};
        QTest::newRow("a reading commoner than the words near")
            << "shte" << 0 << "ще" << QStringList{};
        QTest::newRow("the common word outside the mode") << "slad" << 2 << "слад" << QStringList{};
    }
    void readingBesideCommonWord()
    {
        QFETCH(QString, typed);
        QFETCH(int, mode);
        QFETCH(QString, reading);
        QFETCH(QStringList, suggestions);
        const FixtureDatabase listed(everydayWords, everydayEntries(), everydayRanks);
        QVERIFY(openWithWords(listed));
        int count = 0;
        const QList<SearchResult> hits = searchWords(typed, &count, SearchMode(mode));
        QVERIFY(hits.isEmpty());
        const SearchRescue rescue = rescueSearch(typed, hits, SearchMode(mode));
        QCOMPARE(kindName(rescue.kind), QString("showing"));
        QCOMPARE(rescue.text, reading);
        QCOMPARE(rescue.suggestions, suggestions);
        QVERIFY(openWithWords(*fixture));
    }

    // The window looks up a text without the marks around it, but on the Bulgarian layouts some
    // of those marks are letters: the keys as typed are read first.
    void marksThatAreKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text"); // the reading, or the suggestions joined by spaces
        QTest::newRow("a miss once the marks are gone") << ";did"
                                                        << "showing"
                                                        << "маса";
        QTest::newRow("what is left is a word of its own") << "pita["
                                                           << "did you mean"
                                                           << "питая";
        QTest::newRow("what is left begins a common word") << "[plent"
                                                           << "did you mean"
                                                           << "шплент";
        QTest::newRow("quotes around a word") << "\"pita\""
                                              << "none"
                                              << "";
        QTest::newRow("a full stop after a word") << "pita."
                                                  << "none"
                                                  << "";
    }
    void marksThatAreKeys()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        const FixtureDatabase database(
            {{1, "маса"}, {2, "pita"}, {3, "питая"}, {4, "шплент"}, {5, "plenty"}},
            {{1, 2, "table"},
             {2, 5, "a flat bread"},
             {3, 2, "feed"},
             {4, 2, "putty"},
             {5, 5, "a great deal"}},
            {{"plenty", 3000}, {"маса", 900}});
        QVERIFY(openWithWords(database));
        const QString query = withoutSurroundingMarks(typed).toLower();
        int count = 0;
        const QList<SearchResult> hits = searchWords(query, &count, SearchMode::All);
        const SearchRescue rescue = rescueSearch(query, hits, SearchMode::All, typed.toLower());
        QCOMPARE(kindName(rescue.kind), kind);
        QCOMPARE(rescue.kind == RescueKind::ShowingResultsFor ? rescue.text
                                                              : rescue.suggestions.join(' '),
                 text);
        QVERIFY(openWithWords(*fixture));
    }

    // No prefix of a listed word, typed letter by letter, gets a suggestion row.
    void prefixesOfCommonWordsGetNone()
    {
        const FixtureDatabase listed(everydayWords, everydayEntries(), everydayRanks);
        QVERIFY(openWithWords(listed));
        for (const auto &[word, rank] : everydayRanks) {
            // "wichita" is left out by its rank: its start "wich" is a typo of "with" and "which"
            // and does get suggestions, as weakHits checks.
            if (rank > 5000)
                continue;
            // Stops before the full length, so only true starts of the word are typed.
            for (qsizetype length = 1; length < word.size(); ++length) {
                const QString typed = word.left(length);
                int count = 0;
                const QList<SearchResult> hits = searchWords(typed, &count, SearchMode::All);
                QVERIFY2(weakHitSuggestions(typed, SearchMode::All).isEmpty(), qPrintable(typed));
                // The suggestions are checked directly and through rescueSearch, since a layout
                // reading can lead to the same kind of row.
                QVERIFY2(rescueSearch(typed, hits, SearchMode::All).kind != RescueKind::DidYouMean,
                         qPrintable(typed));
            }
        }
        QVERIFY(openWithWords(*fixture));
    }

    // Spelling suggestions for a text without hits put the common words first.
    void suggestionsCommonFirst()
    {
        const FixtureDatabase listed({{1, "hose"}, {2, "house"}, {3, "horse"}},
                                     {{1, 5, "a pipe"}, {2, 5, "a building"}, {3, 5, "an animal"}},
                                     {{"house", 220}, {"horse", 900}});
        QVERIFY(openWithWords(listed));
        int count = 0;
        const SearchRescue rescue =
            rescueSearch("hoxse", searchWords("hoxse", &count, SearchMode::All), SearchMode::All);
        // All three words are one edit from "hoxse", so only use tells them apart: rank 220, rank
        // 900, and "hose" with no rank last.
        QCOMPARE(rescue.suggestions, (QStringList{"house", "horse", "hose"}));
        QVERIFY(rescue.tried.spelling);
        QVERIFY(openWithWords(*fixture));
    }

    // The likeliest word is found among many rarer ones as near: the headwords are put in order
    // before they are checked, not checked in the order the scan finds them.
    void commonWordAmongManyNear()
    {
        QList<FixtureWord> words{{1, "search"}};
        QList<FixtureEntry> entries{{1, 5, "look for"}};
        // sarca, sarcb, …: one replacement from "sarch", of its length, on no list.
        for (char16_t last = u'a'; last <= u'z'; ++last) {
            if (last == u'h')
                continue;
            const int id = int(words.size()) + 1;
            words.append({id, "sarc" + QString(QChar(last))});
            entries.append({id, 5, "a rare word"});
        }
        const FixtureDatabase listed(words, entries, {{"search", 700}});
        QVERIFY(openWithWords(listed));
        int count = 0;
        const SearchRescue rescue =
            rescueSearch("sarch", searchWords("sarch", &count, SearchMode::All), SearchMode::All);
        QCOMPARE(kindName(rescue.kind), QString("suggestions"));
        QCOMPARE(rescue.suggestions.value(0), QString("search"));
        QVERIFY(openWithWords(*fixture));
    }

    // A text of several words without hits as a whole shows each word's entries, its lemma's
    // first; a phrase that is a headword is found whole.
    void severalWords_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("words"); // the words the rescued rows lead to, in order
        QTest::addColumn<QString>("first");     // the text's own first hit
        QTest::newRow("a form leads to its lemma")
            << "I went home" << 0 << "each word" << QStringList{"i", "go", "home"} << "";
        QTest::newRow("pasted with quotes and a full stop")
            << "\"I went home.\"" << 0 << "each word" << QStringList{"i", "go", "home"} << "";
        QTest::newRow("bulgarian: the particle before the form of ща")
            << "ще отида" << 0 << "each word" << QStringList{"ще", "ща", "отида"} << "";
        QTest::newRow("bulgarian form")
            << "отидох вкъщи" << 0 << "each word" << QStringList{"отида", "вкъщи"} << "";
        QTest::newRow("a typo among the words")
            << "teh house" << 0 << "each word" << QStringList{"the", "house"} << "";
        QTest::newRow("the mode's dictionaries only")
            << "ще went" << 1 << "each word" << QStringList{"go"} << "";
        QTest::newRow("a phrase headword whole")
            << "take off" << 0 << "none" << QStringList{} << "take off";
        QTest::newRow("a bulgarian phrase headword whole")
            << "казвам се" << 0 << "none" << QStringList{} << "казвам се";
        QTest::newRow("a phrase headword with a typo")
            << "take offf" << 0 << "showing" << QStringList{"take off"} << "";
        QTest::newRow("no word is known") << "qzx qzy" << 0 << "none" << QStringList{} << "";
        QTest::newRow("a form of two lemmas leads to both")
            << "ще затвори" << 0 << "each word" << QStringList{"ще", "ща", "затвор", "затворя"}
            << "";
        QTest::newRow("a part of a word stands for no word")
            << "went ho" << 0 << "each word" << QStringList{"go"} << "";
    }
    // In a sentence each word's likeliest reading comes first: the word itself when it is
    // commoner than the lemma it is also a form of, a translation before an explanation.
    void likeliestReadingInSentence_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("first"); // the first row: word, lemma, dictionary
        QTest::newRow("the future particle") << "ще отида"
                                             << "ще  2";
        QTest::newRow("the pronoun with its translation") << "I went home"
                                                          << "I  1";
        QTest::newRow("a form of a commoner lemma") << "went home"
                                                    << "went go 5";
    }
    void likeliestReadingInSentence()
    {
        QFETCH(QString, typed);
        QFETCH(QString, first);
        const FixtureDatabase listed(everydayWords, everydayEntries(), everydayRanks);
        QVERIFY(openWithWords(listed));
        int count = 0;
        const QString query = typed.toLower();
        const SearchRescue rescue =
            rescueSearch(query, searchWords(query, &count, SearchMode::All), SearchMode::All);
        QVERIFY(!rescue.results.isEmpty());
        const SearchResult &row = rescue.results.first();
        QCOMPARE(QString("%1 %2 %3").arg(row.word, row.lemma).arg(row.dictionaryId), first);
        QVERIFY(openWithWords(*fixture));
    }

    // A common form a slip away is suggested beside the headwords near: it is in the frequency
    // lists, though no headword (occurred for "occured", училището for "училишето").
    void commonFormsSuggested_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("first");
        QTest::newRow("english") << "occured"
                                 << "occurred";
        QTest::newRow("bulgarian") << "училишето"
                                   << "училището";
    }
    void commonFormsSuggested()
    {
        QFETCH(QString, typed);
        QFETCH(QString, first);
        const FixtureDatabase listed(
            {{1, "occur"},
             {2, "occurred", 1},
             {3, "cured"},
             {4, "училище"},
             {5, "училището", 4},
             {6, "училищен"}},
            {{1, 5, "happen"}, {3, 5, "healed"}, {4, 2, "school"}, {6, 2, "school's"}},
            {{"occurred", 3338}, {"училището", 1381}});
        QVERIFY(openWithWords(listed));
        int count = 0;
        const SearchRescue rescue =
            rescueSearch(typed, searchWords(typed, &count, SearchMode::All), SearchMode::All);
        QCOMPARE(kindName(rescue.kind), QString("suggestions"));
        QCOMPARE(rescue.suggestions.value(0), first);
        QVERIFY(openWithWords(*fixture));
    }

    void severalWords()
    {
        QFETCH(QString, typed);
        QFETCH(int, mode);
        QFETCH(QString, kind);
        QFETCH(QStringList, words);
        QFETCH(QString, first);
        const FixtureDatabase listed(everydayWords, everydayEntries(), everydayRanks);
        QVERIFY(openWithWords(listed));
        int count = 0;
        const QString query = typed.toLower();
        const QList<SearchResult> hits = searchWords(query, &count, SearchMode(mode));
        QCOMPARE(hits.isEmpty() ? QString() : hits.first().word, first);
        const SearchRescue rescue = rescueSearch(query, hits, SearchMode(mode));
        QCOMPARE(kindName(rescue.kind), kind);
        QCOMPARE(rowWords(rescue.results), words);
        QCOMPARE(rescue.tried.eachWord, first.isEmpty());
        if (rescue.kind == RescueKind::ShowingResultsFor)
            QCOMPARE(rescue.text, words.first());
        QSet<QString> links;
        for (const SearchResult &row : rescue.results)
            links.insert(row.link);
        QCOMPARE(links.size(), rescue.results.size()); // no entry twice
        QVERIFY(openWithWords(*fixture));
    }
};

QTEST_GUILESS_MAIN(TestSearchRescue)
#include "tst_searchrescue.moc"
