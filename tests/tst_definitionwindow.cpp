// The window in the "In definitions" mode: the rows, their snippets and marks, the keys, the
// status text, the offer from the other modes and a database without the index.
#include "content/contentstore.h"
#include "fixturedatabase.h"
#include "pages/wordlink.h"
#include "ui/dictbrowser.h"
#include "ui/mainwindow.h"
#include "ui/searchresultdelegate.h"
#include "ui/shortcutsdialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

class TestDefinitionWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir settingsDir;
    QTemporaryDir dir;
    FixtureDatabase *fixture = nullptr;
    MainWindow *window = nullptr;

    // These lookups run anew at each call because newWindow() replaces the window; a widget
    // pointer kept across that call would dangle.
    QLineEdit *searchEdit() { return window->findChild<QLineEdit *>(); }
    QComboBox *modeCombo() { return window->findChild<QComboBox *>(); }
    QListWidget *resultList() { return window->findChild<QListWidget *>(); }
    QStackedWidget *pageStack() { return window->findChild<QStackedWidget *>(); }
    DictBrowser *webView() { return window->findChild<DictBrowser *>("webView"); }
    QString status() { return window->statusBar()->currentMessage(); }
    // Notices and offers are rows too and carry their text in the same role, so they show up in
    // the expected lists beside the headwords.
    QStringList rowWords()
    {
        QStringList words;
        for (int i = 0; i < resultList()->count(); ++i)
            words.append(resultList()->item(i)->data(ResultWordRole).toString());
        return words;
    }

    // Typed key by key; the test library types only ASCII, so other text is put in whole.
    void type(const QString &text)
    {
        searchEdit()->setFocus();
        searchEdit()->selectAll();
        // The two encodings agree only for ASCII: "маса" is four bytes in Latin-1 but eight in
        // UTF-8, so it takes the setText() branch.
        if (QStringView(text).toLatin1() == text.toUtf8())
            QTest::keyClicks(searchEdit(), text);
        else
            searchEdit()->setText(text);
    }

    void newWindow(int storedMode)
    {
        // The old window goes before the settings are cleared, so nothing it does while closing
        // can reach the new values. The new one is built after sync() because it takes its mode
        // from the stored number.
        delete window;
        QSettings settings(LUMORA_TEST_ORG, "Lumora");
        settings.clear();
        settings.setValue("search_mode", storedMode);
        settings.sync();
        window = new MainWindow;
        setMainWindow(window);
        window->show();
        // A failed check here returns from this helper only, not from the calling test. The wait
        // matters because several tests read the application's focus widget, which needs an active
        // window.
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

private slots:
    void initTestCase()
    {
        // This has to precede the first QSettings object, since setPath() does not affect objects
        // that already exist. It keeps the tests out of the user's own settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        // An entry's first number is the id of its word: "1. маса" belongs to word 4, "table",
        // while the word "маса" itself is explained as "1. table" and "2. board".
        QList<FixtureWord> words = {{1, "river"}, {2, "stream"}, {3, "маса"}, {4, "table"}};
        QList<FixtureEntry> entries = {
            {1, 5, "I. n.\n1. a large natural stream of water\n2. a flow"},
            {2, 5, "I. n.\n1. natural running water"},
            {3, 2, "1. table\n2. board"},
            {4, 1, "1. маса"},
        };
        // 120 entries with the same text give one query more hits than the list shows. Ids from 10
        // to 129 stay clear of the four words above.
        for (int i = 0; i < 120; ++i) {
            words.append({10 + i, QString("zebra%1").arg(i)});
            entries.append({10 + i, 5, "I. n.\n1. a striped horse"});
        }
        fixture = new FixtureDatabase(words, entries);
        QVERIFY(fixture->isValid());
    }
    void init()
    {
        QVERIFY(fixture->open());
        newWindow(3);
    }
    void cleanupTestCase()
    {
        // The window is destroyed while the database is still open, and the fixture goes last,
        // after its database has been closed.
        delete window;
        window = nullptr;
        closeDatabase();
        delete fixture;
    }

    void storedModeSelectsIt()
    {
        QCOMPARE(modeCombo()->currentIndex(), 3);
        QCOMPARE(modeCombo()->currentText(), QString("In definitions"));
    }

    void rowsAndSnippets()
    {
        // The unfinished last word counts as a beginning, so "wate" finds "water", and the mark
        // checked below covers the whole word rather than the four typed letters.
        type("natural wate");
        // Both say it in their first sense: the shorter sense first.
        QCOMPARE(rowWords(), (QStringList{"stream", "river"}));
        QCOMPARE(status(), QString("Found 2 entries"));
        QListWidgetItem *river = resultList()->item(1);
        const QString snippet = river->data(ResultPreviewRole).toString();
        QCOMPARE(snippet, QString("I. n. 1. a large natural stream of water 2. a flow"));
        // The marks are a flat list of start and length pairs into the snippet, whose line breaks
        // have become spaces. Here it is 17, 7 for "natural" and 35, 5 for "water".
        const QList<int> marks = river->data(ResultMarksRole).value<QList<int>>();
        QCOMPARE(marks.size(), 4);
        QCOMPARE(snippet.mid(marks.at(0), marks.at(1)), QString("natural"));
        QCOMPARE(snippet.mid(marks.at(2), marks.at(3)), QString("water"));
        QVERIFY(!qvariant_cast<QIcon>(river->data(Qt::DecorationRole)).isNull());
        QCOMPARE(pageStack()->currentIndex(), 1);
    }

    void statusTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rows");
        QTest::newRow("one") << "board"
                             << "Found 1 entry" << 1;
        QTest::newRow("none") << "qqq"
                              << "Found 0 entries" << 0;
        // All 120 striped horses match but the list stops at 100 rows. The total is formatted by
        // the locale, so the expected text is built the same way.
        QTest::newRow("more than shown")
            << "striped" << QString("100 of %1 entries").arg(QLocale().toString(120)) << 100;
    }
    void statusTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, rows);
        type(text);
        QCOMPARE(status(), message);
        QCOMPARE(resultList()->count(), rows);
    }

    void returnOpensAndAltLeftComesBack()
    {
        // The entry of "table" has the word in its text. "маса" is found through its headword
        // alone, as its own text lacks it, and comes second.
        type("маса");
        QCOMPARE(rowWords(), (QStringList{"table", "маса"}));
        QTest::keyClick(searchEdit(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), resultList());
        QTest::keyClick(resultList(), Qt::Key_Return);
        QCOMPARE(pageStack()->currentIndex(), 0);
        // The page marks the word that found it.
        QVERIFY(webView()->pageHtml().contains("<span class=\"match\">маса</span>"));
        QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(pageStack()->currentIndex(), 1);
        QCOMPARE(rowWords(), (QStringList{"table", "маса"}));
        QCOMPARE(modeCombo()->currentIndex(), 3);

        // Below the entries with every word, after a notice, those that lack some.
        type("natural running stream");
        // "stream" has two of the words in its text and the third as its headword, so it is
        // complete. "river" lacks "running" and falls below the notice; the status counts only the
        // complete entry.
        QCOMPARE(rowWords(), (QStringList{"stream", "Entries with some of the words", "river"}));
        QVERIFY(!(resultList()->item(1)->flags() & Qt::ItemIsSelectable));
        QCOMPARE(status(), QString("Found 1 entry"));
    }

    void offerFromTheOtherModes()
    {
        // Below the hits of each word of a description.
        newWindow(0);
        type("river stream");
        QListWidgetItem *offer = resultList()->item(resultList()->count() - 1);
        QCOMPARE(offer->data(ResultWordRole).toString(), QString("Search in definitions"));
        emit resultList()->itemActivated(offer);
        QCOMPARE(modeCombo()->currentIndex(), 0); // a search once, as Ctrl+Return
        QCOMPARE(rowWords(), (QStringList{"river", "Entries with some of the words", "stream"}));

        // On the page of nothing found.
        newWindow(0);
        type("running");
        QCOMPARE(pageStack()->currentIndex(), 0);
        QVERIFY(webView()->pageHtml().contains("<a href=\"vellox://definitions\">"));
        emit webView()->anchorClicked(QUrl("vellox://definitions"));
        QCOMPARE(modeCombo()->currentIndex(), 0);
        QCOMPARE(rowWords(), QStringList{"stream"});
        QCOMPARE(QSettings(LUMORA_TEST_ORG, "Lumora").value("search_mode").toInt(), 0);

        // A text with headword hits offers nothing.
        newWindow(0);
        type("river");
        QCOMPARE(rowWords(), QStringList{"river"});
    }

    // Ctrl+Return searches the definitions once: the mode stays as it was, so that the next
    // word typed is searched as before; back from a page opened from those hits brings them.
    void ctrlReturnSearchesDirectly()
    {
        newWindow(1);
        type("natural");
        QCOMPARE(status(), QString("Found 0 words"));
        QTest::keyClick(searchEdit(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(modeCombo()->currentIndex(), 1);
        QCOMPARE(rowWords(), (QStringList{"stream", "river"}));
        QCOMPARE(status(), QString("Found 2 entries"));
        QCOMPARE(QApplication::focusWidget(), searchEdit());
        QCOMPARE(QSettings(LUMORA_TEST_ORG, "Lumora").value("search_mode").toInt(), 1);

        QTest::keyClick(searchEdit(), Qt::Key_Return);
        QTest::keyClick(resultList(), Qt::Key_Return);
        QCOMPARE(pageStack()->currentIndex(), 0);
        QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(pageStack()->currentIndex(), 1);
        QCOMPARE(rowWords(), (QStringList{"stream", "river"}));
        QCOMPARE(modeCombo()->currentIndex(), 1);

        type("river");
        QCOMPARE(rowWords(), QStringList{"river"});
        QCOMPARE(status(), QString("Found 1 word"));
    }

    // The shortcuts page lists the key.
    void ctrlReturnListed()
    {
        newWindow(0);
        bool listed = false;
        for (const ShortcutEntry &entry : windowShortcuts(window))
            listed = listed || entry.keys.contains(QKeySequence(Qt::CTRL | Qt::Key_Return));
        QVERIFY(listed);
    }

    void databaseWithoutIndex()
    {
        // The index is dropped from a copy, because the fixture's own file serves the other tests.
        // The copy takes over the file's permissions, hence the explicit write permission.
        const QString path = dir.filePath("old.db");
        QVERIFY(QFile::copy(fixture->path(), path));
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        QCOMPARE(sqlite3_exec(db, "DROP TABLE definitions_fts;", nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(db);
        // The fixture database opened by init() has to be closed before the copy takes its place,
        // and the window is built after the switch so that it starts on the database without the
        // index.
        closeDatabase();
        QVERIFY(openDatabase(path));
        newWindow(3);
        type("water");
        QCOMPARE(resultList()->count(), 1);
        QListWidgetItem *notice = resultList()->item(0);
        QCOMPARE(notice->data(ResultWordRole).toString(), QString("No index of the definitions"));
        QVERIFY(!(notice->flags() & Qt::ItemIsSelectable));
        QCOMPARE(status(), QString("This database cannot search in the definitions"));
        // The other modes work as before.
        modeCombo()->setCurrentIndex(0);
        type("river");
        QCOMPARE(status(), QString("Found 1 word"));
    }

    // The marked words are drawn bold in the headword's colour, the rest of the snippet dimmer.
    void delegateMarksWords()
    {
        SearchResultDelegate delegate;
        QListWidget list;
        auto *item = new QListWidgetItem(&list);
        item->setData(ResultWordRole, "river");
        item->setData(ResultPreviewRole, "mmmm mmmm mmmm");
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.rect = QRect(0, 0, 400, 48);
        for (const bool selected : {false, true}) {
            // Pure black and white in both states give the ink measure its full range: black text
            // on white when plain, white on black when selected.
            option.state.setFlag(QStyle::State_Selected, selected);
            option.palette.setColor(QPalette::Text, Qt::black);
            option.palette.setColor(QPalette::Highlight, Qt::black);
            option.palette.setColor(QPalette::HighlightedText, Qt::white);
            const QColor ink = selected ? Qt::white : Qt::black;
            // The strongest ink in the preview line's columns from x to x + width.
            auto previewInk = [&](int from, int width) {
                QImage image(400, 48, QImage::Format_ARGB32);
                image.fill(selected ? Qt::black : Qt::white);
                {
                    QPainter painter(&image);
                    delegate.paint(&painter, option, list.model()->index(0, 0));
                }
                // A pixel in the full text colour scores 255 and the bare background 0; a grey of
                // lightness 100 on white scores 155. The painter's block has ended by now, so the
                // image is complete.
                int strongest = 0;
                for (int x = from; x < from + width; ++x)
                    for (int y = 26; y < 48; ++y)
                        strongest = qMax(strongest, 255 - qAbs(image.pixelColor(x, y).lightness() -
                                                               ink.lightness()));
                return strongest;
            };
            item->setData(ResultMarksRole, QVariant());
            const int plain = previewInk(8, 30);
            // The pair 0, 4 marks the first "mmmm". The same columns are measured with and without
            // it, so the difference comes from the mark alone.
            item->setData(ResultMarksRole, QVariant::fromValue(QList<int>{0, 4}));
            const int marked = previewInk(8, 30);
            QVERIFY2(marked > plain, selected ? "selected" : "plain");
            QCOMPARE(marked, 255);
        }
    }
};

QTEST_MAIN(TestDefinitionWindow)
#include "tst_definitionwindow.moc"
