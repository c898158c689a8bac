#include "search/resultrows.h"

#include <QtTest>

Q_DECLARE_METATYPE(RescueKind)

namespace {

// Rows in a compact notation: a hit by its word, a notice as "[text]" ("[each word]" above the
// hits of each word), a suggestion as "?text",
// with "!" after it when it is offered instead of hits of the typed text.
QString notation(const QList<ResultRow> &rows)
{
    QStringList parts;
    for (const ResultRow &row : rows) {
        switch (row.kind) {
        case ResultRowKind::Hit:
            parts.append(row.hit.word);
            break;
        case ResultRowKind::Notice:
            parts.append('[' + (row.eachWord ? "each word" : row.text) + ']');
            break;
        case ResultRowKind::Suggestion:
            parts.append('?' + row.text + (row.besideHits ? "!" : ""));
            break;
        }
    }
    return parts.join(' ');
}

QList<SearchResult> hitsOf(const QString &words)
{
    QList<SearchResult> hits;
    for (const QString &word : words.split(' ', Qt::SkipEmptyParts)) {
        SearchResult hit;
        hit.word = word;
        hits.append(hit);
    }
    return hits;
}

} // namespace

class TestResultRows : public QObject
{
    Q_OBJECT

private slots:
    void order_data()
    {
        QTest::addColumn<QString>("hits");
        QTest::addColumn<RescueKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rescued");
        QTest::addColumn<QString>("rows");

        QTest::newRow("hits alone") << "cat cats" << RescueKind::None << ""
                                    << ""
                                    << "cat cats";
        QTest::newRow("nothing at all") << "" << RescueKind::None << ""
                                        << ""
                                        << "";
        // The headword the keys spell on the other layout stands above the typed text's hits.
        QTest::newRow("did you mean above hits") << "cab cabs" << RescueKind::DidYouMean << "cat"
                                                 << ""
                                                 << "?cat! cab cabs";
        QTest::newRow("notice before the reading's hits")
            << "" << RescueKind::ShowingResultsFor << "cat"
            << "cat cats"
            << "[cat] cat cats";
        // A common word the typo may stand for, above a rarer word the keys spell.
        QTest::newRow("did you mean above a reading")
            << "" << RescueKind::ShowingResultsFor << "слад,salad"
            << "слад сладко"
            << "?salad! [слад] слад сладко";
        QTest::newRow("suggestions") << "" << RescueKind::Suggestions << "house,horse"
                                     << ""
                                     << "?house ?horse";
        // Common words an edit away from a typo with weak hits, each a row above them.
        QTest::newRow("two did you mean rows above hits")
            << "wichita" << RescueKind::DidYouMean << "with,which"
            << ""
            << "?with! ?which! wichita";
        QTest::newRow("one line above the hits of each word")
            << "" << RescueKind::EachWord << "i,went,home"
            << "I went home"
            << "[each word] I went home";
    }

    void order()
    {
        QFETCH(QString, hits);
        QFETCH(RescueKind, kind);
        QFETCH(QString, text);
        QFETCH(QString, rescued);
        QFETCH(QString, rows);

        SearchRescue rescue;
        rescue.kind = kind;
        // The rescue names its first suggestion as its text too; after a reading come the
        // common words offered beside it.
        const QStringList texts = text.split(',', Qt::SkipEmptyParts);
        rescue.suggestions = kind == RescueKind::ShowingResultsFor ? texts.mid(1) : texts;
        rescue.text = texts.value(0);
        rescue.results = hitsOf(rescued);
        QCOMPARE(notation(resultRows(hitsOf(hits), rescue)), rows);
    }
};

QTEST_GUILESS_MAIN(TestResultRows)
#include "tst_resultrows.moc"
