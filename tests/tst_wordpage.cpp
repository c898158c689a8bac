#include "content/contentstore.h"
#include "fixturedatabase.h"
#include "pages/transcriptiontext.h"
#include "pages/wordlink.h"
#include "pages/wordpage.h"

#include <QtTest>

// Links (row ids in order): 1 run/5, 2 run/1, 3 run/3, 4 solo/2, 5 ran/4, 6 bare/5, 7 къща/3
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
        fixture = new FixtureDatabase({{1, "run", 0, "rʌn"},
                                       {2, "ran", 1, "ræn"},
                                       {3, "solo"},
                                       {4, "bare"},
                                       {5, "къща", 0, "къ́ща"}},
                                      {{1, 5, "I. v.\n1. to run fast \"run home\""},
                                       {1, 1, "1. тичам; RUN away"},
                                       {1, 3, "run"},
                                       {3, 2, "alone"},
                                       {2, 4, "past form"},
                                       {4, 5, ""},
                                       {5, 3, "сграда за живеене"}});
        QVERIFY(fixture->isValid());
        QVERIFY(fixture->open());
    }
    void cleanupTestCase()
    {
        closeDatabase();
        delete fixture;
    }

    // A meaning beyond any real entry is cut at a line break before the bound and says so; the
    // page stays small whatever the file holds, and every real size is shown whole.
    void longMeaningShortened_data()
    {
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<bool>("shortened");
        const QString line = "1. a sense of the word, as long as a line of text is\n";
        QTest::newRow("the largest real size")
            << "I. n.\n" + line.repeated(14000 / line.size()) << false;
        QTest::newRow("1 MB of lines")
            << "I. n.\n" + line.repeated((1 << 20) / line.size()) << true;
        QTest::newRow("1 MB on one line") << QString("word ").repeated(1 << 18) << true;
        QTest::newRow("opened spans") << QString("<span>").repeated(100000) << true;
        QTest::newRow("one letter past the bound")
            << QString("x").repeated(maxShownMeaningBytes + 1) << true;
        QTest::newRow("a multibyte letter cut")
            << "x" + QString("я").repeated(maxShownMeaningBytes) << true;
    }
    void longMeaningShortened()
    {
        QFETCH(QString, meaning);
        QFETCH(bool, shortened);
        FixtureDatabase big({{1, "word"}}, {{1, 5, meaning}});
        QVERIFY(big.isValid() && big.open());
        const WordPage page = buildWordPage(key(1, 1));
        QVERIFY(!page.html.isEmpty());
        QCOMPARE(page.shortened, shortened);
        QCOMPARE(page.html.contains("too long to show whole"), shortened);
        // The bound's text, escaped and marked up, and the page around it.
        QVERIFY2(page.html.size() < 8 * maxShownMeaningBytes,
                 qPrintable(QString::number(page.html.size())));
        QVERIFY(!page.html.contains("<span><span>"));
        QVERIFY(!page.html.contains(QChar(0xFFFD)));
        QVERIFY(fixture->open());
    }

    // A transcription shows between slashes; a homograph's each after its parts of speech, one
    // made by rule says so.
    void transcriptionLine_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("html");
        QTest::newRow("plain") << QString::fromUtf8("ˈkæt") << QString::fromUtf8("/ˈkæt/");
        QTest::newRow("phrase") << QString::fromUtf8("ˈhɑt ˈdɔɡ")
                                << QString::fromUtf8("/ˈhɑt ˈdɔɡ/");
        QTest::newRow("by part of speech")
            << QString::fromUtf8("n. ˈtɪɹ; v., adj. ˈtɛɹ")
            << QString::fromUtf8("<i>n.</i> /ˈtɪɹ/ &nbsp; <i>v., adj.</i> /ˈtɛɹ/");
        QTest::newRow("made by rule")
            << QString::fromUtf8("≈ˈhɔɹəˌlɑɡ")
            << QString::fromUtf8("/ˈhɔɹəˌlɑɡ/ <small>(approximate, made by rule)</small>");
        QTest::newRow("escaped") << "<b>"
                                 << "/&lt;b&gt;/";
    }
    void transcriptionLine()
    {
        QFETCH(QString, stored);
        QFETCH(QString, html);
        QCOMPARE(transcriptionHtml(stored), html);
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
        const WordPage page = buildWordPage(keyText);
        QCOMPARE(page.html, QString());
        QVERIFY(page.sayLink.isEmpty());
        QVERIFY(page.dictionaryLinks.isEmpty());
    }

    void fullEntry()
    {
        const WordPage built = buildWordPage(key(1, 1));
        const QString &page = built.html;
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
        QCOMPARE(built.dictionaryLinks,
                 (QStringList{wordLink(1, 2), wordLink(1, 3), wordLink(1, 1)}));
        // The window says the headword through this link, the one of the speaker button.
        QCOMPARE(built.sayLink, QString("vellox://say?dict=5&text=run"));
    }

    void otherDictionariesMatchOnlyUpperCase()
    {
        const QString page = buildWordPage(key(1, 2)).html;
        QVERIFY(page.contains("<span class=\"sense_num\">1. </span>тичам; "
                              "<span class=\"headword\">RUN</span> away"));
        QVERIFY(buildWordPage(key(1, 3)).html.contains("<p class=\"meaning\">run</p>"));
    }

    void singleDictionaryWithoutTranscription()
    {
        const WordPage built = buildWordPage(key(3, 4));
        const QString &page = built.html;
        QVERIFY(page.contains("<td align=\"right\" valign=\"top\"></td>"));
        const QString slot = "<!--TEMPLATE:TRANSCRIPTION<p class=\"transcription\">|</p>-->";
        QVERIFY(page.contains(slot));
        QVERIFY(!QString(page).remove(slot).contains("transcription"));
        QCOMPARE(built.dictionaryLinks, (QStringList{wordLink(3, 4)}));
    }

    // The stressed spelling a Bulgarian headword stores as its transcription is no transcription:
    // the page shows it as the headword and puts nothing between slashes.
    void stressedSpellingShownAsHeadword()
    {
        const WordPage built = buildWordPage(key(5, 7));
        const QString &page = built.html;
        QVERIFY(page.contains(QString::fromUtf8("къ́ща")));
        QVERIFY(!page.contains(QString::fromUtf8("/къ́ща/")));
        const QString slot = "<!--TEMPLATE:TRANSCRIPTION<p class=\"transcription\">|</p>-->";
        QVERIFY(!QString(page).remove(slot).contains("class=\"transcription\""));
        QCOMPARE(built.sayLink, sayLink(QString::fromUtf8("къ́ща"), 3));
    }

    void inflectedFormShowsLemmaMeaning()
    {
        // The search pairs the form's id with its lemma's link.
        const WordPage built = buildWordPage(key(2, 1));
        const QString &page = built.html;
        QVERIFY(page.contains(
            "<h1 class=\"word_big\">ran → run&nbsp;<a href=\"vellox://say?dict=5&text=ran\""));
        QVERIFY(page.contains("<p class=\"transcription\">/ræn/</p>"));
        QVERIFY(page.contains("to run fast"));
        // SIMILAR leads to the lemma's entries (word id 1) and the form's own (word id 2).
        QVERIFY(page.contains("vellox://word?id=100000002"));
        QVERIFY(page.contains("vellox://word?id=200000005"));
        // The page's own icon counts as the entry of its link row: the lemma's, fourth.
        QVERIFY(page.contains("dict5_48.png\" title=\"English Dictionary (Ctrl+4)\""));
        QCOMPARE(built.dictionaryLinks,
                 (QStringList{wordLink(1, 2), wordLink(1, 3), wordLink(2, 5), wordLink(1, 1)}));
    }

    void emptyMeaningStillAPage()
    {
        const QString page = buildWordPage(key(4, 6)).html;
        QVERIFY(page.contains("<h1 class=\"word_big\">bare&nbsp;<a href=\"vellox://say?dict="));
        QVERIFY(page.contains("<p class=\"meaning\"></p>"));
    }

    // Stored text is shown, never taken as markup: the header escapes the headword, the lemma it
    // reached and the transcription as the meaning escapes its text. The say link carries the
    // headword percent-encoded.
    void headerShowsMarkupLiterally()
    {
        FixtureDatabase marked({{1, "AT&T <i>x</i>", 0, "<b>ei</b> & \"ti\""}, {2, "<form>", 1}},
                               {{1, 5, "a company"}});
        QVERIFY(marked.isValid());
        closeDatabase();
        QVERIFY(marked.open());
        const WordPage lemma = buildWordPage(key(1, 1));
        const WordPage form = buildWordPage(key(2, 1));
        closeDatabase();
        QVERIFY(fixture->open());

        QVERIFY(
            lemma.html.contains("<h1 class=\"word_big\">AT&amp;T &lt;i&gt;x&lt;/i&gt;&nbsp;<a "
                                "href=\"vellox://say?dict=5&text=AT%26T%20%3Ci%3Ex%3C%2Fi%3E\""));
        QVERIFY(lemma.html.contains(
            "<p class=\"transcription\">/&lt;b&gt;ei&lt;/b&gt; &amp; &quot;ti&quot;/</p>"));
        QVERIFY(!lemma.html.contains("<i>"));
        QVERIFY(!lemma.html.contains("<b>"));
        QVERIFY(form.html.contains(
            "<h1 class=\"word_big\">&lt;form&gt; → AT&amp;T &lt;i&gt;x&lt;/i&gt;&nbsp;<a "));
        QVERIFY(!form.html.contains("<form>"));
    }
};

QTEST_GUILESS_MAIN(TestWordPage)
#include "tst_wordpage.moc"
