#include "content/contentstore.h"
#include "fixturedatabase.h"
#include "pages/wordlink.h"
#include "product.h"
#include "search/headwordindexloader.h"
#include "ui/dictbrowser.h"
#include "ui/findbar.h"
#include "ui/mainwindow.h"
#include "ui/searchresultdelegate.h"
#include "ui/shortcutsdialog.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

// Receives the URLs that the window hands to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Grows over the whole run and is not cleared between tests. The links test expects exactly
    // one entry, so a test placed before it must not open an https or mailto address.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, so it has to stay a slot
    // called open that takes one QUrl.
    void open(const QUrl &url) { urls.append(url); }
};

// Links: 1 cat/5, 2 cat/1, 3 cat/3, 4 dog/5, 5 house/5, 6 cats→cat form has none,
// 7 pole/5, 8 capital/5
class TestMainWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir settingsDir;
    // Made once in initTestCase. The database is closed before this is deleted.
    FixtureDatabase *fixture = nullptr;
    // Replaced by newWindow before each test, so a pointer to a widget must not be kept from one
    // test to another.
    MainWindow *window = nullptr;
    UrlCatcher catcher;

    // Found by type alone: another QLineEdit that came earlier in the search through the window's
    // children would be returned instead.
    QLineEdit *searchEdit() { return window->findChild<QLineEdit *>(); }
    QComboBox *modeCombo() { return window->findChild<QComboBox *>(); }
    QListWidget *resultList() { return window->findChild<QListWidget *>(); }
    QStackedWidget *pageStack() { return window->findChild<QStackedWidget *>(); }
    // Looked up by object name, so renaming the view in the window breaks nearly the whole file at
    // once.
    DictBrowser *webView() { return window->findChild<DictBrowser *>("webView"); }
    QAction *backAction() { return window->findChild<QAction *>("actionBack"); }
    QString status() { return window->statusBar()->currentMessage(); }
    // Compares the full text with its mnemonic, as in "&About Lumora". Gives null when there is no
    // such action, which callers check before they trigger it.
    QAction *actionNamed(const QString &text)
    {
        for (QAction *action : window->findChildren<QAction *>())
            if (action->text() == text)
                return action;
        return nullptr;
    }

    // What the person sees: "home", "results", "word:<headword>" or "licence".
    QString screen()
    {
        // Index 1 of the stack is the result list. For the other indexes the page's HTML decides.
        if (pageStack()->currentIndex() == 1)
            return "results";
        // The fixed pages are recognised by a phrase of their own, and the word page by its
        // heading only after them.
        const QString html = webView()->pageHtml();
        if (html.contains("WordNet 3.0 license"))
            return "licence";
        if (html.contains("Contact us"))
            return "home";
        if (html.contains("No words found for"))
            return "nothing found";
        // The heading holds the headword, then the speaker button.
        const QRegularExpression heading(
            "<h1 class=\"word_big\">([^<&]*)(?:&nbsp;<a [^>]*><img [^>]*></a>)?</h1>");
        // The headword is taken up to the first "<" or "&", so the "&nbsp;" before the speaker
        // button is left out and the result is "word:cat". The button is optional, as a word may
        // have none. A page without such a heading gives "other".
        const auto match = heading.match(html);
        return match.hasMatch() ? "word:" + match.captured(1) : "other";
    }

    // Replaces the text of the box the way a user would. Each letter is a key press of its own, so
    // the box passes through "d" and "do" on the way to "dog". An empty text needs Backspace,
    // because keyClicks with no letters would leave the old text standing.
    void type(const QString &text)
    {
        searchEdit()->setFocus();
        searchEdit()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(searchEdit(), Qt::Key_Backspace);
        else
            QTest::keyClicks(searchEdit(), text);
    }

    void newWindow()
    {
        // The old window goes first, so that anything it stores on the way out is cleared with the
        // rest. Deleting null before the first test does nothing.
        delete window;
        QSettings(LUMORA_TEST_ORG, "Lumora").clear();
        window = new MainWindow;
        setMainWindow(window);
        window->show();
        // Key presses and focus checks need an active window; without one focusWidget() is null.
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

private slots:
    void initTestCase()
    {
        // Sends the user settings to a temporary directory. It has to come before the first
        // QSettings object, since Qt does not apply the path to objects that already exist.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        // Only https and mailto are caught. The http scheme is left out on purpose for
        // outsideLinkWithoutBrowser, which needs a link that no handler takes.
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        QDesktopServices::setUrlHandler("mailto", &catcher, "open");
        // The first list holds the words, the second their entries as word, dictionary and text.
        // The 1 after "cats" makes it a form of word 1. An entry's place in the second list is the
        // link id that wordLink takes: pole is word 5 and its entry stands sixth, hence
        // wordLink(5, 6).
        fixture = new FixtureDatabase({{1, "cat", 0, "kæt"},
                                       {2, "dog"},
                                       {3, "house"},
                                       {4, "cats", 1},
                                       {5, "pole"},
                                       {6, "capital"},
                                       {7, "книга"}},
                                      {{1, 5, "I. n.\n1. a small animal"},
                                       {1, 1, "котка"},
                                       {1, 3, "котка (бълг.)"},
                                       {2, 5, "an animal that barks"},
                                       {3, 5, "a building"},
                                       {5, 5, "a long rod"},
                                       {6, 5, "a city"},
                                       {7, 2, "book"}});
        QVERIFY(fixture->isValid());
        QVERIFY(fixture->open());
    }
    void init()
    {
        // The window comes before the wait for the words, and the tests start only after both.
        newWindow();
        // Every miss with the words read, but the one that is about the time before.
        HeadwordIndexLoader::instance()->waitForIndex();
    }
    void cleanupTestCase()
    {
        // The window goes while the database is still open, then the database is closed, and only
        // then is the fixture behind it deleted.
        delete window;
        window = nullptr;
        closeDatabase();
        delete fixture;
    }

    void startState()
    {
        QCOMPARE(window->windowTitle(), QString("Lumora for PC v" LUMORA_VERSION));
        QCOMPARE(window->size(), QSize(735, 526));
        QCOMPARE(screen(), QString("home"));
        QCOMPARE(modeCombo()->currentText(), QString("Search All"));
        QCOMPARE(searchEdit()->placeholderText(), QString("Search Lumora"));
        QVERIFY(!backAction()->isEnabled());
        QTRY_COMPARE(QApplication::focusWidget(), searchEdit());
        const QStringList menus = {window->menuBar()->actions().at(0)->text(),
                                   window->menuBar()->actions().at(1)->text()};
        QCOMPARE(menus, (QStringList{"&Edit", "&View"}));
        QCOMPARE(window->menuBar()->actions().size(), 4);
        QCOMPARE(window->menuBar()->actions().at(2)->text(), QString("&Notebook"));
        QCOMPARE(window->menuBar()->actions().at(3)->text(), QString("&Help"));
    }

    void historySequence()
    {
        // The worked sequence: each step builds on the one before, so one window runs them all.
        struct Step
        {
            const char *name;
            // One of "type:<text>", "activate", "similar" or "back"; the chain of tests in the
            // loop carries it out.
            QString action;
            QString screen;
            // The newest entry stands first. W1 and W2 stand for links that are known only once
            // the loop has read them, and S(cat) for the search for cat.
            QStringList history;
            // True while typed results are shown that the history does not hold yet.
            bool pending;
            bool backEnabled;
        };
        // A typed search enters the history only when a result is opened: "type cat" leaves it
        // empty, and "activate W1" puts S(cat) in under W1. The search for dog is never opened, so
        // the first step back drops it and shows W2 with the history unchanged. Each later step
        // back removes the newest entry, until the last one finds nothing to remove.
        const QList<Step> steps = {
            {"type cat", "type:cat", "results", {}, true, false},
            {"activate W1", "activate", "word:cat", {"W1", "S(cat)"}, false, true},
            {"click SIMILAR W2", "similar", "word:cat", {"W2", "W1", "S(cat)"}, false, true},
            {"type dog", "type:dog", "results", {"W2", "W1", "S(cat)"}, true, true},
            {"back to W2", "back", "word:cat", {"W2", "W1", "S(cat)"}, false, true},
            {"back to W1", "back", "word:cat", {"W1", "S(cat)"}, false, true},
            {"back to cat results", "back", "results", {"S(cat)"}, false, true},
            {"back home", "back", "home", {}, false, false},
            {"back on empty history", "back", "home", {}, false, false},
        };
        QString w1, w2;
        for (const Step &step : steps) {
            if (step.action.startsWith("type:")) {
                type(step.action.mid(5));
            } else if (step.action == "activate") {
                QVERIFY(resultList()->count() > 0);
                // Read from the row and not written out, so the sequence does not depend on which
                // entry is listed first.
                w1 = resultList()->item(0)->data(ResultLinkRole).toString();
                emit resultList()->itemActivated(resultList()->item(0));
            } else if (step.action == "similar") {
                // Takes the first word link on the page, which is another entry of the same
                // headword.
                const QRegularExpression anchor("<a href=\"(vellox://word\\?id=[0-9a-f]+)\">");
                const auto match = anchor.match(webView()->pageHtml());
                QVERIFY(match.hasMatch());
                w2 = match.captured(1);
                // The signal is sent directly, so the test needs no position of the link on the
                // screen.
                emit webView()->anchorClicked(QUrl(w2));
            } else if (step.action == "back") {
                backAction()->trigger();
            }

            QStringList expected;
            for (const QString &entry : step.history)
                expected.append(entry == "W1" ? w1
                                : entry == "W2"
                                    ? w2
                                    : "vellox://search?id=" + entry.mid(2, entry.size() - 3));
            // Names the failing step, since the checks of all steps share the same lines.
            const QByteArray where = QByteArray("step: ") + step.name;
            QVERIFY2(screen() == step.screen, where + ", screen " + screen().toUtf8());
            QVERIFY2(window->historyEntries() == expected, where);
            QVERIFY2(window->isSearchPending() == step.pending, where);
            QVERIFY2(backAction()->isEnabled() == step.backEnabled, where);
        }
        // Both entries show as "word:cat", so without this the sequence could pass with one link
        // standing for two.
        QVERIFY(w1 != w2);
        QCOMPARE(searchEdit()->text(), QString("dog")); // going back never changes the box
    }

    void statusTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("screen");
        QTest::newRow("one") << "dog"
                             << "Found 1 word" << 1 << "results";
        // Three entries of cat itself, and the same three again through its form cats.
        QTest::newRow("lemma with its form") << "cat"
                                             << "Found 6 words" << 6 << "results";
        // The six rows of "cat" and one more for capital.
        QTest::newRow("prefix") << "ca"
                                << "Found 7 words" << 7 << "results";
        // With no rows the window leaves the list and shows a page that says so.
        QTest::newRow("none") << "zzz"
                              << "Found 0 words" << 0 << "nothing found";
    }
    void statusTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, rows);
        QFETCH(QString, screen);
        type(text);
        QCOMPARE(status(), message);
        QCOMPARE(resultList()->count(), rows);
        // The local variable screen hides the method of that name, hence this->.
        QCOMPARE(this->screen(), screen);
    }

    void exactlyTwoHits()
    {
        modeCombo()->setCurrentIndex(2); // the form cats reaches cat in dictionaries 1 and 3
        type("cats");
        QCOMPARE(status(), QString("Found 2 words"));
    }

    void emptyBoxShowsHome()
    {
        type("dog");
        type("");
        QCOMPARE(screen(), QString("home"));
        // Clearing the box also takes away the count of the search before.
        QCOMPARE(status(), QString());
    }

    void upperCaseTyping()
    {
        type("HoUsE");
        QCOMPARE(searchEdit()->text(), QString("HoUsE"));
        QCOMPARE(resultList()->count(), 1);
        QCOMPARE(resultList()->item(0)->data(ResultWordRole).toString(), QString("house"));
        emit resultList()->itemActivated(resultList()->item(0));
        // The history keeps the text as it was typed, though the search ignored its case. The last
        // entry is the oldest one, which is the search under the opened word.
        QCOMPARE(window->historyEntries().last(), QString("vellox://search?id=HoUsE"));
    }

    void modeReRunsSearch()
    {
        type("cat");
        QCOMPARE(resultList()->count(), 6);
        // Only the choice of mode changes here, and the search has to run again by itself. Mode 1
        // keeps the English dictionary, so cat is left with its own entry and the one reached
        // through cats.
        modeCombo()->setCurrentIndex(1);
        QCOMPARE(status(), QString("Found 2 words"));
        // The entry is stored as "I. n.", a line break and "1. a small animal"; the preview joins
        // the lines with a space.
        QCOMPARE(resultList()->item(0)->data(ResultPreviewRole).toString(),
                 QString("I. n. 1. a small animal"));
        // A second QSettings object reads the value, so the mode must have been stored at the time
        // it was chosen and not only on quitting.
        QCOMPARE(QSettings(LUMORA_TEST_ORG, "Lumora").value("search_mode").toInt(), 1);
    }

    void itemRoles()
    {
        type("cats");
        QCOMPARE(resultList()->count(), 3);
        QListWidgetItem *item = resultList()->item(0);
        QCOMPARE(item->data(ResultWordRole).toString(), QString("cats"));
        // The link carries the id of the form, 4, and not the id of its lemma cat.
        QVERIFY(item->data(ResultLinkRole).toString().startsWith("vellox://word?id=4"));
        QVERIFY(!qvariant_cast<QIcon>(item->data(Qt::DecorationRole)).isNull());
        // The delegate paints from the roles of its own. A display text would show up as a second
        // source for the same row.
        QVERIFY(item->data(Qt::DisplayRole).toString().isEmpty());
        // No row is current until the keyboard moves into the list, so typing stays with the box.
        QVERIFY(!resultList()->currentItem());
    }

    void keyboardPaths()
    {
        type("cat");
        QTest::keyClick(searchEdit(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), modeCombo());
        QTest::keyClick(modeCombo(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), searchEdit());

        // The first Return only moves to the list and makes its first row current. The second one,
        // sent to the list, opens that row.
        QTest::keyClick(searchEdit(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), resultList());
        QCOMPARE(resultList()->currentRow(), 0);
        QTest::keyClick(resultList(), Qt::Key_Return);
        QCOMPARE(screen(), QString("word:cat"));

        // Down brings the last list back without searching again.
        searchEdit()->setFocus();
        QTest::keyClick(searchEdit(), Qt::Key_Down);
        QCOMPARE(screen(), QString("results"));
        // The word and the search under it. Showing the list again neither adds an entry nor
        // removes one.
        QCOMPARE(window->historyEntries().size(), 2);

        // Escape returns to the search box.
        QTest::keyClick(resultList(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), searchEdit());

        // With no results Return stays in the box.
        type("zzz");
        // An empty list could not take the focus in any useful way, so the key must not move it.
        QTest::keyClick(searchEdit(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), searchEdit());
    }

    void dictionaryShortcuts()
    {
        type("cat");
        QTest::keyClick(searchEdit(), Qt::Key_Return);
        QTest::keyClick(resultList(), Qt::Key_Return);
        const QStringList links = window->currentDictionaryLinks();
        // The links run by dictionary number, 1, 3 and 5, whose entries have the link ids 2, 3 and
        // 1. The result list uses another order and starts with the English dictionary.
        QCOMPARE(links, (QStringList{wordLink(1, 2), wordLink(1, 3), wordLink(1, 1)}));

        // Ctrl with a digit picks by place in that list and not by dictionary number: Ctrl+2 opens
        // the entry of dictionary 3, as the icon on the page confirms.
        QTest::keyClick(window, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(window->historyEntries().first(), wordLink(1, 3));
        QVERIFY(webView()->pageHtml().contains("dict3_48.png"));
        QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(window->historyEntries().first(), wordLink(1, 2));

        const QStringList before = window->historyEntries();
        // The word has three entries, so a fourth or fifth place leads nowhere and must leave the
        // history alone.
        QTest::keyClick(window, Qt::Key_4, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(window->historyEntries(), before);

        // On the result list no dictionary shortcut does anything.
        type("dog");
        QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(screen(), QString("results"));
    }

    void f3AndContextSearch()
    {
        // Opens a word without a search before it, as a link on a page does.
        emit webView()->anchorClicked(QUrl(wordLink(5, 6)));
        QCOMPARE(screen(), QString("word:pole"));
        // " long " selected with the spaces on both sides of the word.
        QTextCursor cursor = webView()->document()->find("a long rod");
        QVERIFY(!cursor.isNull());
        const int start = cursor.selectionStart();
        // Within "a long rod" the spaces around long are at 1 and 6, so the selection runs from 1
        // to 7. The first call moves the anchor along, and the second one leaves it behind to
        // select.
        cursor.setPosition(start + 1);
        cursor.setPosition(start + 7, QTextCursor::KeepAnchor);
        QCOMPARE(cursor.selectedText(), QString(" long "));
        webView()->setTextCursor(cursor);
        QTest::keyClick(window, Qt::Key_F3);
        QCOMPARE(searchEdit()->text(), QString("long"));
        QCOMPARE(screen(), QString("results"));

        // Search from the context menu takes the trimmed selection too.
        emit webView()->anchorClicked(QUrl(wordLink(6, 7)));
        cursor = webView()->document()->find("a city");
        webView()->setTextCursor(cursor);
        // Calls what the menu entry leads to, without opening the context menu.
        webView()->searchSelected();
        QCOMPARE(searchEdit()->text(), QString("a city"));

        // Nothing selected: nothing changes.
        webView()->setTextCursor(QTextCursor(webView()->document()));
        QTest::keyClick(window, Qt::Key_F3);
        QCOMPARE(searchEdit()->text(), QString("a city"));
    }

    // A look-up from another program: the word's own page when the first hit is the word,
    // the list otherwise, the box ready for the next word either way.
    void lookUp_data()
    {
        // The columns are the raw selection, the text expected in the box, the screen, and the
        // size of the history. A size of 2 means that the word was opened with its search under
        // it; 0 means that no result was opened.
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("historySize");
        QTest::newRow("word") << "cat"
                              << "cat"
                              << "word:cat" << 2;
        // The frame of quotes, comma and spaces goes, but the capital letter stays in the box. It
        // still counts as the headword house.
        QTest::newRow("framed, other case") << "  \u201cHouse,\u201d\n"
                                            << "House"
                                            << "word:house" << 2;
        // The first hit starts with "ca" but is not that word, so the list is shown for the user
        // to choose from.
        QTest::newRow("prefix of headwords") << "ca"
                                             << "ca"
                                             << "results" << 0;
        QTest::newRow("no hit") << "zebra"
                                << "zebra"
                                << "nothing found" << 0;
        QTest::newRow("only punctuation") << " -- "
                                          << ""
                                          << "home" << 0;
    }
    void lookUp()
    {
        QFETCH(QString, selection);
        QFETCH(QString, box);
        QFETCH(QString, screen);
        QFETCH(int, historySize);
        // Puts the focus somewhere else first, so that finding it in the box afterwards is the
        // work of lookUp.
        resultList()->setFocus();
        window->lookUp(selection);
        QCOMPARE(this->screen(), screen);
        QCOMPARE(searchEdit()->text(), box);
        QCOMPARE(window->historyEntries().size(), historySize);
        QCOMPARE(QApplication::focusWidget(), searchEdit());
        // The whole text is selected, and the next word typed replaces it. With an empty box both
        // sides are empty.
        QCOMPARE(searchEdit()->selectedText(), box);
        if (box.isEmpty())
            QCOMPARE(status(), QString("No text is selected to look up"));
        else if (historySize == 2)
            QCOMPARE(window->historyEntries().at(1), "vellox://search?id=" + box);
    }

    void lookUpSameWordAgain()
    {
        window->lookUp("dog");
        QCOMPARE(screen(), QString("word:dog"));
        backAction()->trigger();
        QCOMPARE(screen(), QString("results"));
        // The box already holds the word: the look-up searches and opens the page again.
        window->lookUp("dog");
        QCOMPARE(screen(), QString("word:dog"));
    }

    void links()
    {
        emit webView()->anchorClicked(QUrl("vellox://wordnet_lic"));
        QCOMPARE(screen(), QString("licence"));
        QCOMPARE(window->historyEntries(), QStringList{"vellox://wordnet_lic"});

        const QStringList before = window->historyEntries();
        emit webView()->anchorClicked(QUrl("https://example.org/contact"));
        // Exactly one address has been handed to the desktop, and the page and the history stay as
        // they were.
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls.first(), QUrl("https://example.org/contact"));
        QCOMPARE(screen(), QString("licence"));
        QCOMPARE(window->historyEntries(), before);

        // An unsupported scheme and a word link whose id is not hexadecimal are both dropped: no
        // new page, no entry, nothing passed on.
        emit webView()->anchorClicked(QUrl("ftp://example.org/x"));
        emit webView()->anchorClicked(QUrl("vellox://word?id=zz"));
        QCOMPARE(screen(), QString("licence"));
        QCOMPARE(window->historyEntries(), before);
        QCOMPARE(catcher.urls.size(), 1);

        emit webView()->anchorClicked(QUrl(wordLink(2, 4)));
        QCOMPARE(screen(), QString("word:dog"));
        QCOMPARE(window->historyEntries().size(), 2);
    }

    // An outside link with nothing on the machine to open it says so.
    void outsideLinkWithoutBrowser()
    {
        // No handler is set for http, so the link goes to the platform's own opener. The test
        // passes only where that fails, as it does without a browser.
        emit webView()->anchorClicked(QUrl("http://lumoradict.org/"));
        QCOMPARE(status(), QString("No web browser or mail program could open "
                                   "http://lumoradict.org/"));
        QCOMPARE(screen(), QString("home"));
        // The links test may already have left an address in the catcher, so only the last one is
        // looked at.
        QVERIFY(catcher.urls.isEmpty() || catcher.urls.last() != QUrl("http://lumoradict.org/"));
    }

    void quitSavesAndCloses()
    {
        window->resize(800, 600);
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window->isVisible());
        // Opened after the window has closed, so it sees what quitting has stored.
        QSettings store(LUMORA_TEST_ORG, "Lumora");
        QVERIFY(!store.value("geometry").toByteArray().isEmpty());
    }

    // Every key of the window's actions and shortcuts is on the page, with what it does.
    void shortcutsPageListsEveryShortcut()
    {
        QAction *help = actionNamed("&Keyboard Shortcuts");
        QVERIFY(help);
        // The dialog has to open without blocking: a modal exec() would not return here, and the
        // checks below would never run.
        help->trigger();
        auto *dialog = window->findChild<ShortcutsDialog *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        // From description to keys, the way a reader uses the table.
        QMap<QString, QString> page;
        const QTableWidget *table = dialog->table();
        for (int row = 0; row < table->rowCount(); ++row) {
            // A row without a description would otherwise be stored under an empty name and hide
            // another one like it.
            QVERIFY2(!table->item(row, 0)->text().isEmpty(),
                     qPrintable("no description for " + table->item(row, 1)->text()));
            page.insert(table->item(row, 0)->text(), table->item(row, 1)->text());
        }
        // Counts the keys really compared, for the lower limit checked at the end.
        int keys = 0;
        // An unknown description gives an empty string from the map, which contains no key, so a
        // shortcut missing from the page fails here. A failure leaves only this lambda, but the
        // test is marked as failed all the same.
        const auto expect = [&](const QString &description, const QList<QKeySequence> &sequences) {
            for (const QKeySequence &key : sequences) {
                if (key.isEmpty())
                    continue;
                ++keys;
                QVERIFY2(page.value(description).contains(key.toString(QKeySequence::NativeText)),
                         qPrintable(description + ": " + key.toString()));
            }
        };
        // Actions inside the dialog are left out, as they are not shortcuts of the window.
        // iconText() gives the action's text without the mnemonic sign, which is how the page
        // names it.
        for (const QAction *action : window->findChildren<QAction *>())
            if (!dialog->isAncestorOf(qobject_cast<QWidget *>(action->parent())))
                expect(action->iconText(), action->shortcuts());
        // A QShortcut has no text, so its description is kept in whatsThis.
        for (const QShortcut *shortcut : window->findChildren<QShortcut *>())
            expect(shortcut->whatsThis(), shortcut->keys());
        // Without a lower limit the test would pass even if the loops found no shortcut at all.
        QVERIFY(keys >= 15);
        QCOMPARE(page.value("Go Back"), QString("Alt+Left, Ctrl+Left"));
        QCOMPARE(page.value("Quit"), QString("Ctrl+Q"));
        QCOMPARE(page.value("Find in Page"), QString("Ctrl+F"));
        QCOMPARE(page.value("Next Match"), QString("Return"));
        dialog->close();
    }

    void aboutNamesVersionSourcesAndLicences()
    {
        QAction *about = actionNamed("&About Lumora");
        QVERIFY(about);
        // As with the shortcuts page, the box must open without waiting to be closed.
        about->trigger();
        auto *box = window->findChild<QMessageBox *>();
        QVERIFY(box);
        const QString text = box->text();
        // The text must name the version, the dictionaries and the licences, and the message of a
        // failed check is the missing phrase itself.
        for (const char *expected :
             {"Lumora " LUMORA_VERSION, "English Dictionary", "English / Bulgarian",
              "Bulgarian / English", "Bulgarian Dictionary", "Bulgarian Thesaurus", "WordNet 3.0",
              "CC BY-SA 3.0", "GNU GPL 2", "GNU General Public License, version 2 or later"})
            QVERIFY2(text.contains(expected), expected);
        box->close();
    }

    void findInPage()
    {
        emit webView()->anchorClicked(QUrl(wordLink(1, 1)));
        QCOMPARE(screen(), QString("word:cat"));
        // The page takes the focus first, so that Escape in the bar has a known place to return it
        // to.
        webView()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), webView());
        auto *bar = window->findChild<FindBar *>();
        // The bar exists from the start and is only hidden, so finding it does not mean that it is
        // open.
        QVERIFY(bar && !bar->isVisible());
        QTest::keySequence(window, QKeySequence::Find);
        QVERIFY(bar->isVisible());
        QCOMPARE(QApplication::focusWidget(), bar->textField());
        QTest::keyClicks(bar->textField(), "animal");
        QCOMPARE(bar->matchCount(), 1);
        QTest::keyClick(bar->textField(), Qt::Key_Escape);
        QVERIFY(!bar->isVisible());
        QCOMPARE(QApplication::focusWidget(), webView());

        // A search covers the page: the bar goes, and Ctrl+F over the list opens nothing.
        QTest::keySequence(window, QKeySequence::Find);
        QVERIFY(bar->isVisible());
        type("dog");
        QCOMPARE(screen(), QString("results"));
        QVERIFY(!bar->isVisible());
        QTest::keySequence(window, QKeySequence::Find);
        QVERIFY(!bar->isVisible());
    }

    void busyCursorPopped()
    {
        type("cat");
        emit resultList()->itemActivated(resultList()->item(0));
        backAction()->trigger(); // navigation runs a search inside itself
        QCOMPARE(screen(), QString("results"));
        // Opening and going back may each set a busy cursor, one inside the other. Each one set
        // has to be taken off again, or the window would keep looking busy.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void mouseBackButton()
    {
        emit webView()->anchorClicked(QUrl(wordLink(2, 4)));
        emit webView()->anchorClicked(QUrl(wordLink(3, 5)));
        // A text view receives the mouse through its viewport, so the press is sent there.
        QTest::mousePress(webView()->viewport(), Qt::BackButton);
        QCOMPARE(screen(), QString("word:dog"));
        QTest::mousePress(webView()->viewport(), Qt::BackButton);
        // The history holds house and dog. The first press went back to dog, the second goes home,
        // and the third finds nothing left and must do no harm.
        QTest::mousePress(webView()->viewport(), Qt::BackButton);
        QCOMPARE(screen(), QString("home"));
        QTest::keyClick(window, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(screen(), QString("home"));
    }

    // Forward undoes back, by each of its keys and the mouse's forward button, until a page is
    // opened anew; a search left behind is run again on the way forward.
    void forwardAfterBack()
    {
        QAction *forward = window->findChild<QAction *>("actionForward");
        QVERIFY(forward);
        QVERIFY(!forward->isEnabled());
        type("cat");
        emit resultList()->itemActivated(resultList()->item(0));
        emit webView()->anchorClicked(QUrl(wordLink(2, 4)));
        QCOMPARE(screen(), QString("word:dog"));
        QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
        QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(screen(), QString("results"));
        QVERIFY(forward->isEnabled());
        QTest::keyClick(window, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(screen(), QString("word:cat"));
        QTest::keyClick(window, Qt::Key_Forward);
        QCOMPARE(screen(), QString("word:dog"));
        QVERIFY(!forward->isEnabled());
        QTest::keyClick(window, Qt::Key_Right, Qt::AltModifier); // nothing ahead: stays
        QCOMPARE(screen(), QString("word:dog"));

        QTest::mousePress(webView()->viewport(), Qt::BackButton);
        QCOMPARE(screen(), QString("word:cat"));
        QTest::mousePress(webView()->viewport(), Qt::ForwardButton);
        QCOMPARE(screen(), QString("word:dog"));

        // A page opened after going back ends the way forward.
        QTest::mousePress(webView()->viewport(), Qt::BackButton);
        emit webView()->anchorClicked(QUrl(wordLink(3, 5)));
        QVERIFY(!forward->isEnabled());
        QVERIFY(window->forwardEntries().isEmpty());
    }

    // With every dictionary on one page, the word's entries follow the one opened, each under its
    // dictionary's name; Ctrl+n goes to a section instead of another page. The choice is kept.
    void everyDictionaryOnOnePage()
    {
        QAction *every = actionNamed("All Dictionaries on One &Page");
        QVERIFY(every);
        QVERIFY(!every->isChecked());
        emit webView()->anchorClicked(QUrl(wordLink(1, 2))); // cat, English / Bulgarian
        QVERIFY(!webView()->pageHtml().contains("a small animal"));
        every->trigger();
        QCOMPARE(QSettings(LUMORA_TEST_ORG, "Lumora").value("every_dictionary").toInt(), 1);
        const QString html = webView()->pageHtml();
        QCOMPARE(screen(), QString("word:cat"));
        const qsizetype own = html.indexOf("котка");
        const qsizetype english = html.indexOf("&nbsp;English Dictionary</span></a></p>");
        const qsizetype bulgarian = html.indexOf("&nbsp;Bulgarian Dictionary</span></a></p>");
        // Dictionary order after the one opened: the Bulgarian Dictionary (3), then WordNet (5).
        QVERIFY2(own >= 0 && bulgarian > own && english > bulgarian, qPrintable(html));
        QVERIFY(html.indexOf("a small animal") > english);
        QVERIFY(html.indexOf("котка (бълг.)") > bulgarian);
        QVERIFY(html.contains("<a name=\"entry1\">") && html.contains("<a name=\"entry3\">"));
        const QStringList history = window->historyEntries();
        webView()->resize(400, 120); // too small for the page: Ctrl+3 must scroll it
        QTest::keyClick(window, Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(window->historyEntries(), history);
        QCOMPARE(webView()->pageHtml(), html);
        const int third = webView()->verticalScrollBar()->value();
        QVERIFY(third > 0);
        QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
        QVERIFY(webView()->verticalScrollBar()->value() < third);

        delete window;
        window = new MainWindow;
        setMainWindow(window);
        window->show();
        QVERIFY(actionNamed("All Dictionaries on One &Page")->isChecked());
        actionNamed("All Dictionaries on One &Page")->trigger();
        emit webView()->anchorClicked(QUrl(wordLink(1, 2)));
        QVERIFY(!webView()->pageHtml().contains("a small animal"));
    }

    // A related word named on a page opens its entry in that dictionary, in any case; one the
    // dictionary lacks is searched.
    void entryLinks()
    {
        emit webView()->anchorClicked(QUrl(entryLink("dog", 5)));
        QCOMPARE(screen(), QString("word:dog"));
        emit webView()->anchorClicked(QUrl(entryLink("House", 5)));
        QCOMPARE(screen(), QString("word:house"));
        QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(screen(), QString("word:dog"));
        emit webView()->anchorClicked(QUrl(entryLink("книга", 5))); // only Bulgarian / English
        QCOMPARE(searchEdit()->text(), QString("книга"));
        QCOMPARE(screen(), QString("results"));
    }

    // A double-click on a word of a page looks it up.
    void doubleClickLooksUp()
    {
        emit webView()->anchorClicked(QUrl(wordLink(2, 4)));
        QCOMPARE(screen(), QString("word:dog"));
        QTextCursor cursor = webView()->document()->find("barks");
        QVERIFY(!cursor.isNull());
        cursor.setPosition(cursor.selectionStart() + 2);
        const QPoint at = webView()->cursorRect(cursor).center();
        QTest::mouseDClick(webView()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(searchEdit()->text(), QString("barks"));
        QCOMPARE(screen(), QString("nothing found")); // the fixture has no such headword
    }

    // Qt sends an empty status tip whenever the pointer crosses the menu bar or a menu closes.
    void statusMessageSurvivesMenus()
    {
        type("dog");
        const QString message = status();
        QCOMPARE(message, QString("Found 1 word"));
        // QMainWindow shows a status tip in its status bar, so an empty one would wipe out the
        // number of words found.
        QStatusTipEvent empty{QString()};
        QApplication::sendEvent(window->menuBar(), &empty);
        QMenu *edit = window->menuBar()->actions().at(0)->menu();
        QStatusTipEvent fromMenu{QString()};
        // Sent to the menu as well, as a closing menu is a second way for the empty tip to arrive.
        QApplication::sendEvent(edit, &fromMenu);
        QCOMPARE(status(), message);
    }

    // Right after typing the focus is in the search box; Ctrl+Left is still the back command.
    void ctrlLeftFromSearchBox()
    {
        type("cat");
        QTest::keyClick(searchEdit(), Qt::Key_Return);
        QTest::keyClick(resultList(), Qt::Key_Return);
        QCOMPARE(screen(), QString("word:cat"));
        type("dog");
        QCOMPARE(QApplication::focusWidget(), searchEdit());
        // A line edit normally takes Ctrl+Left as a jump by one word, so the window has to act
        // before it does. The unopened search for dog is dropped and the page before it returns,
        // while the box keeps its text.
        QTest::keyClick(searchEdit(), Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(screen(), QString("word:cat"));
        QCOMPARE(searchEdit()->text(), QString("dog"));
        // Other word jumps stay the line edit's own.
        QTest::keyClick(searchEdit(), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(screen(), QString("word:cat"));
    }

    // The tool bar is fixed: no context menu may offer to hide it.
    void toolBarCannotBeHidden()
    {
        // The menu that QMainWindow builds by default lists the tool bars with a switch for each.
        // A null result means that no such menu appears.
        QMenu *menu = window->createPopupMenu();
        QVERIFY(!menu);
        delete menu;
    }

    // A printable key in the page or the list starts a new search with it.
    void typeToSearch_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("page") << "page";
        QTest::newRow("result list") << "list";
    }
    void typeToSearch()
    {
        QFETCH(QString, from);
        type("house");
        QTest::keyClick(searchEdit(), Qt::Key_Return);
        QWidget *target = resultList();
        // From the list one more Return opens the word, and the page becomes the target.
        if (from == "page") {
            QTest::keyClick(resultList(), Qt::Key_Return);
            QCOMPARE(screen(), QString("word:house"));
            target = webView();
        }
        target->setFocus();
        // Shortcuts and navigation keys keep their meaning.
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
        // Space scrolls a page or acts on a row, so although it is printable it does not start a
        // search.
        QTest::keyClick(target, Qt::Key_Space);
        QCOMPARE(searchEdit()->text(), QString("house"));

        // The letter replaces "house" and is not added to it. The focus moves with it, so the next
        // two letters go straight to the box and make "dog".
        QTest::keyClick(target, Qt::Key_D, Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget(), searchEdit());
        QTest::keyClicks(searchEdit(), "og");
        QCOMPARE(searchEdit()->text(), QString("dog"));
        QCOMPARE(screen(), QString("results"));
        QCOMPARE(status(), QString("Found 1 word"));
    }

    // Escape returns to the search box ready to be typed over.
    void escapeThenTypeReplaces()
    {
        type("house");
        QTest::keyClick(searchEdit(), Qt::Key_Return);
        QTest::keyClick(resultList(), Qt::Key_Return);
        webView()->setFocus();
        QTest::keyClick(webView(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), searchEdit());
        // Nothing is selected by the test here. If Escape had not selected the old text, the box
        // would now hold both words.
        QTest::keyClicks(searchEdit(), "dog");
        QCOMPARE(searchEdit()->text(), QString("dog"));
    }

    // After F3 the search can be refined at once: the box has the focus, no row is current.
    void searchFromPageKeepsFocusInBox()
    {
        emit webView()->anchorClicked(QUrl(wordLink(5, 6)));
        webView()->setFocus();
        QTextCursor cursor = webView()->document()->find("long");
        webView()->setTextCursor(cursor);
        QTest::keyClick(webView(), Qt::Key_F3);
        QCOMPARE(screen(), QString("results"));
        QCOMPARE(QApplication::focusWidget(), searchEdit());
        // Row -1 means that no row is current, although the list is on the screen.
        QCOMPARE(resultList()->currentRow(), -1);

        emit webView()->anchorClicked(QUrl(wordLink(5, 6)));
        webView()->setFocus();
        webView()->setTextCursor(webView()->document()->find("rod"));
        // The same has to hold for the search from the context menu.
        webView()->searchSelected();
        QCOMPARE(QApplication::focusWidget(), searchEdit());
        QCOMPARE(resultList()->currentRow(), -1);
    }

    // Every line of the page grows with the zoom, headword and meaning alike.
    void zoomScalesEveryLine()
    {
        emit webView()->anchorClicked(QUrl(wordLink(1, 1)));
        // The cursor returned by find stands at the end of the match, and charFormat() describes
        // the character before it, so this is the size of the text found.
        auto sizeAt = [this](const QString &text) {
            QTextCursor cursor = webView()->document()->find(text);
            return cursor.charFormat().font().pointSizeF();
        };
        const qreal word = sizeAt("cat");
        const qreal meaning = sizeAt("small animal");
        QVERIFY(word > 0 && meaning > 0);

        // Plus and Equal both enlarge, as on many keyboards the plus sign needs Shift. Two steps
        // of ten lead from 100 to 120.
        QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(webView()->zoom(), 120);
        QCOMPARE(sizeAt("cat"), word * 1.2);
        QCOMPARE(sizeAt("small animal"), meaning * 1.2);

        // A wheel step of -120 is one notch towards the user, and with Ctrl held it takes one step
        // of zoom back, from 120 to 110.
        QWheelEvent wheel(QPointF(10, 10), webView()->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(webView()->viewport(), &wheel);
        QCOMPARE(webView()->zoom(), 110);

        // The zoom stays for other pages of the run, and Ctrl+0 restores it.
        emit webView()->anchorClicked(QUrl(wordLink(5, 6)));
        QCOMPARE(webView()->zoom(), 110);
        QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(webView()->zoom(), 100);
        QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(webView()->zoom(), 90);
        // Another page, but the meaning is set in the same size, so the size measured on the first
        // page serves here too.
        QCOMPARE(sizeAt("long rod"), meaning * 0.9);
    }

    // The zoom outlives the run and reaches the result list, whose rows grow to hold it.
    void zoomKeptAndListFollows()
    {
        type("cat");
        const qreal listSize = resultList()->font().pointSizeF();
        const int rowHeight = resultList()->visualItemRect(resultList()->item(0)).height();
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(webView()->zoom(), 200);
        QCOMPARE(resultList()->font().pointSizeF(), listSize * 2);
        QVERIFY(resultList()->visualItemRect(resultList()->item(0)).height() > rowHeight);

        // A new run starts at the reader's zoom.
        delete window;
        window = new MainWindow;
        setMainWindow(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(webView()->zoom(), 200);
        QCOMPARE(resultList()->font().pointSizeF(), listSize * 2);
        QCOMPARE(QSettings(LUMORA_TEST_ORG, "Lumora").value("zoom").toInt(), 200);

        // The smallest step keeps the page's smallest text readable.
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(webView()->zoom(), 70);
        emit webView()->anchorClicked(QUrl(wordLink(1, 1)));
        qreal smallest = 100;
        for (QTextBlock block = webView()->document()->begin(); block.isValid();
             block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (!it.fragment().text().trimmed().isEmpty())
                    smallest = qMin(smallest, it.fragment().charFormat().font().pointSizeF());
        QVERIFY2(smallest >= 8, qPrintable(QString::number(smallest)));
    }

    void resultRowsNameTheirDictionary()
    {
        type("cat");
        QStringList names;
        for (int row = 0; row < resultList()->count(); ++row)
            names << resultList()->item(row)->data(Qt::ToolTipRole).toString();
        // cat's three entries, then the same three reached through the form cats.
        QCOMPARE(names.mid(0, 3), (QStringList{"English Dictionary", "English / Bulgarian",
                                               "Bulgarian Dictionary"}));
        // The display text of a row is empty, so a screen reader depends on this role to say
        // anything.
        QCOMPARE(resultList()->item(0)->data(Qt::AccessibleTextRole).toString(),
                 QString("cat, English Dictionary"));
    }

    // Every widget reached with Tab tells a screen reader what it is.
    void tabReachableWidgetsHaveNames()
    {
        type("cat");
        int checked = 0;
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            // Skips what Tab does not reach and what is hidden at the moment, such as the closed
            // find bar.
            if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(window))
                continue;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(widget->metaObject()->className()));
            ++checked;
        }
        QVERIFY(checked >= 3); // box, selector, list
    }

    // The search box keeps a visible frame on the dark tool bar.
    void darkSearchBoxHasFrame()
    {
        QAction *darkAction = nullptr;
        // Found by its data and not by its text, so the wording of the menu can change.
        for (QAction *action : window->findChildren<QAction *>())
            if (action->data().toString() == "dark")
                darkAction = action;
        QVERIFY(darkAction);
        darkAction->trigger();
        QVERIFY(window->isDark());
        // Paints the box into an image, so the check is on what is really drawn and not on a style
        // sheet.
        const QImage image = searchEdit()->grab().toImage();
        const int y = image.height() / 2;
        int brightest = 0;
        // Walks twelve pixels in from the left edge at half height, which crosses the frame. The
        // box has a lightness of 37 and the bar 46, so 90 can only come from the frame.
        for (int x = 0; x < 12; ++x)
            brightest = qMax(brightest, image.pixelColor(x, y).lightness());
        // The box is #252525 on a #2e2e2e bar; its frame must stand out from both.
        QVERIFY2(brightest >= 90, qPrintable(QString::number(brightest)));
    }

    void editActions()
    {
        QMenu *edit = window->menuBar()->actions().at(0)->menu();
        const QList<QAction *> actions = edit->actions();
        type("cat");
        searchEdit()->selectAll();
        // Gives Paste something to paste, and differs from the "cat" that Copy should put there.
        QGuiApplication::clipboard()->setText("x");
        // The menu is never opened in this test, so the signal that refreshes its actions is sent
        // by hand.
        emit edit->aboutToShow();
        // The first three actions are Cut, Copy and Paste, in that order; editCutAndPaste relies
        // on the same places.
        QVERIFY(actions.at(0)->isEnabled() && actions.at(1)->isEnabled() &&
                actions.at(2)->isEnabled());
        actions.at(1)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("cat"));

        // With the focus on the list there is no text to edit, so all three are switched off.
        resultList()->setFocus();
        emit edit->aboutToShow();
        QVERIFY(!actions.at(0)->isEnabled() && !actions.at(1)->isEnabled() &&
                !actions.at(2)->isEnabled());

        // Ctrl+L selects the old text as well, ready to be typed over.
        QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), searchEdit());
        QCOMPARE(searchEdit()->selectedText(), QString("cat"));
    }

    void delegateGeometry()
    {
        SearchResultDelegate delegate;
        // Only the height is fixed. A width of 0 leaves it to the list to decide how wide a row
        // is.
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(0, 48));

        QListWidget list;
        auto *item = new QListWidgetItem(&list);
        // An icon of 36 in a row of 48 leaves 6 above and below, so it covers x from 8 to 43 and y
        // from 6 to 41. The corner pixels checked below come from this.
        QPixmap red(36, 36);
        red.fill(Qt::red);
        item->setData(Qt::DecorationRole, QIcon(red));
        item->setData(ResultWordRole, "word");
        item->setData(ResultPreviewRole, "preview");

        QImage image(300, 48, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.rect = QRect(0, 0, 300, 48);
        option.state |= QStyle::State_Selected;
        option.palette.setColor(QPalette::Highlight, QColor("#1F6FE5"));
        option.palette.setColor(QPalette::HighlightedText, Qt::white);
        {
            // The block ends the painter before the image is read.
            QPainter painter(&image);
            delegate.paint(&painter, option, list.model()->index(0, 0));
        }
        // The icon square at L+8, vertically centred; the fill everywhere else.
        QCOMPARE(image.pixelColor(8, 6), QColor(Qt::red));
        QCOMPARE(image.pixelColor(43, 41), QColor(Qt::red));
        QCOMPARE(image.pixelColor(7, 24), QColor("#1F6FE5"));
        QCOMPARE(image.pixelColor(44, 24), QColor("#1F6FE5"));
        QCOMPARE(image.pixelColor(299, 47), QColor("#1F6FE5"));
        // Text starts at L+52: white pixels appear there and none between icon and text.
        auto whiteInColumns = [&](int from, int to) {
            // The selection colour has a lightness of 130 and the red icon 127, so a limit of 200
            // picks out the white text alone. The column "to" is not included.
            for (int x = from; x < to; ++x)
                for (int y = 0; y < 48; ++y)
                    if (image.pixelColor(x, y).lightness() > 200)
                        return true;
            return false;
        };
        QVERIFY(!whiteInColumns(44, 52));
        QVERIFY(whiteInColumns(52, 70));

        // Without an icon the text starts at L+8.
        item->setData(Qt::DecorationRole, QVariant());
        // Starts again from black, so white from the first painting cannot be mistaken for new
        // text.
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            delegate.paint(&painter, option, list.model()->index(0, 0));
        }
        QVERIFY(!whiteInColumns(0, 8));
        QVERIFY(whiteInColumns(8, 20));
    }

    void listOpensAtItsTop()
    {
        // The seven rows for "ca" need 7 times 48, or 336 pixels, more than this window offers, so
        // the list must scroll.
        window->resize(500, 260);
        type("ca");
        QScrollBar *bar = resultList()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        // Scrolled to the end first, or the return to the top would prove nothing.
        bar->setValue(bar->maximum());
        QVERIFY(bar->value() > 0);
        type("c");
        // Lets a delayed layout of the list run, as it could still move the scroll bar.
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), 0);
        QTRY_VERIFY(bar->maximum() > 0); // the new list scrolls too, and shows its first row
        QCOMPARE(bar->value(), 0);
        QCOMPARE(resultList()->indexAt(QPoint(5, 5)).row(), 0);
    }

    void rescueSaysWhatItShows()
    {
        // setText reports a change just as typing does, so the search runs without Cyrillic keys.
        searchEdit()->setText("ъьш"); // cat, typed with the Bulgarian standard layout active
        QCOMPARE(searchEdit()->text(), QString("ъьш"));
        // The notice, the six rows for cat and the final offer.
        QCOMPARE(resultList()->count(), 8); // the last offers a search in the definitions
        QListWidgetItem *notice = resultList()->item(0);
        QCOMPARE(notice->data(ResultWordRole).toString(), QString("Showing results for cat"));
        // The notice has no link and cannot be selected, so it is a line to read and not a result
        // to open.
        QVERIFY(notice->data(ResultLinkRole).toString().isEmpty());
        QVERIFY(!(notice->flags() & Qt::ItemIsSelectable));
        QCOMPARE(resultList()->item(1)->data(ResultWordRole).toString(), QString("cat"));
        QCOMPARE(status(), QString("No words found for ъьш; showing results for cat"));
        QCOMPARE(screen(), QString("results"));
        // From the box the keyboard lands on the first hit, not on the notice above it.
        QTest::keyClick(searchEdit(), Qt::Key_Down);
        // Row 0 is the notice, so the first hit is row 1.
        QCOMPARE(resultList()->currentRow(), 1);
        QTest::keyClick(resultList(), Qt::Key_Return);
        QCOMPARE(screen(), QString("word:cat"));
    }

    void suggestionRowSearches()
    {
        // A new database: its first miss is answered before its words are read, and asked
        // again once they are.
        closeDatabase();
        // Opened without waitForIndex, unlike in init, so the words may still be unread when the
        // search runs.
        QVERIFY(fixture->open());
        type("hosue");
        // Waits for the second answer: the suggestion for house can appear only once the words
        // have been read.
        QTRY_COMPARE(resultList()->count(), 2); // and the offer of a search in the definitions
        QListWidgetItem *item = resultList()->item(0);
        QCOMPARE(item->data(ResultWordRole).toString(), QString("Did you mean house?"));
        QCOMPARE(status(), QString("No words found for hosue; did you mean house?"));
        // Taking the suggestion writes the word into the box and searches for it. It does not open
        // the word's page.
        emit resultList()->itemActivated(item);
        QCOMPARE(searchEdit()->text(), QString("house"));
        QCOMPARE(resultList()->count(), 1);
        QCOMPARE(resultList()->item(0)->data(ResultWordRole).toString(), QString("house"));
        QCOMPARE(status(), QString("Found 1 word"));
    }

    // A text with hits of its own, none of them itself, whose keys on the other layout spell a
    // headword: the offer to search for that headword stands above the hits, and takes it.
    void didYouMeanAboveHits()
    {
        // A database for this test alone, as the shared one has no pair of words like this.
        FixtureDatabase own({{1, "table"}, {2, "таблетка"}},
                            {{1, 5, "a piece of furniture"}, {2, 2, "tablet"}});
        QVERIFY(own.isValid());
        closeDatabase();
        QVERIFY(own.open());
        // Runs on leaving the test, also after a failed check. Being declared after the database
        // above, it runs before that one is destroyed, so the database is closed first and the
        // shared one is open again for the next test.
        const auto restore = qScopeGuard([this] {
            closeDatabase();
            fixture->open();
        });
        searchEdit()->setText("табле"); // table, typed with the phonetic layout active
        // The offer and the one hit. On the phonetic layout the five letters lie on the keys t, a,
        // b, l and e.
        QCOMPARE(resultList()->count(), 2);
        QCOMPARE(resultList()->item(0)->data(ResultWordRole).toString(),
                 QString("Did you mean table?"));
        QCOMPARE(resultList()->item(0)->data(ResultPreviewRole).toString(),
                 QString("Search for table instead"));
        QCOMPARE(resultList()->item(1)->data(ResultWordRole).toString(), QString("таблетка"));
        // The offer is not counted as a word found.
        QCOMPARE(status(), QString("Found 1 word"));
        // The offer is a row the keyboard reaches first.
        QTest::keyClick(searchEdit(), Qt::Key_Down);
        QCOMPARE(resultList()->currentRow(), 0);
        QTest::keyClick(resultList(), Qt::Key_Return);
        QCOMPARE(searchEdit()->text(), QString("table"));
        QCOMPARE(resultList()->item(0)->data(ResultWordRole).toString(), QString("table"));
    }

    // Cut and Paste act on the search box: what is cut leaves the box and reaches the clipboard,
    // and a paste searches for what it puts in. Neither touches the page view.
    void editCutAndPaste()
    {
        QMenu *edit = window->menuBar()->actions().at(0)->menu();
        QAction *cut = edit->actions().at(0);
        QAction *paste = edit->actions().at(2);
        type("dog");
        searchEdit()->selectAll();
        // Emptied, so that the text found there afterwards must come from Cut.
        QGuiApplication::clipboard()->clear();
        cut->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("dog"));
        QCOMPARE(searchEdit()->text(), QString());
        QCOMPARE(screen(), QString("home"));

        QGuiApplication::clipboard()->setText("house");
        // The paste changes the box and so starts a search, without a further key.
        paste->trigger();
        QCOMPARE(searchEdit()->text(), QString("house"));
        QCOMPARE(screen(), QString("results"));
        QCOMPARE(status(), QString("Found 1 word"));

        // In the page view neither changes the page nor the clipboard.
        emit resultList()->itemActivated(resultList()->item(0));
        QCOMPARE(screen(), QString("word:house"));
        webView()->setFocus();
        // Gives Cut a selection it could take, and the clipboard a text that Paste could put in.
        // Both must still leave the page, the box and the clipboard as they are.
        webView()->selectAll();
        QGuiApplication::clipboard()->setText("pole");
        cut->trigger();
        paste->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("pole"));
        QCOMPARE(screen(), QString("word:house"));
        QCOMPARE(searchEdit()->text(), QString("house"));
    }

    void formRowNamesItsLemma()
    {
        type("cats");
        QCOMPARE(resultList()->item(0)->data(ResultWordRole).toString(), QString("cats"));
        QCOMPARE(resultList()->item(0)->data(ResultLemmaRole).toString(), QString("cat"));
        type("cat");
        // The first row for cat is the word itself, so it has no lemma to name.
        QVERIFY(resultList()->item(0)->data(ResultLemmaRole).isNull());
    }

    // A form's row names its lemma after the word: the headword line reaches further right.
    void delegatePaintsTheLemma()
    {
        SearchResultDelegate delegate;
        QListWidget list;
        auto *item = new QListWidgetItem(&list);
        item->setData(ResultWordRole, "went");
        QStyleOptionViewItem option;
        option.initFrom(&list);
        // No icon is set, so the text starts 8 pixels from the left.
        option.rect = QRect(0, 0, 400, 48);
        option.palette.setColor(QPalette::Text, Qt::black);
        // Paints the row on white and gives the last column with dark ink, or -1 if there is none.
        // Only the upper 24 of the 48 pixel lines are read, which leaves out the preview below the
        // headword.
        auto rightmostInk = [&] {
            QImage image(400, 48, QImage::Format_ARGB32);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                delegate.paint(&painter, option, list.model()->index(0, 0));
            }
            int right = -1;
            for (int x = 0; x < 400; ++x)
                for (int y = 0; y < 24; ++y)
                    if (image.pixelColor(x, y).lightness() < 128)
                        right = x;
            return right;
        };
        const int alone = rightmostInk();
        // Makes sure that the word is painted at all, before its width is used for comparison.
        QVERIFY(alone > 8);
        item->setData(ResultLemmaRole, "go");
        // The margin of ten pixels is more than a changed edge of a letter could account for.
        QVERIFY(rightmostInk() > alone + 10);
    }

    // Wherever nothing is found, in every mode, the page says so and offers the way on.
    void nothingFoundPage_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("offer"); // the offer of all dictionaries, or none
        QTest::addColumn<QString>("tried");
        QTest::addColumn<QString>("found"); // the first hit once the offer is taken
        QTest::newRow("all, no word anywhere") << 0 << "qzxvw"
                                               << ""
                                               << "words spelt a letter or two differently"
                                               << "";
        QTest::newRow("english only, a bulgarian word")
            << 1 << "книга"
            << "1 word in other dictionaries"
            << "the same keys on the other keyboard layouts"
            << "книга";
        QTest::newRow("bulgarian related, an english word") << 2 << "dog"
                                                            << "1 word in other dictionaries"
                                                            << "Bulgarian written in Latin letters"
                                                            << "dog";
        QTest::newRow("english only, several words") << 1 << "книга и"
                                                     << "1 word in other dictionaries"
                                                     << "each word on its own"
                                                     << "Results for each word";
        QTest::newRow("in definitions, a typo of a headword")
            << 3 << "hosue"
            << "Search the headwords of all dictionaries"
            << ""
            << "Did you mean house?";
        QTest::newRow("in definitions, nothing anywhere") << 3 << "qzxvw"
                                                          << ""
                                                          << ""
                                                          << "";
        QTest::newRow("bulgarian related, markup typed") << 2 << "<b>qq</b>"
                                                         << ""
                                                         << ""
                                                         << "";
    }
    // A pasted page that finds nothing is quoted by its beginning: the page and the status bar
    // stay small, as one endless word would take the page view a tenth of a second to lay out.
    void nothingFoundForAPastedText_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("all dictionaries") << 0;
        QTest::newRow("in definitions") << 3;
    }
    void nothingFoundForAPastedText()
    {
        QFETCH(int, mode);
        modeCombo()->setCurrentIndex(mode);
        const QString typed = QString("zqxj").repeated(8191);
        searchEdit()->setText(typed);
        QCOMPARE(screen(), QString("nothing found"));
        const QString html = webView()->pageHtml();
        QVERIFY(html.contains("No words found for “" + typed.left(60) + QChar(0x2026) + "”"));
        QVERIFY2(html.size() < 4096, qPrintable(QString::number(html.size())));
        QVERIFY(status().size() < 200);
    }

    void nothingFoundPage()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(QString, offer);
        QFETCH(QString, tried);
        QFETCH(QString, found);
        modeCombo()->setCurrentIndex(mode);
        searchEdit()->setText(typed); // the test's keys type Latin letters only
        const bool inDefinitions = mode == 3;
        QCOMPARE(screen(), QString("nothing found"));
        QCOMPARE(status(), QString(inDefinitions ? "Found 0 entries" : "Found 0 words"));
        const QString html = webView()->pageHtml();
        QVERIFY(html.contains("No words found for “" + typed.toHtmlEscaped() + "”"));
        QVERIFY(!html.contains("<b>")); // the typed text is text, never markup
        QVERIFY(html.contains(tried));
        // Every such page of a headword search offers to search the meanings, last.
        const QString definitions = "<a href=\"vellox://definitions\">Find " +
                                    typed.toHtmlEscaped() +
                                    " in the meanings of all dictionaries (Ctrl+Return)</a>";
        QCOMPARE(html.contains(definitions), !inDefinitions);
        const QRegularExpression link("<a href=\"([^\"]*)\">([^<]*)</a>");
        const QRegularExpressionMatch match = link.match(html);
        QCOMPARE(match.hasMatch() && !match.captured(0).startsWith(definitions.left(30))
                     ? match.captured(2)
                     : QString(),
                 offer);
        if (offer.isEmpty() && inDefinitions) {
            QVERIFY(html.contains("Check the spelling"));
            return;
        }
        if (offer.isEmpty()) {
            // With a way on, the page no longer only asks to check the spelling.
            QVERIFY(!html.contains("Check the spelling"));
            emit webView()->anchorClicked(QUrl("vellox://definitions"));
            QCOMPARE(modeCombo()->currentIndex(), mode); // searched once, the mode kept
            QCOMPARE(searchEdit()->text(), typed);
            // Nothing in the meanings either: the page says so again, never a blank list.
            QCOMPARE(screen(), QString("nothing found"));
            QCOMPARE(status(), QString("Found 0 entries"));
            return;
        }
        emit webView()->anchorClicked(QUrl(match.captured(1)));
        QCOMPARE(modeCombo()->currentIndex(), 0);
        QCOMPARE(searchEdit()->text(), typed);
        QCOMPARE(screen(), QString("results"));
        QCOMPARE(resultList()->item(0)->data(ResultWordRole).toString(), found);
    }

    // The page of nothing found is a page like the others: the theme's colours and the zoom.
    void nothingFoundPageFollowsZoom()
    {
        type("qzxvw");
        const qreal normal = webView()->document()->defaultFont().pointSizeF();
        // One step of zoom draws the page again, and it has to come back as the same page in a
        // larger size.
        webView()->zoomBy(1);
        QCOMPARE(screen(), QString("nothing found"));
        QVERIFY(webView()->document()->defaultFont().pointSizeF() > normal);
        QVERIFY(webView()->document()->defaultStyleSheet().contains(".word_big"));
    }

    // Searching the page's selection shows its results even when the box holds that text.
    void searchSameTextAgain_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("F3") << "F3";
        QTest::newRow("the page's Search") << "search";
        QTest::newRow("typing the same letter") << "letter";
    }
    void searchSameTextAgain()
    {
        QFETCH(QString, how);
        // For the letter row the box must already hold just "d", so that pressing D on the page
        // leaves its text the same.
        const QString text = how == "letter" ? "d" : "dog";
        type(text);
        QTest::keyClick(searchEdit(), Qt::Key_Return);
        QTest::keyClick(resultList(), Qt::Key_Return);
        QCOMPARE(screen(), QString("word:dog"));
        // The box holds the very text that is about to be searched. A search that waited for the
        // text to change would leave the word's page standing.
        QCOMPARE(searchEdit()->text(), text);
        webView()->setFocus();
        if (how == "letter") {
            QTest::keyClick(webView(), Qt::Key_D);
        } else {
            webView()->setTextCursor(webView()->document()->find("dog"));
            if (how == "F3")
                QTest::keyClick(webView(), Qt::Key_F3);
            else
                webView()->searchSelected();
        }
        QCOMPARE(searchEdit()->text(), text);
        QCOMPARE(screen(), QString("results"));
        // The same result has to come up for "d" as for "dog", since dog is the only word here
        // that starts with that letter.
        QCOMPARE(resultList()->item(0)->data(ResultWordRole).toString(), QString("dog"));
        QCOMPARE(QApplication::focusWidget(), searchEdit());
    }

    // A pasted sentence: each of its words under a line that says so.
    void severalWordsListEachWord()
    {
        type("\"Cats, dog.\"");
        QCOMPARE(screen(), QString("results"));
        QListWidgetItem *notice = resultList()->item(0);
        QCOMPARE(notice->data(ResultWordRole).toString(), QString("Results for each word"));
        QVERIFY(!(notice->flags() & Qt::ItemIsSelectable));
        QStringList words;
        // Starts at 1 to pass over the notice.
        for (int row = 1; row < resultList()->count(); ++row)
            words.append(resultList()->item(row)->data(ResultWordRole).toString());
        // Three rows for the form cats, one for each entry of its lemma, then one for dog and the
        // offer of the definitions. The comma, the stop and the quotes are gone from the words.
        QCOMPARE(words, (QStringList{"cats", "cats", "cats", "dog", "Search in definitions"}));
        QCOMPARE(resultList()->item(1)->data(ResultLemmaRole).toString(), QString("cat"));
        QCOMPARE(status(), QString("No words found for \"Cats, dog.\"; showing results for each "
                                   "word"));
        // Quotes and a full stop around one word are no part of it.
        type("\"dog.\"");
        // One word is left after trimming, so this is an ordinary search and has no notice.
        QCOMPARE(status(), QString("Found 1 word"));
    }
};

// Widgets need a full QApplication, which this macro creates. The moc file included after it
// serves both Q_OBJECT classes above, since they are declared in a source file and not in a
// header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
