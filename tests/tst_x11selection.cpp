// The selection read over a connection of its own, on a real X server (run by x11test.sh), from
// a program that holds it: short and long texts come whole or by their beginning, and an owner
// that never answers gives nothing within the bound instead of holding the reader.
#include "desktop/desktopselection.h"
#include "desktop/x11selection.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestX11Selection : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Starts a program that holds text (or @file) as the selection, until it is killed.
    static bool hold(QProcess &owner, const QString &mode, const QString &text, bool silent)
    {
        QStringList arguments{mode, text};
        if (silent)
            arguments << "silent";
        owner.start(QStringLiteral(LUMORA_SELECTION_OWNER), arguments);
        return owner.waitForReadyRead(10000) && owner.readLine().trimmed() == "ready";
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("no X server (run through x11test.sh)");
    }

    void reads_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size"); // the characters that come
        QTest::newRow("primary") << "primary"
                                 << "serendipity" << 11;
        QTest::newRow("clipboard") << "clipboard"
                                   << "котка" << 5;
        // Far beyond one request of the X server: it comes in parts, and only its beginning is
        // read.
        QTest::newRow("a megabyte, in parts")
            << "primary" << QString("cat ").repeated(1 << 18) << 256 * 1024;
    }
    void reads()
    {
        QFETCH(QString, mode);
        QFETCH(QString, text);
        QFETCH(int, size);
        const QString file = dir.filePath("text");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
        out.close();
        QProcess owner;
        QVERIFY(hold(owner, mode, "@" + file, false));
        const X11SelectionText read = readX11Selection(
            QByteArray(), mode == "primary" ? X11Selection::Primary : X11Selection::Clipboard,
            2000);
        owner.kill();
        owner.waitForFinished();
        QVERIFY(read.reached);
        QVERIFY(!read.ownerSilent);
        QCOMPARE(read.text.size(), size);
        QCOMPARE(read.text, text.left(size));
    }

    void silentOwnerIsBounded_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("primary") << "primary";
        QTest::newRow("clipboard") << "clipboard";
    }
    void silentOwnerIsBounded()
    {
        QFETCH(QString, mode);
        QProcess owner;
        QVERIFY(hold(owner, mode, "frozen", true));
        QElapsedTimer timer;
        timer.start();
        const DesktopSelection read = x11DesktopSelection(QByteArray());
        const qint64 took = timer.elapsed();
        owner.kill();
        owner.waitForFinished();
        QVERIFY(read.text.isEmpty());
        QVERIFY(read.ownerSilent);
        // Both selections asked, each within its bound.
        QVERIFY2(took < 2 * selectionTimeoutMs + 500, qPrintable(QString::number(took)));
    }

    void noSelection()
    {
        const X11SelectionText read = readX11Selection(QByteArray(), X11Selection::Primary, 300);
        QVERIFY(read.reached);
        QVERIFY(!read.ownerSilent);
        QVERIFY(read.text.isEmpty());
    }

    void noDisplay()
    {
        const X11SelectionText read = readX11Selection(":9876", X11Selection::Primary, 300);
        QVERIFY(!read.reached);
    }
};

QTEST_GUILESS_MAIN(TestX11Selection)
#include "tst_x11selection.moc"
