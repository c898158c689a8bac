#include "pages/wordlink.h"
#include "speechwindowfixture.h"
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
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

// The say button, its shortcut and the page's Say without a sound device (the sound server named
// is not there).
class TestSpeechWindow : public QObject
{
    Q_OBJECT

    SpeechWindowFixture *f = nullptr;

private slots:
    void initTestCase()
    {
        f = new SpeechWindowFixture;
        // A sound server that is not there, whatever the machine has.
        qputenv("PULSE_SERVER", QFile::encodeName("unix:" + f->settingsPath() + "/no-server"));
        QVERIFY(QMediaDevices::audioOutputs().isEmpty());
        QVERIFY(f->openDictionary());
    }
    void init() { QVERIFY(f->showWindow()); }
    void cleanup() { f->closeWindow(); }
    void cleanupTestCase() { delete f; }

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
        QVERIFY(f->openWord(word));
        const QString link = f->sayHref();
        QVERIFY(!link.isEmpty());
        const QString page = f->webView()->pageHtml();
        const QStringList history = f->window()->historyEntries();
        QCOMPARE(history.size(), 2);

        QElapsedTimer clock;
        clock.start();
        emit f->webView()->anchorClicked(QUrl(link));
        QCOMPARE(f->status(), QString("No sound output is available"));
        QVERIFY2(clock.elapsed() < 2000, "the press must not hang");

        QCOMPARE(f->webView()->pageHtml(), page);
        QCOMPARE(f->window()->historyEntries(), history);
        QCOMPARE(f->pageStack()->currentIndex(), 0);
        // A second press says the same again, and back still goes to the search.
        f->window()->statusBar()->clearMessage();
        emit f->webView()->anchorClicked(QUrl(link));
        QCOMPARE(f->status(), QString("No sound output is available"));
        QObject *player = f->player();
        QVERIFY(player);
        QVERIFY(!player->property("speaking").toBool());
        QTest::keyClick(f->window(), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(f->pageStack()->currentIndex(), 1);
    }

    void shortcutSaysTheHeadword()
    {
        QVERIFY(f->openWord("water"));
        QVERIFY(f->status().isEmpty());
        QTest::keyClick(f->searchEdit(), Qt::Key_F4);
        QCOMPARE(f->status(), QString("No sound output is available"));
        QCOMPARE(f->window()->historyEntries().size(), 2);
    }

    void shortcutDoesNothingWithoutAPage()
    {
        // The home page, then a result list: neither has a headword to say.
        QTest::keyClick(f->searchEdit(), Qt::Key_F4);
        QVERIFY(f->status().isEmpty());
        QTest::keyClicks(f->searchEdit(), "wa");
        QCOMPARE(f->pageStack()->currentIndex(), 1);
        const QString found = f->status();
        QTest::keyClick(f->searchEdit(), Qt::Key_F4);
        QCOMPARE(f->status(), found);
        // Nothing was asked, so the speech module was never loaded.
        QVERIFY(!f->player());
    }

    void contextMenuSay()
    {
        QVERIFY(f->openWord("вода"));
        f->webView()->selectAll();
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
                                f->webView()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(f->webView()->viewport(), &event);
        QVERIFY(say);
        QCOMPARE(f->status(), QString("No sound output is available"));
    }

    // The button's tooltip, as the page view shows it, names the shortcut.
    void speakerTooltipNamesTheShortcut()
    {
        QVERIFY(f->openWord("water"));
        QString tip;
        for (QTextBlock block = f->webView()->document()->begin(); block.isValid();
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
