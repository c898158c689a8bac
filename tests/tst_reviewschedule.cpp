#include "notebook/reviewschedule.h"

#include <QtTest>

using ReviewSchedule::Card;
using ReviewSchedule::Grade;

// The schedule against ts-fsrs, an implementation of its own of the same published algorithm,
// on the answer sequences of tests/data/fsrs-sequences.json: the same intervals and due days,
// and the same memory state to the eight decimals both round to.
class TestReviewSchedule : public QObject
{
    Q_OBJECT

    QString sourceDir() const { return qEnvironmentVariable("LUMORA_SOURCE_DIR"); }

private slots:
    void matchesReference()
    {
        const QString sequencesPath =
            sourceDir() + QStringLiteral("/tests/data/fsrs-sequences.json");
        QFile file(sequencesPath);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(sequencesPath));
        const QJsonArray sequences = QJsonDocument::fromJson(file.readAll()).array();
        QVERIFY(sequences.size() >= 5);

        QProcess node;
        node.start(QStringLiteral(LUMORA_NODE),
                   {sourceDir() + QStringLiteral("/tests/notebook/fsrsreference.cjs"),
                    QStringLiteral(LUMORA_NODE_MODULES), sequencesPath});
        QVERIFY(node.waitForFinished(60000));
        QVERIFY2(node.exitCode() == 0, node.readAllStandardError().constData());
        const QStringList lines = QString::fromUtf8(node.readAllStandardOutput())
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);

        int line = 0;
        for (int s = 0; s < sequences.size(); ++s) {
            Card card;
            const int start = 2461000; // any day: only the differences count
            int day = start;
            const QJsonArray answers = sequences.at(s).toArray();
            for (int a = 0; a < answers.size(); ++a) {
                day += answers.at(a).toArray().at(0).toInt();
                const auto grade = Grade(answers.at(a).toArray().at(1).toInt());
                card = ReviewSchedule::review(card, grade, day);
                QVERIFY(line < lines.size());
                const QStringList expected = lines.at(line++).split(QLatin1Char(' '));
                QCOMPARE(expected.size(), 8);
                const QByteArray where =
                    QStringLiteral("sequence %1, answer %2").arg(s).arg(a).toUtf8();
                QVERIFY2(expected.at(0).toInt() == s && expected.at(1).toInt() == a, where);
                QVERIFY2(qAbs(card.stability - expected.at(2).toDouble()) < 1e-7,
                         where + " stability " + QByteArray::number(card.stability, 'f', 8) + " " +
                             expected.at(2).toUtf8());
                QVERIFY2(qAbs(card.difficulty - expected.at(3).toDouble()) < 1e-7,
                         where + " difficulty " + QByteArray::number(card.difficulty, 'f', 8) +
                             " " + expected.at(3).toUtf8());
                QVERIFY2(card.scheduledDays == expected.at(4).toInt(),
                         where + " interval " + QByteArray::number(card.scheduledDays));
                QVERIFY2(card.dueDay - start == expected.at(5).toInt(), where + " due day");
                QVERIFY2(card.reps == expected.at(6).toInt(), where + " reps");
                QVERIFY2(card.lapses == expected.at(7).toInt(), where + " lapses");
                QVERIFY(card.reviewed);
                QCOMPARE(card.lastDay, day);
            }
        }
        QCOMPARE(line, lines.size());
    }

    void intervalsOrdered_data()
    {
        QTest::addColumn<QList<int>>("answers"); // grades on consecutive due days
        QTest::newRow("new") << QList<int>();
        QTest::newRow("after good") << QList<int>({3});
        QTest::newRow("after lapses") << QList<int>({3, 1, 1, 1});
        QTest::newRow("long remembered") << QList<int>({4, 4, 4, 4, 4, 4, 4});
    }
    void intervalsOrdered()
    {
        QFETCH(QList<int>, answers);
        Card card;
        int day = 100;
        for (int grade : answers) {
            card = ReviewSchedule::review(card, Grade(grade), day);
            QCOMPARE(card.dueDay, day + card.scheduledDays);
            QVERIFY(card.scheduledDays >= 1);
            day += card.scheduledDays;
        }
        const std::array<int, 4> next = ReviewSchedule::nextIntervals(card, day);
        QVERIFY(next[0] >= 1);
        QVERIFY(next[0] < next[1] && next[1] < next[2] && next[2] < next[3]);
        for (int g = 1; g <= 4; ++g)
            QCOMPARE(ReviewSchedule::review(card, Grade(g), day).scheduledDays, next[g - 1]);
    }
};

QTEST_GUILESS_MAIN(TestReviewSchedule)
#include "tst_reviewschedule.moc"
