#include "meaning/senserun.h"

#include "meaningdescription.h"

#include <QtTest>

using Kind = MeaningItemKind;

class TestSenseRun : public QObject
{
    Q_OBJECT

private slots:
    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("headword");
        QTest::addColumn<bool>("wordNet");
        QTest::addColumn<QString>("runs");
        QTest::newRow("empty") << ""
                               << "run" << false << "";
        QTest::newRow("no headword") << "move fast"
                                     << "run" << false << "T[move fast]";
        QTest::newRow("upper case only outside wordnet")
            << "to RUN away, run fast"
            << "run" << false << "T[to ]H[RUN]T[ away, run fast]";
        QTest::newRow("any case in wordnet") << "Run, run, RUN"
                                             << "run" << true << "H[Run]T[, ]H[run]T[, ]H[RUN]";
        QTest::newRow("neighbours are letters")
            << "RUNS RERUN RUN-off (RUN) RUN2"
            << "run" << false << "T[RUNS RERUN ]H[RUN]T[-off (]H[RUN]T[) RUN2]";
        QTest::newRow("cyrillic neighbours") << "МАСАта МАСА"
                                             << "маса" << false << "T[МАСАта ]H[МАСА]";
        QTest::newRow("upper-case example not marked outside wordnet")
            << "a \"RUN home\" b"
            << "run" << false << "T[a ]E{T[RUN home]}T[ b]";
        QTest::newRow("wordnet example marked") << "\"they run home\""
                                                << "run" << true << "E{T[they ]H[run]T[ home]}";
        QTest::newRow("starts with quote") << "\"ex\" after"
                                           << "x" << false << "E{T[ex]}T[ after]";
        QTest::newRow("empty quotes") << "a\"\"b"
                                      << "x" << false << "T[a]T[b]";
        QTest::newRow("back to back examples") << "\"a\"\"b\""
                                               << "x" << false << "E{T[a]}E{T[b]}";
        QTest::newRow("odd quote count") << "a \"b c"
                                         << "x" << false << "T[a ]E{T[b c]}";
        QTest::newRow("adjacent occurrences") << "RUN RUN"
                                              << "run" << false << "H[RUN]T[ ]H[RUN]";
        QTest::newRow("empty headword") << "anything"
                                        << "" << true << "T[anything]";
        QTest::newRow("regex characters literal") << "C++ and C+ and c++"
                                                  << "c++" << true << "H[C++]T[ and C+ and ]H[c++]";
        QTest::newRow("dot is literal") << "a.b axb"
                                        << "a.b" << true << "H[a.b]T[ axb]";
        QTest::newRow("parentheses in headword") << "f(x) is"
                                                 << "f(x)" << true << "H[f(x)]T[ is]";
        QTest::newRow("headword at example edges") << "\"run and run\""
                                                   << "run" << true << "E{H[run]T[ and ]H[run]}";
        QTest::newRow("sharp s upper-cased fully") << "STRASSE"
                                                   << "straße" << false << "H[STRASSE]";
    }
    void split()
    {
        QFETCH(QString, text);
        QFETCH(QString, headword);
        QFETCH(bool, wordNet);
        QFETCH(QString, runs);
        QCOMPARE(describeRuns(splitSenseText(text, headword, wordNet)), runs);
    }

    void matchesArePositions()
    {
        const QList<HeadwordMatch> matches = findHeadword("xx RUN yy RUN", "run", false);
        QCOMPARE(matches, (QList<HeadwordMatch>{{3, 3}, {10, 3}}));
        QVERIFY(findHeadword("", "run", true).isEmpty());
        // Switching headword and mode between calls must not reuse the previous pattern.
        QCOMPARE(findHeadword("run RUN", "run", true).size(), 2);
        QCOMPARE(findHeadword("run RUN", "run", false).size(), 1);
        QCOMPARE(findHeadword("walk RUN", "walk", true).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSenseRun)
#include "tst_senserun.moc"
