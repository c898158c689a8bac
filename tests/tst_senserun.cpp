#include "format/senserun.h"

#include "meaningdescription.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The definition of a whole-word occurrence, written as the expression it is: the headword,
// literal, with no letter or number on either side.
QList<HeadwordMatch> expressionMatches(const QString &text, const QString &headword, bool wordNet)
{
    const QString word = wordNet ? headword : headword.toUpper();
    QList<HeadwordMatch> matches;
    if (word.isEmpty())
        return matches;
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (wordNet)
        options |= QRegularExpression::CaseInsensitiveOption;
    const QRegularExpression pattern(QStringLiteral("(?<![\\p{L}\\p{N}])") +
                                         QRegularExpression::escape(word) +
                                         QStringLiteral("(?![\\p{L}\\p{N}])"),
                                     options);
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        matches.append({match.capturedStart(), match.capturedLength()});
    }
    return matches;
}

} // namespace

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
        // A lone surrogate is no letter; a headword holding one is nobody's.
        const QString loneHigh(QChar(0xD801));
        QCOMPARE(findHeadword(loneHigh + "RUN" + loneHigh, "run", false),
                 (QList<HeadwordMatch>{{1, 3}}));
        QVERIFY(findHeadword(loneHigh + "RUN", loneHigh + "run", true).isEmpty());
    }

    // The matcher against the expression that defines it, on texts made of the characters where
    // the two could part: case pairs of every kind, letters outside the BMP, marks, digits of
    // other scripts. (Lone surrogates are left out: the expression refuses a whole text that
    // holds one, and no text read from the database can hold one.)
    void matchesTheDefiningExpression()
    {
        // Arabic-Indic three, e with its acute precomposed and apart, sharp s in both cases, long
        // s, the Kelvin sign, dotted and dotless i, the three sigmas, a no-break space.
        const QString characters =
            QStringLiteral(" -'_2\u0663\u00E9\u0301\u00DFs\u1E9E\u017FKk\u212AiI\u0131\u0130"
                           "\u03C3\u03C2\u03A3\u044A\u00A0\"(x");
        QList<QString> pieces = {
            "run", "RUN", "Run", "rUn", "e\u0301", "SS", "маса", "МАСА", "Маса",
            // a bold A (a letter), Deseret capital and small, an emoji
            QString::fromUcs4(U"\U0001D400"), QString::fromUcs4(U"\U00010400"),
            QString::fromUcs4(U"\U00010428"), QString::fromUcs4(U"\U0001F600")};
        for (const QChar c : characters)
            pieces.append(QString(c));
        QList<QString> headwords = {"run", "RUN",    "маса",   "i", "I", "s",
                                    "k",   "\u00DF", "\u03C3", "e", "2", "a-b"};
        headwords << QString::fromUcs4(U"\U00010400") << QString::fromUcs4(U"\U0001D400");
        QRandomGenerator random(20261215);
        for (int round = 0; round < 20000; ++round) {
            QString text;
            const int count = random.bounded(1, 12);
            for (int i = 0; i < count; ++i)
                text += pieces.at(random.bounded(pieces.size()));
            const QString headword = headwords.at(random.bounded(headwords.size()));
            for (const bool wordNet : {false, true}) {
                const QList<HeadwordMatch> actual = findHeadword(text, headword, wordNet);
                const QList<HeadwordMatch> expected = expressionMatches(text, headword, wordNet);
                if (actual != expected) {
                    qWarning() << "text" << text << text.toUcs4() << "headword" << headword
                               << "wordNet" << wordNet << "expression" << expected;
                    QCOMPARE(actual, expected);
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestSenseRun)
#include "tst_senserun.moc"
