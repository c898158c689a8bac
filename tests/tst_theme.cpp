/*
 * Checks how the stored theme name and the desktop's own darkness combine into one answer; both
 * are passed in as arguments, so no desktop or settings are needed.
 */
#include "appearance/theme.h"

#include <QtTest>

class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    // The stored theme decides, except "system" and anything unknown, which follow the desktop.
    void decision_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("desktopDark");
        QTest::addColumn<bool>("dark");
        // In the first two rows the desktop says the opposite of the stored theme, so an answer
        // taken from the desktop would fail.
        QTest::newRow("light on a dark desktop") << "light" << true << false;
        QTest::newRow("dark on a light desktop") << "dark" << false << true;
        QTest::newRow("system follows dark") << "system" << true << true;
        QTest::newRow("system follows light") << "system" << false << false;
        QTest::newRow("unknown follows the desktop") << "Dark" << true << true;
        QTest::newRow("empty follows the desktop") << "" << false << false;
    }
    void decision()
    {
        QFETCH(QString, theme);
        QFETCH(bool, desktopDark);
        QFETCH(bool, dark);
        QCOMPARE(Theme::isDark(theme, desktopDark), dark);
    }
};

QTEST_GUILESS_MAIN(TestTheme)
#include "tst_theme.moc"
