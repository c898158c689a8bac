// The search in the definitions over a small database written by the real writer: ranking,
// prefixes, folding, both scripts, the row cap, snippets, the marked page, and databases whose
// index is damaged or from before there was one.
#include "content/contentstore.h"
#include "fixturedatabase.h"
#include "format/definitionsindex.h"
#include "pages/wordlink.h"
#include "pages/wordpage.h"
#include "search/definitionsearch.h"
#include "search/search.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

#include <cstring>

namespace {

QList<FixtureWord> fixtureWords()
{
    QList<FixtureWord> words = {{1, "river"},    {2, "stream"},       {3, "dog"},     {4, "table"},
                                {5, "маса"},     {6, "umbrella"},     {7, "чадър"},   {8, "desk"},
                                {9, "sunshade"}, {10, "coffeehouse"}, {11, "rhythm"}, {12, "dog"}};
    for (int i = 0; i < 150; ++i)
        words.append({100 + i, QString("zebra%1").arg(i)});
    words.append({300, "mouse"});
    words.append({301, "mice", 300});
    return words;
}

QList<FixtureEntry> fixtureEntries()
{
    QList<FixtureEntry> entries = {
        {1, 5, "I. n.\n1. a large natural stream of water [= watercourse]\n2. a flow"},
        {2, 5, "I. n.\n1. a natural body of running water"},
        {3, 5, "I. n.\n1. a domesticated carnivorous mammal; \"the dog barked all night\""},
        {4, 1, "1. маса\n2. таблица"},
        {5, 2, "1. table\n2. board"},
        {6, 1, "1. чадър"},
        {7, 2, "1. umbrella, parasol"},
        {8, 1, "1. бюро\n2. маса за писане"},
        {9, 5, "I. n.\n1. a shade from the sun; \"she opened her parasol\""},
        {10, 5, "I. n.\n1. a small CAFÉ selling drinks"},
        {11, 5, "I. n.\n1. rhythm & blues amplified"},
        {12, 1, "1. (animal) пес, ку\u0301че"},
    };
    for (int i = 0; i < 150; ++i)
        entries.append({100 + i, 5, "I. n.\n1. a striped horse"});
    entries.append({300, 5, "I. n.\n1. a small rodent; \"a mouse ran by\""});
    return entries;
}

// Writes a hit as word and dictionary, such as "river/5", because the word alone would not tell
// the two "dog" entries apart.
QStringList hitWords(const DefinitionResults &results)
{
    QStringList words;
    for (const DefinitionHit &hit : results.hits)
        words.append(hit.result.word + "/" + QString::number(hit.result.dictionaryId));
    return words;
}

// True only if every statement ran; SQLite stops at the first that fails.
bool exec(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

QByteArray hashOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

} // namespace

class TestDefinitionSearch : public QObject
{
    Q_OBJECT

    FixtureDatabase *fixture = nullptr;
    QTemporaryDir dir;

    // A copy of the fixture changed by sql, opened.
    bool openChanged(const QString &name, const char *sql)
    {
        // The chain stops at the first step that fails. The order matters: the copy has to be
        // writable before the SQL runs, and the comma closes the database opened by init() before
        // the changed one is opened.
        const QString path = dir.filePath(name);
        QFile::remove(path);
        return QFile::copy(fixture->path(), path) &&
               QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
               exec(path, sql) && (closeDatabase(), openDatabase(path));
    }

private slots:
    void initTestCase()
    {
        fixture = new FixtureDatabase(fixtureWords(), fixtureEntries());
        QVERIFY(fixture->isValid());
    }
    // Runs before each test and each data row, so a test that opened a changed copy leaves the
    // next one the fixture again.
    void init() { QVERIFY(fixture->open()); }
    void cleanupTestCase()
    {
        closeDatabase();
        delete fixture;
    }

