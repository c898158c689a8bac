#include "pages/wordlink.h"

#include <QUrl>
#include <QtTest>

class TestWordLink : public QObject
{
    Q_OBJECT

private slots:
    void prefixes()
    {
        QCOMPARE(wordLinkPrefix, QLatin1String("vellox://word?id="));
        QCOMPARE(searchLinkPrefix, QLatin1String("vellox://search?id="));
        QCOMPARE(licenceLinkPrefix, QLatin1String("vellox://wordnet_lic"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("wordId");
        QTest::addColumn<int>("linkRowId");
        QTest::addColumn<QString>("link");
        QTest::newRow("example") << 26 << 1234 << "vellox://word?id=1a000004d2";
        QTest::newRow("word id 0") << 0 << 5 << "vellox://word?id=000000005";
        QTest::newRow("large ids")
            << 0x7fffffff << 0x7fffffff << "vellox://word?id=7fffffff7fffffff";
        // The row id fills eight digits and the word id is not padded, so 1 and 0x10000000 give 1
        // followed by 10000000.
        QTest::newRow("row id needs all digits") << 1 << 0x10000000 << "vellox://word?id=110000000";
    }
    void roundTrip()
    {
        QFETCH(int, wordId);
        QFETCH(int, linkRowId);
        QFETCH(QString, link);
        QCOMPARE(wordLink(wordId, linkRowId), link);
        const WordKey key = decodeWordKey(link.mid(wordLinkPrefix.size()));
        QCOMPARE(wordIdOf(key), wordId);
        QCOMPARE(linkRowIdOf(key), linkRowId);
    }

    // Entry and definitions-search links keep any text, whether the view hands the link back
    // percent-encoded or partly decoded.
    void textLinks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("two words") << "done for";
        QTest::newRow("ampersand and equals") << "R&D = x";
        QTest::newRow("cyrillic") << "къща";
        QTest::newRow("percent") << "100%";
    }
    void textLinks()
    {
        QFETCH(QString, text);
        const DictionaryText entry = decodeEntryLink(entryLink(text, 5));
        QCOMPARE(entry.text, text);
        QCOMPARE(entry.dictionaryId, 5);
        QCOMPARE(decodeEntryLink(QUrl(entryLink(text, 2)).toString()).text, text);
        QCOMPARE(decodeSearchDefinitionsLink(searchDefinitionsLink(text)), text);
        QVERIFY(decodeEntryLink(sayLink(text, 5)).text.isEmpty());
        QVERIFY(decodeSayLink(entryLink(text, 5)).text.isEmpty());
    }

    void decode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint64>("key");
        QTest::newRow("upper-case hex") << "1A000004D2" << Q_UINT64_C(0x1a000004d2);
        QTest::newRow("empty") << "" << Q_UINT64_C(0);
        QTest::newRow("not hex") << "xyz" << Q_UINT64_C(0);
        QTest::newRow("zero") << "0000000000" << Q_UINT64_C(0);
        QTest::newRow("trailing junk") << "1a000004d2&x=1" << Q_UINT64_C(0);
        // Seventeen digits overflow 64 bits, and the result is 0 as for other unreadable text.
        QTest::newRow("too long") << "1ffffffffffffffff" << Q_UINT64_C(0);
    }
    void decode()
    {
        QFETCH(QString, text);
        QFETCH(quint64, key);
        QCOMPARE(decodeWordKey(text), key);
    }
};

QTEST_GUILESS_MAIN(TestWordLink)
#include "tst_wordlink.moc"
