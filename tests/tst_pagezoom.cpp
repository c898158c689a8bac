#include "pages/pagezoom.h"

#include <QtTest>

class TestPageZoom : public QObject
{
    Q_OBJECT

private slots:
    void scaledStyleSheet_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unchanged at 100")
            << "a { font-size:12pt; }" << 100 << "a { font-size:12pt; }";
        QTest::newRow("points") << "body { font-size:12pt; } .w { font-size:18pt; }" << 150
                                << "body { font-size:18pt; } .w { font-size:27pt; }";
        QTest::newRow("pixels and spaces")
            << ".a { font-size : 20px; }" << 110 << ".a { font-size : 22px; }";
        // 15 * 90 / 100 is 13.5, so a size must not be rounded to a whole number.
        QTest::newRow("fractions") << ".a { font-size:15pt; }" << 90 << ".a { font-size:13.5pt; }";
        // Percent and em sizes follow the parent's size, which is scaled already; scaling them too
        // would apply the zoom twice.
        QTest::newRow("relative sizes stay")
            << ".a { font-size:120%; } .b { font-size:2em; }" << 200
            << ".a { font-size:120%; } .b { font-size:2em; }";
        QTest::newRow("other lengths stay") << ".a { margin-left:6px; width:12pt; }" << 200
                                            << ".a { margin-left:6px; width:12pt; }";
    }
    void scaledStyleSheet()
    {
        QFETCH(QString, css);
        QFETCH(int, percent);
        QFETCH(QString, expected);
        QCOMPARE(PageZoom::scaledStyleSheet(css, percent), expected);
    }

    void steps_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("expected");
        QTest::newRow("in") << 100 << 1 << 110;
        QTest::newRow("out") << 100 << -1 << 90;
        QTest::newRow("large wheel delta is one step") << 100 << 240 << 110;
        QTest::newRow("upper bound") << 300 << 1 << 300;
        QTest::newRow("lower bound") << 70 << -1 << 70;
        QTest::newRow("no direction") << 130 << 0 << 130;
    }
    void steps()
    {
        QFETCH(int, from);
        QFETCH(int, direction);
        QFETCH(int, expected);
        QCOMPARE(PageZoom::stepped(from, direction), expected);
    }
};

QTEST_GUILESS_MAIN(TestPageZoom)
#include "tst_pagezoom.moc"
