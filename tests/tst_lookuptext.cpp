/*
 * Checks how a raw selection becomes the text to look up, and when a headword counts as a hit for
 * that text. Table rows feed cleaned and hit, which compare one call of lookupText or isLookupHit
 * with the expected value. The length limit has a test of its own, since its inputs are built from
 * maxLookupLength.
 */
#include "desktop/lookuptext.h"

#include <QtTest>

class TestLookupText : public QObject
{
    Q_OBJECT

private slots:
    void cleaned_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain word") << "cat"
                                    << "cat";
        QTest::newRow("spaces and line breaks") << "\n\t  house \r\n"
                                                << "house";
        QTest::newRow("comma after") << "dog,"
                                     << "dog";
        // The closing quote sits inside the full stop, so trimming has to go on past the first
        // mark it removes.
        QTest::newRow("quotes and stop") << "\u00abкотка\u00bb."
                                         << "котка";
        QTest::newRow("brackets") << "(pole)"
                                  << "pole";
        QTest::newRow("dash and bullet before") << "\u2022 \u2014 capital"
                                                << "capital";
        // Apostrophes go at the ends only, and the hyphen between letters stays.
        QTest::newRow("inner hyphen and apostrophe stay") << "'well-known'"
                                                          << "well-known";
        // A line break or a run of spaces inside the text becomes one space.
        QTest::newRow("phrase with a line break") << "look\nup  a word"
                                                  << "look up a word";
        QTest::newRow("soft hyphen and zero width space") << "\u200bcat\u00ad"
                                                          << "cat";
        QTest::newRow("only punctuation") << " ... !"
                                          << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void cleaned()
    {
        QFETCH(QString, raw);
        QFETCH(QString, expected);
        QCOMPARE(lookupText(raw), expected);
    }

    void longSelectionKeepsItsStart()
    {
        // 23 characters repeated 20 times make 460, led by a quote that must not survive.
        const QString sentence = QString("the cat sat on the mat ").repeated(20);
        const QString text = lookupText("\"" + sentence);
        QVERIFY(text.size() <= maxLookupLength);
        // The result may fall a little short of the limit, because a space left at the cut is
        // dropped as well.
        QVERIFY(text.size() >= maxLookupLength - 3);
        QVERIFY(text.startsWith("the cat sat"));
        QVERIFY(!text.back().isSpace());
        // A character outside the basic plane at the cut is never halved.
        const QString emoji =
            QString("a").repeated(maxLookupLength - 1) + QString::fromUcs4(U"\U0001F600") + "b";
        // The emoji takes two UTF-16 units, at positions maxLookupLength - 1 and maxLookupLength.
        // A plain cut would keep the first half alone, so the whole pair has to go.
        const QString cut = lookupText(emoji);
        QVERIFY(!cut.back().isHighSurrogate());
        QCOMPARE(cut, QString("a").repeated(maxLookupLength - 1));
    }

    void hit_data()
    {
        QTest::addColumn<QString>("headword");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("same") << "cat"
                              << "cat" << true;
        QTest::newRow("case aside") << "Paris"
                                    << "paris" << true;
        QTest::newRow("Cyrillic case") << "котка"
                                       << "Котка" << true;
        QTest::newRow("prefix only") << "category"
                                     << "cat" << false;
        QTest::newRow("longer text") << "cat"
                                     << "cats" << false;
        // The two are equal, yet an empty text must not count as a hit.
        QTest::newRow("empty text") << ""
                                    << "" << false;
    }
    void hit()
    {
        QFETCH(QString, headword);
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(isLookupHit(headword, text), expected);
    }
};

// Only strings are tested, so a QCoreApplication without a display is enough.
QTEST_GUILESS_MAIN(TestLookupText)
#include "tst_lookuptext.moc"
