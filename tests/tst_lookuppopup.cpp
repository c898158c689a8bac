#include "fixturedatabase.h"
#include "pageview/pagenavigator.h"
#include "popup/lookuppopup.h"
#include "popup/popuplookup.h"
#include "popup/selectionwatch.h"
#include "search/headwordindexloader.h"
#include "ui/dictbrowser.h"
#include "ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

// The pop-up of the running window: what it shows, how it follows the window's look, how it
// searches, closes and hands the word over; the page view's links in both.
// Links: 1 cat/5, 2 cat/1, 3 dog/5, 4 house/5
class TestLookupPopup : public QObject
{
    Q_OBJECT

    QTemporaryDir settingsDir;
    FixtureDatabase *fixture = nullptr;
    MainWindow *window = nullptr;

    LookupPopup *popup() { return window->popups()->popup(); }
    QLineEdit *popupEdit() { return popup()->findChild<QLineEdit *>("popupSearch"); }
    QString popupHeadword() { return headwordOf(popup()->page()->pageHtml()); }
    QString windowHeadword()
    {
        return headwordOf(window->findChild<DictBrowser *>("webView")->pageHtml());
    }
    static QString headwordOf(const QString &html)
    {
        const QRegularExpression heading("<h1 class=\"word_big\">([^<&]*)");
        const auto match = heading.match(html);
        return match.hasMatch() ? match.captured(1) : QString();
    }
    QAction *action(const char *name) { return window->findChild<QAction *>(name); }

    // A new window over the stored settings.
    void reopen()
    {
        delete window;
        window = new MainWindow;
        setMainWindow(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

private slots:
    void init()
    {
        QSettings(LUMORA_TEST_ORG, "Lumora").clear();
        reopen();
    }
    void initTestCase()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        fixture = new FixtureDatabase({{1, "cat", 0, "kæt"}, {2, "dog"}, {3, "house"}},
                                      {{1, 5, "I. n.\n1. a small animal"},
                                       {1, 1, "котка"},
                                       {2, 5, "an animal that barks"},
                                       {3, 5, "a building"}});
        QVERIFY(fixture->isValid());
        QVERIFY(fixture->open());
        HeadwordIndexLoader::instance()->waitForIndex();
    }
    void cleanupTestCase()
    {
        delete window;
        closeDatabase();
        delete fixture;
    }

    // Nothing of the pop-up is made before the first one: no window, no page view, no watch on
    // the selection and no tray icon while the watch is off; a watch stored as on is made at
    // the start where the platform can watch, and still no pop-up window.
    void madeOnFirstUse_data()
    {
        QTest::addColumn<bool>("watchStored");
        QTest::newRow("the watch off") << false;
        QTest::newRow("the watch stored as on") << true;
    }
    void madeOnFirstUse()
    {
        QFETCH(bool, watchStored);
        QSettings(LUMORA_TEST_ORG, "Lumora").setValue("selection_watch", watchStored);
        reopen();
        // The pop-ups of windows gone before go with them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QWidgetList widgets = QApplication::allWidgets();
        QVERIFY(std::none_of(widgets.begin(), widgets.end(),
                             [](QWidget *widget) { return qobject_cast<LookupPopup *>(widget); }));
        QCOMPARE(window->findChildren<DictBrowser *>().size(), 1); // the window's own page
        const bool watching = watchStored && QGuiApplication::platformName() == "xcb";
        QCOMPARE(window->findChildren<SelectionWatch *>().size(), watching ? 1 : 0);
        QCOMPARE(window->popups()->isWatching(), watching);
        if (!watching)
            QVERIFY(window->findChildren<QSystemTrayIcon *>().isEmpty());
        QVERIFY(!window->popups()->popup());
        QVERIFY(!window->popups()->isPoppedUp());
        window->popUp("cat");
        QVERIFY(popup());
        QVERIFY(window->popups()->isPoppedUp());
    }

    // The first hit's entry, its text trimmed as a look-up's is; the window stays as it was.
    void showsTheFirstHit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("headword");
        QTest::newRow("word") << "dog"
                              << "dog";
        QTest::newRow("with its marks") << "  \"house,\" "
                                        << "house";
        QTest::newRow("a prefix: the first hit") << "ca"
                                                 << "cat";
        QTest::newRow("capitals") << "CAT"
                                  << "cat";
    }
    void showsTheFirstHit()
    {
        QFETCH(QString, text);
        QFETCH(QString, headword);
        const QString before = window->findChild<DictBrowser *>("webView")->pageHtml();
        window->popUp(text);
        QVERIFY(popup()->isVisible());
        QCOMPARE(popupHeadword(), headword);
        QCOMPARE(window->findChild<DictBrowser *>("webView")->pageHtml(), before);
        QVERIFY(window->historyEntries().isEmpty());
        // Its entries in other dictionaries are icons, and the speaker says the headword.
        if (headword == "cat") {
            QVERIFY(popup()->page()->pageHtml().contains("qrc:/assets/dict1_36.png"));
            QVERIFY(popup()->page()->pageHtml().contains("vellox://say?"));
        }
    }

