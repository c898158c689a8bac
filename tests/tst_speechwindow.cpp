#include "content/contentstore.h"
#include "fixturedatabase.h"
#include "pages/wordlink.h"
#include "ui/dictbrowser.h"
#include "ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QAudioDevice>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaDevices>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

// The say button, its shortcut and the page's Say on a machine without a sound device, as on CI.
class TestSpeechWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir settingsDir;
    FixtureDatabase *fixture = nullptr;
    MainWindow *window = nullptr;

    QLineEdit *searchEdit() { return window->findChild<QLineEdit *>(); }
    QListWidget *resultList() { return window->findChild<QListWidget *>(); }
    QStackedWidget *pageStack() { return window->findChild<QStackedWidget *>(); }
    DictBrowser *webView() { return window->findChild<DictBrowser *>("webView"); }
    QString status() { return window->statusBar()->currentMessage(); }

    void openWord(const QString &word)
    {
        searchEdit()->setFocus();
        searchEdit()->setText(word);
        QVERIFY(resultList()->count() > 0);
        emit resultList()->itemActivated(resultList()->item(0));
        QCOMPARE(pageStack()->currentIndex(), 0);
    }

    QString sayHref()
    {
        static const QRegularExpression href("href=\"(vellox://say\\?[^\"]*)\"");
        return href.match(webView()->pageHtml()).captured(1);
    }

private slots:
    void initTestCase()
    {
        if (!QMediaDevices::audioOutputs().isEmpty())
            QSKIP("this machine has a sound output; these tests need one without");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        fixture = new FixtureDatabase({{1, "water", 0, "ˈwɔtɚ"}, {2, "вода", 0, "вода\u0301"}},
                                      {{1, 5, "a liquid"}, {2, 2, "water"}});
        QVERIFY(fixture->isValid());
        QVERIFY(fixture->open());
    }
    void init()
    {
        QSettings(LUMORA_TEST_ORG, "Lumora").clear();
        window = new MainWindow;
        setMainWindow(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    void cleanup()
    {
        setMainWindow(nullptr);
        delete window;
        window = nullptr;
    }
    void cleanupTestCase()
    {
        closeDatabase();
        delete fixture;
    }

    // Pressing the button tells that there is no sound, at once, and changes nothing else: the
    // page, the history and the back button stay as the word page left them.
    void buttonWithoutSound_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("English") << "water";
        QTest::newRow("Bulgarian") << "вода";
    }
    void buttonWithoutSound()
    {
        QFETCH(QString, word);
        openWord(word);
        const QString link = sayHref();
        QVERIFY(!link.isEmpty());
        const QString page = webView()->pageHtml();
        const QStringList history = window->historyEntries();
        QCOMPARE(history.size(), 2);

        QElapsedTimer clock;
        clock.start();
        emit webView()->anchorClicked(QUrl(link));
        QCOMPARE(status(), QString("No sound output is available"));
        QVERIFY2(clock.elapsed() < 2000, "the press must not hang");

        QCOMPARE(webView()->pageHtml(), page);
        QCOMPARE(window->historyEntries(), history);
        QCOMPARE(pageStack()->currentIndex(), 0);
        // A second press says the same again, and back still goes to the search.
        window->statusBar()->clearMessage();
        emit webView()->anchorClicked(QUrl(link));
        QCOMPARE(status(), QString("No sound output is available"));
        QObject *player = window->findChild<QObject *>("speechPlayer");
        QVERIFY(player);
        QVERIFY(!player->property("speaking").toBool());
        QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(pageStack()->currentIndex(), 1);
    }

    void shortcutSaysTheHeadword()
    {
        openWord("water");
        QVERIFY(status().isEmpty());
        QTest::keyClick(searchEdit(), Qt::Key_F4);
        QCOMPARE(status(), QString("No sound output is available"));
        QCOMPARE(window->historyEntries().size(), 2);
    }

    void shortcutDoesNothingWithoutAPage()
    {
        // The home page, then a result list: neither has a headword to say.
        QTest::keyClick(searchEdit(), Qt::Key_F4);
        QVERIFY(status().isEmpty());
        QTest::keyClicks(searchEdit(), "wa");
        QCOMPARE(pageStack()->currentIndex(), 1);
        const QString found = status();
        QTest::keyClick(searchEdit(), Qt::Key_F4);
        QCOMPARE(status(), found);
        // Nothing was asked, so the speech module was never loaded.
        QVERIFY(!window->findChild<QObject *>("speechPlayer"));
    }

    void contextMenuSay()
    {
        openWord("вода");
        webView()->selectAll();
        QAction *say = nullptr;
        // Read the menu while it is open, then close it.
        QTimer::singleShot(0, this, [&say] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (QAction *action : menu->actions()) {
                    if (action->text() == "Say") {
                        say = action;
                        QCOMPARE(action->shortcut(), QKeySequence("F4"));
                        action->trigger();
                    }
                }
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                webView()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(webView()->viewport(), &event);
        QVERIFY(say);
        QCOMPARE(status(), QString("No sound output is available"));
    }

    // The button's tooltip, as the page view shows it, names the shortcut.
    void speakerTooltipNamesTheShortcut()
    {
        openWord("water");
        QString tip;
        for (QTextBlock block = webView()->document()->begin(); block.isValid();
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (format.anchorHref().startsWith(sayLinkPrefix))
                    tip = format.toolTip();
            }
        }
        QCOMPARE(tip, QString("Say the word aloud (F4)"));
    }
};

QTEST_MAIN(TestSpeechWindow)
#include "tst_speechwindow.moc"
