// The window under what a reader can throw at it: texts up to the search box's limit typed,
// pasted and searched from the page, a damaged dictionary file, a settings store that is a pipe.
// Each must leave the window answering.
#include "content/contentstore.h"
#include "fixturedatabase.h"
#include "search/headwordindexloader.h"
#include "ui/dictbrowser.h"
#include "ui/mainwindow.h"
#include "ui/settingsstore.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>
#include <sys/stat.h>

class TestWindowBounds : public QObject
{
    Q_OBJECT

    QTemporaryDir settingsDir;
    FixtureDatabase *fixture = nullptr;
    MainWindow *window = nullptr;

    QLineEdit *searchEdit() { return window->findChild<QLineEdit *>(); }
    QListWidget *resultList() { return window->findChild<QListWidget *>(); }
    DictBrowser *webView() { return window->findChild<DictBrowser *>("webView"); }

    void newWindow()
    {
        delete window;
        window = new MainWindow;
        setMainWindow(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // The window still handles its events: a call queued behind the work comes back.
    static bool answers()
    {
        bool answered = false;
        QTimer::singleShot(0, qApp, [&answered] { answered = true; });
        return QTest::qWaitFor([&answered] { return answered; }, 5000);
    }

private slots:
    void initTestCase()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        fixture = new FixtureDatabase(
            {{1, "cat"}, {2, "house"}, {3, "къща"}, {4, "човек"}},
            {{1, 5, "an animal"}, {2, 5, "a building"}, {3, 2, "house"}, {4, 2, "man"}});
        QVERIFY(fixture->isValid());
        QVERIFY(fixture->open());
        HeadwordIndexLoader::instance()->waitForIndex();
    }
    void init() { newWindow(); }
    void cleanupTestCase()
    {
        delete window;
        window = nullptr;
        closeDatabase();
        delete fixture;
    }

    void longTexts_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("length");
        for (int length : {100, 1000, 10000, 32767}) {
            const QByteArray size = QByteArray::number(length);
            QTest::newRow("latin " + size) << "yayu shtastie house " << length;
            QTest::newRow("cyrillic " + size) << "къща човек " << length;
            QTest::newRow("mixed " + size) << "cat котка " << length;
            QTest::newRow("right to left " + size) << "שלום عربي " << length;
        }
    }
    void longTexts()
    {
        QFETCH(QString, unit);
        QFETCH(int, length);
        QString text;
        while (text.size() < length)
            text += unit;
        text.truncate(length - 2);

        // Pasted into the box, then two keys typed at its end.
        QGuiApplication::clipboard()->setText(text);
        searchEdit()->setFocus();
        QTest::keyClick(searchEdit(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClicks(searchEdit(), "ab");
        QVERIFY(answers());
        QCOMPARE(searchEdit()->text().size(), length);

        // Shown in the page, selected whole and searched with F3.
        webView()->setPage(text.toHtmlEscaped());
        webView()->selectAll();
        webView()->setFocus();
        const QString selected = webView()->selectedText().trimmed();
        QCOMPARE(selected, text.trimmed());
        QTest::keyClick(webView(), Qt::Key_F3);
        QVERIFY(answers());
        QCOMPARE(searchEdit()->text(), selected);
    }

    // A damaged index is said once in the status bar; searching and pages go on.
    void damagedIndexSaidOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("damaged.db");
        QVERIFY(QFile::copy(fixture->path(), path));
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        QCOMPARE(sqlite3_exec(
                     db, "UPDATE words_fts_data SET block = x'ffffffffffffffff0102' WHERE id > 10",
                     nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(db);
        QVERIFY(openDatabase(path));
        newWindow();

        for (const char *typed : {"c", "ca", "cat", "x"})
            searchEdit()->setText(typed);
        const QList<QLabel *> notices = window->statusBar()->findChildren<QLabel *>("damageNotice");
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.first()->text(), QString("The dictionary file is damaged"));
        QVERIFY(notices.first()->isVisible());
        QVERIFY(answers());

        closeDatabase();
        QVERIFY(fixture->open());
        newWindow();
        searchEdit()->setText("cat");
        QCOMPARE(resultList()->count(), 1);
        QVERIFY(window->statusBar()->findChildren<QLabel *>("damageNotice").isEmpty());
    }

    // A pipe where the settings live: the window opens with the defaults at once, and neither
    // reads nor writes the pipe.
    void settingsPipe()
    {
        const QStringList files = settingsFiles(LUMORA_TEST_ORG, "Lumora");
        QCOMPARE(files.first(), QSettings(LUMORA_TEST_ORG, "Lumora").fileName());
        QSettings(LUMORA_TEST_ORG, "Lumora").setValue("search_mode", 2);
        QVERIFY(QFile::remove(files.first()));
        QCOMPARE(mkfifo(QFile::encodeName(files.first()).constData(), 0600), 0);

        newWindow();
        QCOMPARE(window->findChild<QComboBox *>()->currentIndex(), 0);
        QVERIFY(!window->isDark());
        window->findChild<QComboBox *>()->setCurrentIndex(1);
        window->close();
        QFileInfo pipe(files.first());
        QVERIFY(!pipe.isFile() && pipe.exists());
        QVERIFY(QFile::remove(files.first()));
    }

    // A look-up of the selection that came back empty says why: nothing selected, or an owner
    // that did not answer within the bound; the window stays as it was.
    void emptySelectionSaid_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<bool>("ownerSilent");
        QTest::addColumn<QString>("said");
        QTest::newRow("nothing selected") << "" << false << "No text is selected to look up";
        QTest::newRow("only punctuation") << " ,. " << false << "No text is selected to look up";
        QTest::newRow("silent owner") << "" << true << "does not answer";
    }
    void emptySelectionSaid()
    {
        QFETCH(QString, selection);
        QFETCH(bool, ownerSilent);
        QFETCH(QString, said);
        searchEdit()->setText("cat");
        window->lookUp(selection, ownerSilent);
        QVERIFY2(window->statusBar()->currentMessage().contains(said),
                 qPrintable(window->statusBar()->currentMessage()));
        QCOMPARE(searchEdit()->text(), QString("cat"));
    }

    // A search mode the selector lacks starts as the default and is never written back wrong.
    void searchModeOutOfRange_data()
    {
        QTest::addColumn<QVariant>("mode");
        QTest::addColumn<int>("index");
        QTest::newRow("beyond the modes") << QVariant(7) << 0;
        QTest::newRow("negative") << QVariant(-1) << 0;
        QTest::newRow("huge") << QVariant(qint64(1) << 40) << 0;
        QTest::newRow("no number") << QVariant("two") << 0;
        QTest::newRow("in definitions") << QVariant(3) << 3;
    }
    void searchModeOutOfRange()
    {
        QFETCH(QVariant, mode);
        QFETCH(int, index);
        QSettings(LUMORA_TEST_ORG, "Lumora").setValue("search_mode", mode);
        newWindow();
        QCOMPARE(window->findChild<QComboBox *>()->currentIndex(), index);
        window->close();
        delete window;
        window = nullptr;
        QSettings store(LUMORA_TEST_ORG, "Lumora");
        QCOMPARE(store.value("search_mode").toString(), mode.toString());
        store.remove("search_mode");
    }

    // A geometry off every screen, or a sliver, is ignored: the window opens at its own size.
    void geometryOffScreen_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<bool>("restored");
        QTest::newRow("on the screen") << QRect(20, 30, 640, 480) << true;
        QTest::newRow("far left and up") << QRect(-9000, -9000, 500, 380) << false;
        QTest::newRow("far right") << QRect(30000, 10, 500, 380) << false;
        QTest::newRow("a sliver") << QRect(0, 0, 70, 165) << false;
        QTest::newRow("title bar above the screen") << QRect(20, -370, 500, 380) << false;
    }
    void geometryOffScreen()
    {
        QFETCH(QRect, frame);
        QFETCH(bool, restored);
        // QWidget::saveGeometry's layout, as a hand or an old screen left it.
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_0);
        stream << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << frame << frame << qint32(0)
               << quint8(0) << quint8(0)
               << qint32(QGuiApplication::primaryScreen()->geometry().width()) << frame;
        QSettings(LUMORA_TEST_ORG, "Lumora").setValue("geometry", bytes);
        newWindow();
        if (restored)
            QCOMPARE(window->size(), frame.size());
        else
            QCOMPARE(window->size(), QSize(735, 526));
        QSettings(LUMORA_TEST_ORG, "Lumora").remove("geometry");
    }

    // A store that cannot be written is said once, in the status bar; the window goes on.
    void unwritableStoreSaidOnce()
    {
        delete window;
        window = nullptr;
        const QString file = QSettings(LUMORA_TEST_ORG, "Lumora").fileName();
        const QString folder = QFileInfo(file).absolutePath();
        QVERIFY(QDir(folder).removeRecursively());
        // A file where the store's folder belongs refuses every write, also to root.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        newWindow();
        const QString said = window->statusBar()->currentMessage();
        QVERIFY2(said.contains("cannot be saved"), qPrintable(said));
        window->statusBar()->clearMessage();
        auto *modes = window->findChild<QComboBox *>();
        modes->setCurrentIndex(1);
        modes->setCurrentIndex(2);
        QVERIFY(!window->statusBar()->currentMessage().contains("cannot be saved"));
        QCOMPARE(modes->currentIndex(), 2);
        delete window;
        window = nullptr;
        QVERIFY(QFile::remove(folder));
    }
};

QTEST_MAIN(TestWindowBounds)
#include "tst_windowbounds.moc"