    void nothingFound()
    {
        window->popUp("zzzz");
        QVERIFY(popup()->isVisible());
        QVERIFY(popup()->page()->pageHtml().contains("No words found for"));
        QVERIFY(popup()->page()->pageHtml().contains("zzzz"));
    }

    // The window's theme and accent at the moment of the pop-up.
    void followsTheLook_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("accent");
        QTest::addColumn<QString>("colour");
        QTest::newRow("light, Azure") << "light"
                                      << "Azure"
                                      << "#1F6FE5";
        QTest::newRow("dark, Azure") << "dark"
                                     << "Azure"
                                     << "#83B9FF";
        QTest::newRow("dark, Emerald") << "dark"
                                       << "Emerald"
                                       << "#62DE80";
    }
    void followsTheLook()
    {
        QFETCH(QString, theme);
        QFETCH(QString, accent);
        QFETCH(QString, colour);
        QSettings(LUMORA_TEST_ORG, "Lumora").setValue("theme", theme);
        QSettings(LUMORA_TEST_ORG, "Lumora").setValue("accent", accent);
        reopen();
        window->popUp("cat");
        const QString css = popup()->page()->document()->defaultStyleSheet();
        QVERIFY(css.contains(".sense_num { color:" + colour + "; }"));
        QCOMPARE(css.contains("background-color:#2e2e2e"), theme == "dark");
        // The pop-up is drawn with the application palette, which the theme sets.
        QCOMPARE(popup()->palette().color(QPalette::Window).lightness() < 128, theme == "dark");
    }

    void escapeCloses()
    {
        window->popUp("cat");
        QVERIFY(popup()->isVisible());
        QTest::keyClick(popupEdit(), Qt::Key_Escape);
        QVERIFY(!popup()->isVisible());
        QVERIFY(window->isVisible());
    }

    // Typing in the page starts a new search with the key, as in the main window; the line
    // searches as it changes.
    void typingSearches()
    {
        window->popUp("cat");
        QCOMPARE(popupEdit()->text(), QString("cat"));
        QTest::keyClick(popup()->page()->viewport(), Qt::Key_D);
        QCOMPARE(popupEdit()->text(), QString("d"));
        QVERIFY(popupEdit()->hasFocus() || !popup()->isActiveWindow());
        QCOMPARE(popupHeadword(), QString("dog"));
        QTest::keyClicks(popupEdit(), "o");
        QCOMPARE(popupHeadword(), QString("dog"));
        popupEdit()->setText("hou");
        QCOMPARE(popupHeadword(), QString("house"));
        // A key with Ctrl is no search.
        QTest::keyClick(popup()->page()->viewport(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(popupEdit()->text(), QString("hou"));
    }

    // A dictionary icon shows that entry in the pop-up, with no history in the window.
    void dictionaryIconsLeadOn()
    {
        window->popUp("cat");
        const QRegularExpression anchor("<a href=\"(vellox://word\\?id=[0-9a-f]+)\"><img");
        const auto match = anchor.match(popup()->page()->pageHtml());
        QVERIFY(match.hasMatch());
        emit popup()->page()->anchorClicked(QUrl(match.captured(1)));
        QVERIFY(popup()->page()->pageHtml().contains("котка"));
        QVERIFY(popup()->isVisible());
        QVERIFY(window->historyEntries().isEmpty());
    }

    // "Open in Lumora" (the link, or Return in the line) closes the pop-up and shows the word's
    // page in the main window, which comes to the front, from hidden too.
    void openInLumora_data()
    {
        QTest::addColumn<bool>("byLink");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("the link") << true << false;
        QTest::newRow("Return") << false << false;
        QTest::newRow("the link, window hidden") << true << true;
    }
    void openInLumora()
    {
        QFETCH(bool, byLink);
        QFETCH(bool, hidden);
        if (hidden)
            window->hide();
        window->popUp("dog");
        if (byLink)
            emit popup()->findChild<QLabel *>("popupOpen")->linkActivated("open");
        else
            QTest::keyClick(popupEdit(), Qt::Key_Return);
        QVERIFY(!popup()->isVisible());
        QVERIFY(window->isVisible());
        QCOMPARE(windowHeadword(), QString("dog"));
        QCOMPARE(window->historyEntries().size(), 2); // the search, then the word
    }

    // The watch is off by default; where the platform cannot watch (here: no X11) its item is
    // disabled and a stored choice is not taken up.
    void watchOffByDefault()
    {
        QAction *watch = action("actionWatchSelection");
        QVERIFY(watch);
        QVERIFY(watch->isCheckable());
        QVERIFY(!watch->isChecked());
        QVERIFY(!window->popups()->isWatching());
        QVERIFY(!window->popups()->keepsRunning());
        QCOMPARE(watch->isEnabled(), QGuiApplication::platformName() == "xcb");
        QSettings(LUMORA_TEST_ORG, "Lumora").setValue("selection_watch", true);
        reopen();
        QCOMPARE(window->popups()->isWatching(), QGuiApplication::platformName() == "xcb");
        // Closing the window ends it as ever without a tray.
        QVERIFY(!window->popups()->keepsRunning());
    }

    void ctrlItemIsKept()
    {
        QAction *ctrl = action("actionWatchCtrl");
        QVERIFY(ctrl);
        QVERIFY(!ctrl->isChecked());
        ctrl->setChecked(true);
        QCOMPARE(QSettings(LUMORA_TEST_ORG, "Lumora").value("selection_watch_ctrl").toBool(), true);
        reopen();
        QVERIFY(action("actionWatchCtrl")->isChecked());
    }

    // The link kinds of the page view, by prefix and case-sensitive.
    void linkKinds_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("kind");
        using K = PageNavigator::Kind;
        QTest::newRow("word") << "vellox://word?id=100000001" << int(K::Word);
        QTest::newRow("search") << "vellox://search?id=House" << int(K::Search);
        QTest::newRow("search-all") << "vellox://search-all?text=cat" << int(K::SearchAll);
        QTest::newRow("search in the definitions")
            << "vellox://search-definitions?text=cat" << int(K::SearchDefinitions);
        QTest::newRow("entry") << "vellox://entry?dict=1&text=cat" << int(K::Entry);
        QTest::newRow("licence") << "vellox://wordnet_lic" << int(K::Licence);
        QTest::newRow("say") << "vellox://say?dict=5&text=cat" << int(K::Say);
        QTest::newRow("definitions") << "vellox://definitions" << int(K::Definitions);
        QTest::newRow("upper-case scheme") << "VELLOX://word?id=100000001" << int(K::None);
        QTest::newRow("ftp") << "ftp://example.org" << int(K::None);
    }
    void linkKinds()
    {
        QFETCH(QString, link);
        QFETCH(int, kind);
        QCOMPARE(int(PageNavigator::kindOf(link)), kind);
    }
};

QTEST_MAIN(TestLookupPopup)
#include "tst_lookuppopup.moc"