    void hits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        // A word in the headword or a first sense ranks above one in another sense or example.
        // The headword counts as little as an example.
        QTest::newRow("first sense, second, headword")
            << "маса" << QStringList{"table/1", "desk/1", "маса/2"};
        QTest::newRow("first sense before example")
            << "parasol" << QStringList{"чадър/2", "sunshade/5"};
        QTest::newRow("english finds the bulgarian entry")
            << "table " << QStringList{"маса/2", "table/1"};
        QTest::newRow("cyrillic finds the english entry")
            << "чадър" << QStringList{"umbrella/1", "чадър/2"};
        // Both hold the words in first senses as long as each other: the entries' order.
        QTest::newRow("all words must occur")
            << "natural water" << QStringList{"river/5", "stream/5"};
        QTest::newRow("all words, one missing") << "natural tea" << QStringList{};
        // "stre" found in river's first sense weighs more than in stream's headword.
        QTest::newRow("last word a prefix") << "natural stre" << QStringList{"river/5", "stream/5"};
        QTest::newRow("finished word no prefix") << "rive " << QStringList{};
        QTest::newRow("a word being typed") << "rive" << QStringList{"river/5"};
        // Up to three letters a word being typed matches whole only: its beginning would match
        // too much of the meanings to be worth the time.
        QTest::newRow("three letters being typed") << "riv" << QStringList{};
        QTest::newRow("relation in brackets") << "watercourse" << QStringList{"river/5"};
        QTest::newRow("a stress mark inside the word") << "куче" << QStringList{"dog/1"};
        QTest::newRow("capitals and accents") << "cafe" << QStringList{"coffeehouse/5"};
        QTest::newRow("typed with accent") << "CAFÉ " << QStringList{"coffeehouse/5"};
        // Its irregular form finds mouse.
        QTest::newRow("an irregular form finds its lemma") << "mice " << QStringList{"mouse/5"};
        QTest::newRow("operators are words") << "water NOT" << QStringList{};
        QTest::newRow("quotes and stars only") << "\"*\"" << QStringList{};
        QTest::newRow("no text") << "" << QStringList{};
    }
    void hits()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        const DefinitionResults results = searchDefinitions(text);
        QCOMPARE(hitWords(results), words);
        QCOMPARE(results.total, int(words.size()));
        QVERIFY(!results.indexMissing);
    }

    // With fewer than five entries that hold every word, those that lack one follow, then those
    // that lack two, as far as half of the words; other forms of a word count as the word.
    void mostOfTheWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("near");
        // stream has "natural" and "running" in its meaning and "stream" as its headword, which
        // makes three of three. river lacks "running", so it holds two of three and follows as a
        // near hit.
        QTest::newRow("all but one")
            << "natural running stream" << QStringList{"stream/5"} << QStringList{"river"};
        // No entry holds both words. stream has "running" in its first sense and river has "flow"
        // in its second, so stream comes first.
        QTest::newRow("two words: either")
            << "running flow " << QStringList{} << QStringList{"stream", "river"};
        // "barks" meets "barked" in the example because both come down to the same stem. "loudly"
        // is in no entry, so dog lacks one word and is a near hit.
        QTest::newRow("forms and joining words")
            << "a domesticated mammal that barks loudly " << QStringList{} << QStringList{"dog"};
        // Half of four words is two. The zebra entries hold only "striped", river and stream only
        // "water", so each stays at one word and is left out.
        QTest::newRow("not below half of the words")
            << "striped blue fish water " << QStringList{} << QStringList{};
    }
    void mostOfTheWords()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QFETCH(QStringList, near);
        const DefinitionResults results = searchDefinitions(text);
        QCOMPARE(hitWords(results), words);
        QStringList found;
        for (const DefinitionHit &hit : results.nearHits)
            found.append(hit.result.word);
        QCOMPARE(found, near);
        QCOMPARE(results.total, int(words.size()));
    }

    // The number says how many of the words must occur. Two of three gives three pairs, one of
    // three gives each word alone, and the word still being typed keeps its prefix form in each
    // group. Asking for all three gives nothing, as that is the full query's work, and so does
    // asking for none.
    void someWordsQuery()
    {
        const TypedTerms terms = typedTerms(u"abc bcd cdef");
        QCOMPARE(ftsSomeWordsQuery(terms, 2),
                 QByteArray("(\"abc\" AND \"bcd\") OR (\"abc\" AND (\"cdef\" OR \"cdef\"*)) OR "
                            "(\"bcd\" AND (\"cdef\" OR \"cdef\"*))"));
        QCOMPARE(ftsSomeWordsQuery(terms, 1),
                 QByteArray("(\"abc\") OR (\"bcd\") OR ((\"cdef\" OR \"cdef\"*))"));
        QVERIFY(ftsSomeWordsQuery(terms, 3).isEmpty());
        QVERIFY(ftsSomeWordsQuery(terms, 0).isEmpty());
    }

    // Among entries that say the words alike, the one with the commoner headword comes first;
    // a database without the frequency lists keeps the order of the entries.
    void commonHeadwordFirst()
    {
        const QList<FixtureWord> words = {{1, "strix"}, {2, "owl"}, {3, "bubo"}};
        const QList<FixtureEntry> entries = {{1, 5, "I. n.\n1. a nocturnal bird of prey"},
                                             {2, 5, "I. n.\n1. a nocturnal bird of prey"},
                                             {3, 5, "I. n.\n1. a nocturnal bird of prey"}};
        // The lower number is the commoner word: owl with 3000 comes before bubo with 40000, and
        // strix, which is not listed, comes last although its entry is the first.
        FixtureDatabase ranked(words, entries, {{"owl", 3000}, {"bubo", 40000}});
        QVERIFY(ranked.open());
        QCOMPARE(hitWords(searchDefinitions("nocturnal bird")),
                 (QStringList{"owl/5", "bubo/5", "strix/5"}));
        const QString old = dir.filePath("without-lists.db");
        QVERIFY(QFile::copy(ranked.path(), old));
        QVERIFY(QFile(old).setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        // With the lists gone the three equal scores have nothing left to part them, so the order
        // falls back to strix, owl, bubo as entered.
        QVERIFY(exec(old, "DROP TABLE word_frequency;"));
        QVERIFY(openDatabase(old));
        QCOMPARE(hitWords(searchDefinitions("nocturnal bird")),
                 (QStringList{"strix/5", "owl/5", "bubo/5"}));
    }

    // A first sense weighs by its own length, whatever else the entry holds: an everyday word
    // whose short first sense is followed by many others and their examples ranks above a rare
    // word whose only sense says the words among more.
    void firstSenseAmongManySenses()
    {
        const QList<FixtureWord> words = {{1, "strix"}, {2, "owl"}};
        const QList<FixtureEntry> entries = {
            {1, 5, "I. n.\n1. a nocturnal bird of the dry plains"},
            {2, 5,
             "I. n.\n1. a nocturnal bird\n2. a person who keeps late hours; \"he was a night "
             "owl all his life\"\n3. a solemn person who looks wise; \"a wise old owl sat in the "
             "front row\"\n4. one who smuggles wool or sheep out of the country by night; \"the "
             "owls of the marsh coast\""}};
        // No frequencies are passed, so the headwords cannot decide. Both first senses hold the
        // two words, but owl's has three words and strix's seven. strix was entered first and
        // would win a tie, so owl in front shows that the short first sense counts and the long
        // rest of its entry does not weigh it down.
        FixtureDatabase ranked(words, entries);
        QVERIFY(ranked.open());
        QCOMPARE(hitWords(searchDefinitions("nocturnal bird")), (QStringList{"owl/5", "strix/5"}));
    }

    // What kind of thing a word is, which its page does not say, finds it: among the entries
    // that hold the words, below those that say them.
    void kindsOfTheSenses()
    {
        const QList<FixtureWord> words = {{1, "dog"}, {2, "mole"}, {3, "cat"}};
        const QList<FixtureEntry> entries = {
            {1, 5, "I. n.\n1. a domesticated animal that barks", "fissiped mammals with claws"},
            {2, 5, "I. n.\n1. a small mammal that burrows"},
            {3, 5, "I. n.\n1. a domesticated animal that purrs"}};
        FixtureDatabase kinds(words, entries);
        QVERIFY(kinds.open());
        QCOMPARE(hitWords(searchDefinitions("mammal ")), (QStringList{"mole/5", "dog/5"}));
        QCOMPARE(hitWords(searchDefinitions("domesticated mammal")), (QStringList{"dog/5"}));
        // The snippet is of the meaning the page shows.
        const DefinitionResults results = searchDefinitions("domesticated mammals");
        QCOMPARE(results.hits.size(), 1);
        QCOMPARE(results.hits.first().result.preview,
                 QString("I. n. 1. a domesticated animal that barks"));
    }

    // The English dictionary has an entry for each name of a sense: the sense comes once where
    // its best entry stands, by its own name (the one its other entries list first, however
    // common the others), and its other names after the entries that say something else.
    void synonymsListedOnce()
    {
        const QList<FixtureWord> words = {
            {1, "hooter"}, {2, "owl"}, {3, "bird of night"}, {4, "nightjar"}};
        const QList<FixtureEntry> entries = {
            {1, 5, "I. n.\n1. a nocturnal bird of prey [= owl, bird of night]\n2. a horn"},
            {2, 5, "I. n.\n1. a nocturnal bird of prey [= bird of night, hooter]"},
            {3, 5, "I. n.\n1. a nocturnal bird of prey [= owl, hooter]"},
            {4, 5, "I. n.\n1. a nocturnal bird that hunts flying insects at dusk"}};
        FixtureDatabase synonyms(words, entries, {{"hooter", 100}, {"bird of night", 200}});
        QVERIFY(synonyms.open());
        const QStringList found = hitWords(searchDefinitions("nocturnal bird"));
        QCOMPARE(found.size(), 4);
        QCOMPARE(found.mid(0, 2), (QStringList{"owl/5", "nightjar/5"}));
        QCOMPARE(QSet<QString>(found.begin() + 2, found.end()),
                 (QSet<QString>{"hooter/5", "bird of night/5"}));
        // Another dictionary's entries that translate alike are no names of one sense.
        const QList<FixtureWord> translated = {{1, "table"}, {2, "board"}, {3, "desk"}};
        const QList<FixtureEntry> translations = {
            {1, 1, "1. маса"}, {2, 1, "1. маса"}, {3, 1, "1. бюро"}};
        FixtureDatabase bulgarian(translated, translations);
        QVERIFY(bulgarian.open());
        QCOMPARE(hitWords(searchDefinitions("маса")), (QStringList{"table/1", "board/1"}));
    }

    // An entry whose sense is a kind of a word listed after it brings that word up before it;
    // a word of another dictionary spelled like the kind stays where it is.
    void broaderWordFirst()
    {
        const QList<FixtureWord> words = {
            {1, "orthodontist"}, {2, "dentist"}, {3, "molar"}, {4, "zebra"}};
        const QList<FixtureEntry> entries = {
            {1, 5, "I. n.\n1. treats teeth [type of: dentist]"},
            {2, 5, "I. n.\n1. a person qualified to practise dentistry who treats teeth"},
            {2, 1, "1. зъболекар (who treats teeth)"},
            {3, 5, "I. n.\n1. teeth one treats [type of: tooth]"},
            {4, 5, "I. n.\n1. a striped horse"}};
        FixtureDatabase kinds(words, entries);
        QVERIFY(kinds.open());
        // By their scores alone orthodontist would come first.
        QCOMPARE(hitWords(searchDefinitions("treats teeth")),
                 (QStringList{"dentist/5", "orthodontist/5", "molar/5", "dentist/1"}));
    }

    void hundredRowsWithTheFullCount()
    {
        // All 150 zebra entries match alike; the list stops at 100 while the total still tells how
        // many there are.
        const DefinitionResults results = searchDefinitions("striped horse");
        QCOMPARE(results.hits.size(), 100);
        QCOMPARE(results.total, 150);
        // Equal scores keep the order of the entries.
        QCOMPARE(results.hits.first().result.word, QString("zebra0"));
    }

    void hitCarriesSnippetAndLink()
    {
        const DefinitionResults results = searchDefinitions("natural stre");
        QCOMPARE(results.hits.size(), 2);
        // Marks are positions in the preview, where the meaning's lines are already joined by
        // spaces. The second mark covers the whole of "stream" although only "stre" was typed.
        const DefinitionHit &river = results.hits.first();
        QCOMPARE(river.result.preview,
                 QString("I. n. 1. a large natural stream of water [= watercourse] 2. a flow"));
        QCOMPARE(river.marks.size(), 2);
        QCOMPARE(river.result.preview.mid(river.marks.at(0).start, river.marks.at(0).length),
                 QString("natural"));
        QCOMPARE(river.result.preview.mid(river.marks.at(1).start, river.marks.at(1).length),
                 QString("stream"));
        // The link begins as the plain link to entry 1 of word 1 and carries the typed text after
        // it. findTextOf gets that text back, which is how the page knows what to mark.
        QVERIFY(river.result.link.startsWith(wordLink(1, 1)));
        QCOMPARE(findTextOf(river.result.link.mid(wordLinkPrefix.size())), QString("natural stre"));
    }

    void pageMarksTheWords_data()
    {
        QTest::addColumn<int>("wordId");
        QTest::addColumn<int>("rowId");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("two words") << 1 << 1 << "natural stre" << QStringList{"natural", "stream"};
        QTest::newRow("not inside an entity") << 11 << 11 << "ampl" << QStringList{"amplified"};
        QTest::newRow("plain link") << 1 << 1 << "" << QStringList{};
        QTest::newRow("the lemma of an irregular form")
            << 300 << 163 << "mice" << QStringList{"mouse"};
    }
    void pageMarksTheWords()
    {
        QFETCH(int, wordId);
        QFETCH(int, rowId);
        QFETCH(QString, find);
        QFETCH(QStringList, marked);
        const QString link =
            find.isEmpty() ? wordLink(wordId, rowId) : wordLinkFinding(wordId, rowId, find);
        const QString page = buildWordPage(link.mid(wordLinkPrefix.size())).html;
        QVERIFY(!page.isEmpty());
        QStringList found;
        const QRegularExpression span("<span class=\"match\">([^<]*)</span>");
        for (auto it = span.globalMatch(page); it.hasNext();)
            found.append(it.next().captured(1));
        QCOMPARE(found, marked);
        if (wordId == 11)
            QVERIFY(page.contains(" &amp; blues <span class=\"match\">amplified</span>"));
    }

    void snippet_data()
    {
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("snippet");
        QTest::addColumn<QStringList>("marked");
        // The sense's definition, first other name and kinds.
        QTest::addColumn<QStringList>("sense");
        QTest::newRow("lines joined")
            << "1. a stream\n2. of water"
            << "wate"
            << "1. a stream 2. of water" << QStringList{"water"} << QStringList{"of water", ""};
        QTest::newRow("far in: starts near the word")
            << QString(60, 'x') + " one two three four five six seven stream"
            << "stream"
            << "\u2026two three four five six seven stream" << QStringList{"stream"}
            << QStringList{QString(60, 'x') + " one two three four five six seven stream", ""};
        QTest::newRow("where the most words meet")
            << "water here; " + QString(150, 'y') + " water and wind"
            << "wind water"
            << "\u2026" + QString(29, 'y') + " water and wind" << QStringList{"water", "wind"}
            << QStringList{"water here; " + QString(150, 'y') + " water and wind", ""};
        QTest::newRow("matched only by the headword")
            << "a flow"
            << "river"
            << "a flow" << QStringList{} << QStringList{"", ""};
        QTest::newRow("folded") << "a CAFÉ"
                                << "cafe "
                                << "a CAFÉ" << QStringList{"CAFÉ"} << QStringList{"a CAFÉ", ""};
        QTest::newRow("sense past its number, before its brackets and examples")
            << "I. n.\n1. a flow\nII. v.\n2. (zoology) hunt at night; \"owls hunt\" [= prowl, "
               "stalk] [type of: hunt]"
            << "night"
            << "\u2026flow II. v. 2. (zoology) hunt at night; \"owls hunt\" [= prowl, stalk] "
               "[type of: hunt]"
            << QStringList{"night"} << QStringList{"hunt at night;", "prowl", "hunt"};
    }
    void snippet()
    {
        QFETCH(QString, meaning);
        QFETCH(QString, typed);
        QFETCH(QString, snippet);
        QFETCH(QStringList, marked);
        QFETCH(QStringList, sense);
        const DefinitionSnippet result = definitionSnippet(meaning, typedTerms(typed));
        QCOMPARE(result.text, snippet);
        QStringList words;
        for (const TermSpan &span : result.marks)
            words.append(result.text.mid(span.start, span.length));
        QCOMPARE(words, marked);
        QCOMPARE((QStringList{result.sense, result.senseFirstName} + result.senseKinds), sense);
    }

    void query_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("one word being typed") << "river" << QByteArray("(\"river\" OR \"river\"*)");
        QTest::newRow("finished word") << "river " << QByteArray("\"river\"");
        QTest::newRow("operators quoted")
            << "NEAR NOT bcde" << QByteArray("\"near\" AND \"not\" AND (\"bcde\" OR \"bcde\"*)");
        QTest::newRow("one letter is no prefix") << "water x " << QByteArray("\"water\" AND \"x\"");
        QTest::newRow("punctuation separates") << "don't " << QByteArray("\"don\" AND \"t\"");
        QTest::newRow("stems, the word being typed also as a prefix")
            << "barking dogs" << QByteArray("\"bark\" AND (\"dog\" OR \"dogs\"*)");
        // The fixture has "mice" as a form of mouse.
        QTest::newRow("an irregular form also by its lemma")
            << "mice teeth" << QByteArray("(\"mice\" OR \"mous\") AND (\"teeth\" OR \"teeth\"*)");
        QTest::newRow("quotes only") << "\"\"" << QByteArray();
        QTest::newRow("folded") << "Café Über"
                                << QByteArray("\"cafe\" AND (\"uber\" OR \"uber\"*)");
        QTest::newRow("cyrillic keeps й") << "Йода" << QByteArray("(\"йода\" OR \"йода\"*)");
        QTest::newRow("three letters whole") << "кон" << QByteArray("\"кон\"");
    }
    void query()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, query);
        TypedTerms terms = typedTerms(typed);
        addLemmaStems(terms, lemmasOf);
        QCOMPARE(ftsDefinitionQuery(terms), query);
    }

    void columns()
    {
        // Takes a meaning apart into the three indexed columns. The first sense loses its number,
        // its bracket and its example; the later senses go to other; the headword, the example and
        // the bracketed relation are gathered in extra, in that order, though the bracket stands
        // before the example in the meaning. Sharing this column is why a headword weighs as
        // little as an example.
        const DefinitionText text = definitionText(
            "I. n.\n1. a large stream [= watercourse] \"the river flows\"\n2. a flow", "river",
            true);
        QCOMPARE(text.first, QString("a large stream"));
        QCOMPARE(text.other, QString("a flow"));
        QCOMPARE(text.extra, QString("river the river flows = watercourse"));
    }

    void databaseWithoutIndex()
    {
        // A database without the index still opens. indexMissing tells this apart from a search
        // that found nothing, and the search in the headwords goes on working.
        QVERIFY(openChanged("old.db", "DROP TABLE definitions_fts;"));
        const DefinitionResults results = searchDefinitions("water");
        QVERIFY(results.indexMissing);
        QVERIFY(results.hits.isEmpty());
        QCOMPARE(results.total, 0);
        int count = 0;
        QCOMPARE(searchWords("river", &count, SearchMode::All).size(), 1);
    }

    void damagedIndex_data()
    {
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("blocks lost") << QByteArray("DELETE FROM definitions_fts_data;");
        // Every record is overwritten with zeros of the same length, the structure record
        // included, so the table is there but nothing in it can be read.
        QTest::newRow("blocks scribbled")
            << QByteArray("UPDATE definitions_fts_data SET block = zeroblob(length(block));");
        QTest::newRow("structure record gone")
            << QByteArray("DELETE FROM definitions_fts_data WHERE id = 10;");
    }
    void damagedIndex()
    {
        QFETCH(QByteArray, damage);
        QVERIFY(openChanged(QString(QTest::currentDataTag()).replace(' ', '_') + ".db",
                            damage.constData()));
        // Damage is not absence: the table exists, so the result is empty but indexMissing stays
        // false.
        const DefinitionResults results = searchDefinitions("water");
        QVERIFY(results.hits.isEmpty());
        QVERIFY(!results.indexMissing);
    }

    // A Bulgarian description finds the Bulgarian / English entry of a common word by its
    // English translation's description, put into Bulgarian by the English / Bulgarian
    // entries: "животно с хобот" finds слон, elephant, "a large animal with a trunk". The
    // label's words count alone; a word on no frequency list gets nothing.
    void bulgarianDescription()
    {
        const QList<FixtureWord> words = {{1, "elephant"}, {2, "trunk"}, {3, "animal"},
                                          {4, "слон"},     {5, "кит"},   {6, "mammal"},
                                          {7, "whale"},    {8, "large"}};
        const QList<FixtureEntry> entries = {
            {1, 5, "I. n.\n1. a large animal with a trunk; \"the elephant ate\"", "mammal"},
            {2, 1, "I. n.\n1. (of a tree) ствол\n2. хо\u0301бот"},
            {3, 1, "I. n.\n1. живо\u0301тно"},
            {4, 2, "I. същ.\n1. (mammal) elephant"},
            {5, 2, "I. същ.\n1. whale"},
            {6, 1, "I. n.\n1. бозайник"},
            {7, 5, "I. n.\n1. a large animal of the sea"},
            {8, 1, "I. adj.\n1. голям"}};
        FixtureDatabase bulgarian(words, entries, {{"слон", 5000}});
        QVERIFY(bulgarian.open());
        QCOMPARE(hitWords(searchDefinitions("животно с хобот")), (QStringList{"слон/2"}));
        QCOMPARE(hitWords(searchDefinitions("бозайник")), (QStringList{"mammal/1", "слон/2"}));
        // Each English word of the description by its first translations: "large" gives
        // голям, "trunk" ствол and хобот.
        QCOMPARE(hitWords(searchDefinitions("голям животно")), (QStringList{"слон/2"}));
        QCOMPARE(hitWords(searchDefinitions("ствол")), (QStringList{"trunk/1", "слон/2"}));
        // кит, whale, "a large animal of the sea", is on no frequency list: nothing describes it.
        QVERIFY(!hitWords(searchDefinitions("голям")).contains("кит/2"));
    }

    // The ranking given the rows of each phrase scores as the one that counts them itself; a
    // blob of another size is ignored.
    void rankWithKnownRows()
    {
        const QByteArray query = "\"water\" AND (\"natur\" OR \"run\"*)";
        QByteArray rows;
        for (const char *phrase : {"\"water\"", "\"natur\"", "\"run\"*"}) {
            const Statement count = prepareDefinitionCount(phrase, 1000);
            QVERIFY(stepRow(count.get()));
            const qint64 value = sqlite3_column_int64(count.get(), 0);
            QVERIFY(value > 0);
            rows.append(reinterpret_cast<const char *>(&value), sizeof value);
        }
        const auto scores = [&](const QByteArray &known) {
            QStringList found;
            const Statement search = prepareDefinitionSearch(query.constData(), 100, 1000, known);
            while (stepRow(search.get()))
                found.append(QString("%1 %2")
                                 .arg(columnText(search.get(), DefinitionWord))
                                 .arg(sqlite3_column_double(search.get(), DefinitionScore)));
            return found;
        };
        const QStringList counted = scores(QByteArray());
        QCOMPARE(counted.size(), 2);
        QCOMPARE(scores(rows), counted);
        QCOMPARE(scores(rows.left(16)), counted);
        // Counts that differ change the scores: the ranking does use them.
        QByteArray other = rows;
        const qint64 many = 100;
        std::memcpy(other.data(), &many, sizeof many);
        QVERIFY(scores(other) != counted);
    }

    void sameContentSameFile()
    {
        // A second database from the same words and entries must match the first byte for byte. A
        // time stamp in the file, or rows written in an order that changes from run to run, would
        // break this.
        FixtureDatabase again(fixtureWords(), fixtureEntries());
        QVERIFY(again.isValid());
        QCOMPARE(hashOf(again.path()), hashOf(fixture->path()));
    }
};

QTEST_GUILESS_MAIN(TestDefinitionSearch)
#include "tst_definitionsearch.moc"
