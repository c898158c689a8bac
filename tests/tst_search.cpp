#include "fixturedatabase.h"
#include "pages/wordlink.h"
#include "search/headwordindexloader.h"
#include "search/phrasalverb.h"
#include "search/search.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <tuple>

class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { closeDatabase(); }

    // The rows fit one rule: a point for each leading letter that matches with case folded and, if
    // the whole text matches, 50 less the number of letters the word is longer. "application" for
    // "app" gets 3 + 50 - 8 = 45.
    void score_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("score");
        QTest::newRow("exact") << "app"
                               << "app" << 53;
        QTest::newRow("apple") << "apple"
                               << "app" << 51;
        QTest::newRow("apply") << "apply"
                               << "app" << 51;
        QTest::newRow("application") << "application"
                                     << "app" << 45;
        // "ap" matches and the third letter differs, so the word gets its 2 points and nothing for
        // its length.
        QTest::newRow("apt") << "apt"
                             << "app" << 2;
        QTest::newRow("capital first letter") << "Apple"
                                              << "app" << 51;
        QTest::newRow("capitalised exact") << "London"
                                           << "london" << 56;
        QTest::newRow("one capital letter") << "I"
                                            << "i" << 51;
        QTest::newRow("cyrillic capitals") << "САЩ"
                                           << "сащ" << 53;
        QTest::newRow("capital inside differs only by case") << "McDonald"
                                                             << "mcd" << 48;
        QTest::newRow("different letter after folding") << "Apt"
                                                        << "app" << 2;
        // Here the part for the length is 50 - 49 = 1, which makes 3 + 1 = 4; one letter more and
        // only the 3 matching letters count.
        QTest::newRow("49 longer gets 1") << "app" + QString(49, 'x') << "app" << 4;
        QTest::newRow("50 longer gets none") << "app" + QString(50, 'x') << "app" << 3;
        QTest::newRow("word shorter than text") << "ap"
                                                << "app" << 2;
        // An empty text matches no letter yet begins every word: 0 + 50 - 3 = 47.
        QTest::newRow("empty text") << "abc"
                                    << "" << 47;
        QTest::newRow("cyrillic") << "ябълка"
                                  << "ябъ" << 50;
        QTest::newRow("space inside") << "ice cream"
                                      << "ice c" << 50 + 5 - 4;
    }
    void score()
    {
        QFETCH(QString, word);
        QFETCH(QString, text);
        QFETCH(int, score);
        QCOMPARE(searchScore(word, text), score);
    }

    void preview_data()
    {
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<QString>("preview");
        // A run of commas and line breaks becomes a single space.
        QTest::newRow("comma and line feeds") << "a,\n\nb"
                                              << "a b";
        QTest::newRow("leading line break") << "\nword"
                                            << " word";
        QTest::newRow("carriage returns") << "x\r\n\r\ny"
                                          << "x y";
        QTest::newRow("nothing trimmed") << "  x  "
                                         << "  x  ";
        QTest::newRow("exactly 160") << QString(160, 'm') << QString(160, 'm');
        QTest::newRow("161 cut") << QString(161, 'm') << QString(160, 'm') + "...";
        // Separators are replaced before the length is measured: 100 + 1 + 60 characters are 161,
        // so the cut leaves 100, the space and 59, then the dots.
        QTest::newRow("cut after replacing") << QString(100, 'a') + ",,,\n\n" + QString(60, 'b')
                                             << QString(100, 'a') + " " + QString(59, 'b') + "...";
    }
    void preview()
    {
        QFETCH(QString, meaning);
        QFETCH(QString, preview);
        QCOMPARE(meaningPreview(meaning), preview);
    }

    // The blob preview decodes only a prefix; it must equal the preview of the whole text.
    void blobPreviewMatchesWholeText()
    {
        // The fixed seed gives the same texts on each run, so a failure can be repeated.
        QRandomGenerator random(5);
        // The characters take one to four bytes in UTF-8, so the end of a decoded prefix can fall
        // inside one of them.
        const QStringList pieces = {"a", "я", "\n", ",", "\r", "€", "😀", " ", ",\n,\n"};
        for (int i = 0; i < 400; ++i) {
            QString text;
            const int length = random.bounded(0, 3000);
            while (text.size() < length)
                text += pieces.at(random.bounded(int(pieces.size())));
            if (i % 5 == 0) // a long run of separators across the first decoding boundary
                text = QString(random.bounded(100, 200), 'x') + QString(2000, '\n') + "tail";
            const QByteArray utf8 = text.toUtf8();
            QByteArray blob(utf8.size(), '\0');
            // The plain text is run through descrambleMeaning to make the blob, which works only
            // while that function undoes itself for the same number. previewOfBlob must be given
            // the same i.
            descrambleMeaning(utf8.constData(), int(utf8.size()), blob.data(), i);
            QCOMPARE(previewOfBlob(blob.constData(), int(blob.size()), i), meaningPreview(text));
        }
    }

    void searchThroughDatabase()
    {
        // run (lemma) with a form ran; two dictionaries list "apple"; an upper-case word.
        FixtureDatabase fixture({{1, "run"},
                                 {2, "ran", 1},
                                 {3, "apple"},
                                 {4, "Apple"},
                                 {5, "app"},
                                 {6, "application"},
                                 {7, "apt"}},
                                {{1, 5, "move fast"},
                                 {1, 1, "бягам"},
                                 {3, 5, "a fruit,\nred"},
                                 {3, 1, "ябълка"},
                                 {4, 5, "a company"},
                                 {5, 5, "a program"},
                                 {6, 5, "use"},
                                 {7, 5, "fitting"}});
        QVERIFY(fixture.isValid());
        QVERIFY(fixture.open());

        // Starts at a value no search returns, so a search that fails to write the count is
        // noticed.
        int count = -1;
        QList<SearchResult> results = searchWords("ran", &count, SearchMode::All);
        // "ran" has no entries of its own; the two rows are those of its lemma "run", shown under
        // the form that was typed.
        QCOMPARE(count, 2);
        QCOMPARE(results.size(), 2);
        for (const SearchResult &result : results) {
            QCOMPARE(result.word, QString("ran"));
            QVERIFY(result.link.startsWith(wordLink(2, 0).left(19))); // word id 2: "...id=2"
            QCOMPARE(wordIdOf(decodeWordKey(result.link.mid(wordLinkPrefix.size()))), 2);
        }
        // The entries are in dictionaries 5 and 1, so the sum proves that both came without fixing
        // their order.
        QCOMPARE(results.at(0).dictionaryId + results.at(1).dictionaryId, 6);

        results = searchWords("app", &count, SearchMode::All);
        QStringList order;
        for (const SearchResult &result : results)
            order.append(result.word + "/" + QString::number(result.dictionaryId));
        // app 53; apple 51 twice (database order); Apple 51 too, after them by word id: the
        // score folds case like FTS does; application 45.
        QCOMPARE(order, (QStringList{"app/5", "apple/5", "apple/1", "Apple/5", "application/5"}));
        QCOMPARE(count, 5);
        QCOMPARE(results.at(1).preview, QString("a fruit red"));
        // The same word in two dictionaries needs two links, or one of its entries could not be
        // opened.
        QVERIFY(results.at(1).link != results.at(2).link);

        results = searchWords("zzz", &count, SearchMode::All);
        QVERIFY(results.isEmpty());
        // A search without hits must also reset the count, which still holds 5 from the search
        // before.
        QCOMPARE(count, 0);
    }

    // The search's statement is kept between searches: each database opened is the one
    // searched, and a closed one gives nothing.
    void eachOpenedDatabaseSearched()
    {
        const FixtureDatabase toy({{1, "kite"}}, {{1, 5, "a toy"}});
        const FixtureDatabase bird({{1, "kite"}, {2, "kites", 1}}, {{1, 5, "a bird"}});
        QVERIFY(toy.isValid() && bird.isValid());
        int count = -1;
        for (const auto &[database, preview, found] :
             {std::tuple(&toy, "a toy", 1), std::tuple(&bird, "a bird", 2),
              std::tuple(&toy, "a toy", 1)}) {
            QVERIFY(database->open());
            for (const SearchMode mode : {SearchMode::All, SearchMode::EnglishOnly}) {
                const QList<SearchResult> results = searchWords("kite", &count, mode);
                QCOMPARE(count, found);
                QCOMPARE(results.at(0).preview, QString::fromUtf8(preview));
            }
        }
        closeDatabase();
        QVERIFY(searchWords("kite", &count, SearchMode::All).isEmpty());
        QCOMPARE(count, 0);
        QCOMPARE(takeDatabaseError(), DatabaseError::None);
    }

    // A phrasal verb finds its entry first, inflected (a form of the phrase) or with its object
    // pronoun inside; a text some word holds is searched as it is.
    void phrasalVerbs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("lemma");
        QTest::newRow("the phrase") << "give up"
                                    << "give up"
                                    << "";
        QTest::newRow("inflected") << "gave up"
                                   << "gave up"
                                   << "give up";
        QTest::newRow("object inside") << "gave it up"
                                       << "gave up"
                                       << "give up";
        QTest::newRow("object inside, uninflected") << "give them up"
                                                    << "give up"
                                                    << "";
        QTest::newRow("typed halfway") << "gave it u"
                                       << "gave up"
                                       << "give up";
        QTest::newRow("last word a pronoun") << "looked after her"
                                             << "looked after"
                                             << "look after";
        QTest::newRow("a word that holds the pronoun") << "give it a try"
                                                       << "give it a try"
                                                       << "";
        QTest::newRow("no phrase without it") << "give it"
                                              << "give it a try"
                                              << "";
    }
    void phrasalVerbs()
    {
        QFETCH(QString, text);
        QFETCH(QString, first);
        QFETCH(QString, lemma);
        FixtureDatabase fixture({{1, "give"},
                                 {2, "give up"},
                                 {3, "gave up", 2},
                                 {4, "look after"},
                                 {5, "looked after", 4},
                                 {6, "give it a try"},
                                 {7, "up"}},
                                {{1, 1, "давам"},
                                 {2, 1, "отказвам се"},
                                 {4, 1, "грижа се"},
                                 {6, 1, "опитвам"},
                                 {7, 1, "горе"}});
        QVERIFY(fixture.isValid());
        QVERIFY(fixture.open());
        int count = 0;
        const QList<SearchResult> results = searchWords(text, &count, SearchMode::All);
        QVERIFY(!results.isEmpty());
        QCOMPARE(results.first().word, first);
        QCOMPARE(results.first().lemma, lemma);
        QCOMPARE(count, int(results.size()));
    }

    void withoutObjectPronouns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("inside") << "gave it up"
                                << "gave up";
        QTest::newRow("several") << "put  it  on   him"
                                 << "put on";
        QTest::newRow("capitals") << "Take It Off"
                                  << "Take Off";
        QTest::newRow("two words") << "take it"
                                   << "";
        QTest::newRow("none") << "look after"
                              << "";
        QTest::newRow("noun object") << "gave the job up"
                                     << "";
        QTest::newRow("only pronouns after the first") << "give it them"
                                                       << "";
    }
    void withoutObjectPronouns()
    {
        QFETCH(QString, text);
        QFETCH(QString, phrase);
        QCOMPARE(::withoutObjectPronouns(text), phrase);
    }

    // A text that is a headword only the English dictionary has and a form of a word with a
    // bilingual entry opens with that form's bilingual entry; a headword with a bilingual entry
    // of its own keeps its place.
    void bilingualFormBeforeEnglishOnlyHeadword_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first"); // word, lemma and dictionary of the first hit
        QTest::newRow("the goddess after eat") << "ate"
                                               << "ate eat 1";
        QTest::newRow("the adjective after go") << "gone"
                                                << "gone go 1";
        QTest::newRow("a bilingual headword stays first") << "saw"
                                                          << "saw  1";
    }
    void bilingualFormBeforeEnglishOnlyHeadword()
    {
        QFETCH(QString, text);
        QFETCH(QString, first);
        const FixtureDatabase database({{1, "Ate"},
                                        {2, "eat"},
                                        {3, "ate", 2},
                                        {4, "go"},
                                        {5, "gone"},
                                        {6, "gone", 4},
                                        {7, "went", 4},
                                        {8, "saw"},
                                        {9, "see"},
                                        {10, "saw", 9}},
                                       {{1, 5, "the goddess"},
                                        {2, 5, "take food"},
                                        {2, 1, "ям"},
                                        {4, 5, "move"},
                                        {4, 1, "отивам"},
                                        {5, 5, "no longer present"},
                                        {8, 1, "трион"},
                                        {8, 5, "a tool"},
                                        {9, 1, "виждам"}});
        QVERIFY(database.open());
        int count = 0;
        const QList<SearchResult> hits = searchWords(text, &count, SearchMode::All);
        QVERIFY(!hits.isEmpty());
        QCOMPARE(QString("%1 %2 %3")
                     .arg(hits.first().word, hits.first().lemma)
                     .arg(hits.first().dictionaryId),
                 first);
        // Nothing is lost: the English-only headword is still among the hits.
        if (text == "ate")
            QVERIFY(std::any_of(hits.begin(), hits.end(),
                                [](const SearchResult &hit) { return hit.word == "Ate"; }));
    }

    // Once the frequency lists are read, the commonest word an English text begins comes right
    // after the text's own hits, though longer words score lower; a name on the lists, or a
    // Bulgarian text, keeps the order of the scores.
    void commonCompletionFirst_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("beaut") << "beaut"
                               << QStringList{"beaut", "beautiful", "beauty", "beautify"};
        QTest::newRow("no text of its own")
            << "beau" << QStringList{"beautiful", "beaut", "beauty", "beautify"};
        QTest::newRow("a name is not promoted") << "ant" << QStringList{"ant", "ante", "Anthony"};
        QTest::newRow("bulgarian keeps the scores") << "кни" << QStringList{"книжа", "книга"};
    }
    void commonCompletionFirst()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        const FixtureDatabase database(
            {{1, "beaut"},
             {2, "beauty"},
             {3, "beautify"},
             {4, "beautiful"},
             {5, "ant"},
             {6, "ante"},
             {7, "Anthony"},
             {8, "книжа"},
             {9, "книга"}},
            {{1, 5, "x"},
             {2, 5, "x"},
             {3, 5, "x"},
             {4, 5, "x"},
             {5, 5, "x"},
             {6, 5, "x"},
             {7, 5, "x"},
             {8, 3, "x"},
             {9, 3, "x"}},
            {{"beautiful", 352}, {"beauty", 1500}, {"anthony", 2000}, {"книга", 300}});
        QVERIFY(database.open());
        QVERIFY(HeadwordIndexLoader::instance()->waitForIndex());
        int count = 0;
        QStringList shown;
        for (const SearchResult &hit : searchWords(text, &count, SearchMode::All))
            shown.append(hit.word);
        QCOMPARE(shown, words);
    }

    void limitKeepsFirstHundredByWordId()
    {
        QList<FixtureWord> words;
        QList<FixtureEntry> entries;
        // Longer words first in id order, so that score order differs from id order.
        for (int i = 1; i <= 150; ++i) {
            // The number of x's goes round from 0 to 39, so short and long words alternate along
            // the ids: id 39 scores 12 and id 40 scores 51.
            words.append({i, "pre" + QString(i % 40, 'x') + QString::number(i)});
            entries.append({i, 5, QString("m%1").arg(i)});
        }
        FixtureDatabase fixture(words, entries);
        QVERIFY(fixture.open());
        int count = 0;
        const QList<SearchResult> results = searchWords("pre", &count, SearchMode::All);
        QCOMPARE(count, 100);
        QCOMPARE(results.size(), 100);
        QSet<int> ids;
        for (const SearchResult &result : results)
            ids.insert(wordIdOf(decodeWordKey(result.link.mid(wordLinkPrefix.size()))));
        // A hundred different ids with 100 as the highest are exactly 1 to 100. The limit is thus
        // applied by word id before sorting: "pre120" would score 50, more than many rows kept,
        // and is still left out.
        QCOMPARE(*std::max_element(ids.begin(), ids.end()), 100);
        QCOMPARE(ids.size(), 100);
        // Sorted by falling score; equal scores by ascending word id.
        for (qsizetype i = 1; i < results.size(); ++i) {
            const int before = searchScore(results.at(i - 1).word, "pre");
            const int after = searchScore(results.at(i).word, "pre");
            QVERIFY(before >= after);
            if (before == after)
                QVERIFY(wordIdOf(decodeWordKey(results.at(i - 1).link.mid(wordLinkPrefix.size()))) <
                        wordIdOf(decodeWordKey(results.at(i).link.mid(wordLinkPrefix.size()))));
        }
    }

    // A text of many tokens is looked up a start at a time; a word holding the whole phrase is
    // still found, however the text spells the gaps between its tokens.
    void longPhrases_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("found");
        QString phrase; // 300 tokens, apostrophes, accents and digits among them
        for (int i = 0; i < 300; ++i)
            phrase += QString("w%1%2 ").arg(i).arg(i % 7 ? "" : "'s éte");
        phrase = phrase.trimmed();
        QTest::newRow("the whole phrase") << phrase << 1;
        // The phrase ends in "w299", so two characters less leave "w2"; the last token need only
        // begin a word of the phrase.
        QTest::newRow("a start of it, its last token cut") << phrase.left(phrase.size() - 2) << 1;
        QTest::newRow("other gaps, other case")
            << phrase.toUpper().replace(' ', ", ").replace("'", " ' ") << 1;
        QTest::newRow("a token past its end") << phrase + " more" << 0;
        QTest::newRow("a wrong token deep inside")
            << QString(phrase).replace(" w250 ", " w251 ") << 0;
        QTest::newRow("a wrong token early") << QString(phrase).replace("w3 ", "x3 ") << 0;
        // The first 40 characters end in the bare "w" of "w9". The dashes hold no token, so they
        // must neither spoil that last start nor hide the hit.
        QTest::newRow("a start, then a page of separators")
            << phrase.left(40) + QString(20000, '-') << 1;
    }
    void longPhrases()
    {
        QFETCH(QString, typed);
        QFETCH(int, found);
        QString phrase;
        // Builds the same phrase as longPhrases_data; the two loops must stay in step.
        for (int i = 0; i < 300; ++i)
            phrase += QString("w%1%2 ").arg(i).arg(i % 7 ? "" : "'s éte");
        // The short word shares tokens with the phrase, so a lookup that settled for too few of
        // them would list it and raise the count.
        FixtureDatabase fixture({{1, phrase.trimmed()}, {2, "w0 w1"}},
                                {{1, 5, "a long one"}, {2, 5, "a short one"}});
        QVERIFY(fixture.open());
        int count = 0;
        const QList<SearchResult> results = searchWords(typed.toLower(), &count, SearchMode::All);
        QCOMPARE(count, found);
        if (found)
            QCOMPARE(results.first().preview, QString("a long one"));
        // A query the database refused would also give no rows; this check keeps the rows that
        // expect 0 from passing that way.
        QCOMPARE(takeDatabaseError(), DatabaseError::None);
    }

    void damagedMeaningsStayListed()
    {
        // The length 3 is given because the literal holds a zero byte, at which the string would
        // otherwise end.
        FixtureDatabase fixture({{1, "bad"}, {2, "badge"}},
                                {{1, 5, QString()}, {2, 5, QString::fromLatin1("a\0b", 3)}});
        QVERIFY(fixture.open());
        int count = 0;
        const QList<SearchResult> results = searchWords("bad", &count, SearchMode::All);
        // An entry whose text is missing or broken off keeps its row, if need be with an empty
        // preview.
        QCOMPARE(count, 2);
        QCOMPARE(results.at(0).preview, QString());
        QCOMPARE(results.at(1).preview, QString("a")); // the text ends at a zero byte
    }

    // A search that leaves the previews for later lists the same hits in the same order, each
    // with its meaning, whose preview is the one a search with its previews gives.
    void previewsLaterAreTheSame_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<SearchMode>("mode");
        for (const char *text : {"a", "ap", "app", "ran", "run", "bad", "zzz"}) {
            QTest::addRow("%s in all", text) << QString::fromLatin1(text) << SearchMode::All;
            QTest::addRow("%s in English", text)
                << QString::fromLatin1(text) << SearchMode::EnglishOnly;
            QTest::addRow("%s in Bulgarian", text)
                << QString::fromLatin1(text) << SearchMode::BulgarianRelated;
        }
    }

    void previewsLaterAreTheSame()
    {
        QFETCH(QString, text);
        QFETCH(SearchMode, mode);
        const QString longMeaning = QString("a long meaning, ").repeated(40);
        FixtureDatabase fixture({{1, "run"},
                                 {2, "ran", 1},
                                 {3, "apple"},
                                 {4, "Apple"},
                                 {5, "app"},
                                 {6, "bad"},
                                 {7, "badge"}},
                                {{1, 5, "move fast"},
                                 {1, 1, "бягам"},
                                 {3, 5, "a fruit,\nred"},
                                 {3, 1, "ябълка"},
                                 {4, 5, longMeaning},
                                 {5, 3, "програма"},
                                 {6, 5, QString()},
                                 {7, 5, QString::fromLatin1("a\0b", 3)}});
        QVERIFY(fixture.open());
        int count = -1;
        const QList<SearchResult> now = searchWords(text, &count, mode);
        const int foundNow = count;
        const QList<SearchResult> later = searchWords(text, &count, mode, Previews::Later);
        QCOMPARE(count, foundNow);
        QCOMPARE(later.size(), now.size());
        for (qsizetype i = 0; i < now.size(); ++i) {
            QCOMPARE(later.at(i).word, now.at(i).word);
            QCOMPARE(later.at(i).link, now.at(i).link);
            QCOMPARE(later.at(i).lemma, now.at(i).lemma);
            QCOMPARE(later.at(i).dictionaryId, now.at(i).dictionaryId);
            QCOMPARE(now.at(i).previewMeaningId, 0);
            QVERIFY(later.at(i).preview.isEmpty());
            QVERIFY(later.at(i).previewMeaningId > 0);
            QCOMPARE(previewOfMeaning(later.at(i).previewMeaningId), now.at(i).preview);
        }
        QCOMPARE(takeDatabaseError(), DatabaseError::None);
    }
};

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
