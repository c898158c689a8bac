#include "content/contentstore.h"
#include "fixturedatabase.h"
#include "pages/wordlink.h"
#include "pages/wordpage.h"

#include <QtTest>

// Links (row ids in order): 1 run/5, 2 run/1, 3 run/3, 4 solo/2, 5 ran/4, 6 bare/5
class TestWordPage : public QObject
{
    Q_OBJECT

    FixtureDatabase *fixture = nullptr;

    static QString key(int wordId, int linkRowId)
    {
        return wordLink(wordId, linkRowId).mid(wordLinkPrefix.size());
    }

private slots:
    void initTestCase()
    {
        fixture = new FixtureDatabase(
            {{1, "run", 0, "rʌn"}, {2, "ran", 1, "ræn"}, {3, "solo"}, {4, "bare"}},
            {{1, 5, "I. v.\n1. to run fast \"run home\""},
             {1, 1, "1. тичам; RUN away"},
             {1, 3, "run"},
             {3, 2, "alone"},
             {2, 4, "past form"},
             {4, 5, ""}});
        QVERIFY(fixture->isValid());
        QVERIFY(fixture->open());
    }
    void cleanupTestCase()
    {
        closeDatabase();
        delete fixture;
    }

    void noPage_data()
    {
        QTest::addColumn<QString>("keyText");
        QTest::newRow("empty") << "";
        QTest::newRow("not hex") << "zz";
        QTest::newRow("zero key") << "000000000";
        QTest::newRow("missing link row") << key(1, 99);
        QTest::newRow("missing word") << key(99, 1);
    }
    void noPage()
    {
        QFETCH(QString, keyText);
        QStringList links;
        QCOMPARE(buildWordPage(keyText, &links), QString());
        QVERIFY(links.isEmpty());
    }

    void fullEntry()
    {
        QStringList links;
        const QString page = buildWordPage(key(1, 1), &links);
        QVERIFY(page.contains("<td align=\"left\"><img width=\"48\" height=\"48\" "
                              "src=\"qrc:/assets/dict5_48.png\" title=\"English Dictionary "
                              "(Ctrl+3)\" alt=\"English Dictionary (Ctrl+3)\" /></td>"));
        QVERIFY(page.contains(
            "<h1 class=\"word_big\">run&nbsp;<a href=\"vellox://say?dict=5&text=run\""));
        QVERIFY(page.contains("<p class=\"transcription\">/rʌn/</p>"));
        // Dictionary 5 highlights the headword in any case, inside examples too.
        QVERIFY(page.contains("to <span class=\"headword\">run</span> fast"));
        QVERIFY(page.contains("<span class=\"example_headword\">run</span>"));
        // Each icon names its dictionary and the Ctrl+n that opens it (the order of the list).
        QVERIFY(page.contains("<a href=\"vellox://word?id=100000002\"><img "
                              "src=\"qrc:/assets/dict1_36.png\" title=\"English / Bulgarian "
                              "(Ctrl+1)\" alt=\"English / Bulgarian (Ctrl+1)\" /></a>&nbsp;"));
        QVERIFY(page.contains("<a href=\"vellox://word?id=100000003\"><img "
                              "src=\"qrc:/assets/dict3_36.png\" title=\"Bulgarian Dictionary "
                              "(Ctrl+2)\" alt=\"Bulgarian Dictionary (Ctrl+2)\" /></a>&nbsp;"));
        QVERIFY(!page.contains("dict5_36.png"));
        QCOMPARE(links, (QStringList{wordLink(1, 2), wordLink(1, 3), wordLink(1, 1)}));
        QCOMPARE(buildWordPage(key(1, 1)), page); // without the list the page is the same
    }

    void otherDictionariesMatchOnlyUpperCase()
    {
        const QString page = buildWordPage(key(1, 2));
        QVERIFY(page.contains("<span class=\"sense_num\">1. </span>тичам; "
                              "<span class=\"headword\">RUN</span> away"));
        QVERIFY(buildWordPage(key(1, 3)).contains("<p class=\"meaning\">run</p>"));
    }

    void singleDictionaryWithoutTranscription()
    {
        QStringList links{"kept"};
        const QString page = buildWordPage(key(3, 4), &links);
        QVERIFY(page.contains("<td align=\"right\" valign=\"top\"></td>"));
        const QString slot = "<!--TEMPLATE:TRANSCRIPTION<p class=\"transcription\">/|/</p>-->";
        QVERIFY(page.contains(slot));
        QVERIFY(!QString(page).remove(slot).contains("transcription"));
        QCOMPARE(links, (QStringList{"kept", wordLink(3, 4)}));
    }

    void inflectedFormShowsLemmaMeaning()
    {
        // The search pairs the form's id with its lemma's link.
        QStringList links;
        const QString page = buildWordPage(key(2, 1), &links);
        QVERIFY(page.contains(
            "<h1 class=\"word_big\">ran → run&nbsp;<a href=\"vellox://say?dict=5&text=ran\""));
        QVERIFY(page.contains("<p class=\"transcription\">/ræn/</p>"));
        QVERIFY(page.contains("to run fast"));
        // SIMILAR leads to the lemma's entries (word id 1) and the form's own (word id 2).
        QVERIFY(page.contains("vellox://word?id=100000002"));
        QVERIFY(page.contains("vellox://word?id=200000005"));
        // The page's own icon counts as the entry of its link row: the lemma's, fourth.
        QVERIFY(page.contains("dict5_48.png\" title=\"English Dictionary (Ctrl+4)\""));
        QCOMPARE(links,
                 (QStringList{wordLink(1, 2), wordLink(1, 3), wordLink(2, 5), wordLink(1, 1)}));
    }

    void emptyMeaningStillAPage()
    {
        const QString page = buildWordPage(key(4, 6));
        QVERIFY(page.contains("<h1 class=\"word_big\">bare&nbsp;<a href=\"vellox://say?dict="));
        QVERIFY(page.contains("<p class=\"meaning\"></p>"));
    }
};

QTEST_GUILESS_MAIN(TestWordPage)
#include "tst_wordpage.moc"
