#include "popup/popupplacement.h"

#include <QtTest>

// Where the pop-up goes beside the pointer, and which selections the watch pops up.
class TestPopupPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 0, 1280, 1024);
        const QSize popup(460, 340);
        const int g = popupPointerGap;
        QTest::newRow("middle: below right")
            << QPoint(600, 500) << popup << screen << QRect(600 + g, 500 + g, 460, 340);
        QTest::newRow("top left corner")
            << QPoint(0, 0) << popup << screen << QRect(g, g, 460, 340);
        QTest::newRow("top right corner: flipped left")
            << QPoint(1279, 0) << popup << screen << QRect(1279 - g - 460, g, 460, 340);
        QTest::newRow("bottom left corner: flipped up")
            << QPoint(0, 1023) << popup << screen << QRect(g, 1023 - g - 340, 460, 340);
        QTest::newRow("bottom right corner: flipped both")
            << QPoint(1279, 1023) << popup << screen
            << QRect(1279 - g - 460, 1023 - g - 340, 460, 340);
        // A panel at the top: the available area starts below it.
        QTest::newRow("under a panel")
            << QPoint(100, 10) << popup << QRect(0, 30, 1280, 994) << QRect(100 + g, 30, 460, 340);
        // The second screen right of the first: its own coordinates.
        QTest::newRow("second screen, its right edge")
            << QPoint(2559, 300) << popup << QRect(1280, 0, 1280, 1024)
            << QRect(2559 - g - 460, 300 + g, 460, 340);
        // Neither side has room: moved in, never off the area's near edges.
        QTest::newRow("narrow area: moved in")
            << QPoint(300, 200) << popup << QRect(0, 0, 500, 400) << QRect(0, 0, 460, 340);
        QTest::newRow("area smaller than the pop-up keeps its top left")
            << QPoint(100, 100) << popup << QRect(0, 0, 300, 200) << QRect(0, 0, 460, 340);
        QTest::newRow("no area: beside the pointer")
            << QPoint(50, 60) << popup << QRect() << QRect(50 + g, 60 + g, 460, 340);
    }
    void placement()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QSize, size);
        QFETCH(QRect, area);
        QFETCH(QRect, expected);
        const QRect placed = popupGeometry(pointer, size, area);
        QCOMPARE(placed, expected);
        // Where one side of the pointer always has room, the pop-up lies on the area, off the
        // pointer.
        const bool room = area.width() >= 2 * (size.width() + popupPointerGap) &&
                          area.height() >= 2 * (size.height() + popupPointerGap);
        if (room) {
            QVERIFY(area.contains(placed));
            QVERIFY2(!placed.contains(pointer), "the pop-up covers the pointer");
        }
    }

    void watchedPhrase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("watched");
        QTest::newRow("a word") << "serendipity" << true;
        QTest::newRow("a word with spaces around") << "  cat \n" << true;
        QTest::newRow("five words") << "the cat sat on mats" << true;
        QTest::newRow("six words") << "the cat sat on the mat" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("white space") << " \t\n " << false;
        QTest::newRow("80 letters") << QString(80, QLatin1Char('a')) << true;
        QTest::newRow("81 letters") << QString(81, QLatin1Char('a')) << false;
        QTest::newRow("a word among much white space") << QString(400, ' ') + "cat" << false;
        QTest::newRow("10 MB") << QString(10 * 1024 * 1024, QLatin1Char('x')) << false;
    }
    void watchedPhrase()
    {
        QFETCH(QString, text);
        QFETCH(bool, watched);
        QCOMPARE(isWatchedPhrase(text), watched);
    }
};

QTEST_APPLESS_MAIN(TestPopupPlacement)
#include "tst_popupplacement.moc"
