#include "content/contentstore.h"
#include "fixturedatabase.h"
#include "notebook/notebookcontrol.h"
#include "notebook/notebooklistdialog.h"
#include "notebook/notebookstore.h"
#include "notebook/reviewdialog.h"
#include "pages/wordlink.h"
#include "search/headwordindexloader.h"
#include "ui/dictbrowser.h"
#include "ui/mainwindow.h"
#include "ui/searchresultdelegate.h"
#include "ui/shortcutsdialog.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

// The notebook as a person meets it in the window. Links: 1 cat/5, 2 cat/1, 3 dog/5,
// 4 house/5, 5 книга/2; "cats" is a form of cat.
class TestNotebookWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir settingsDir;
    QTemporaryDir dataDir;
    FixtureDatabase *fixture = nullptr;
    MainWindow *window = nullptr;

    QLineEdit *searchEdit() { return window->findChild<QLineEdit *>("searchEdit"); }
    QListWidget *resultList() { return window->findChild<QListWidget *>(); }
    QAction *action(const char *name) { return window->findChild<QAction *>(name); }
    NotebookControl *control() { return window->findChild<NotebookControl *>(); }
    QString status() { return window->statusBar()->currentMessage(); }
    QString notebookPath() { return NotebookStore::defaultPath(); }

    // Types a word and opens its first hit, as Return twice does; the box keeps the focus.
    void openFirstHit(const QString &text)
    {
        searchEdit()->setFocus();
        searchEdit()->setText(text); // the test's keys know no Cyrillic letters
        QTest::keyClick(searchEdit(), Qt::Key_Return);
        QTest::keyClick(resultList(), Qt::Key_Return);
        searchEdit()->setFocus();
    }
    QString pageWord()
    {
        const QRegularExpression heading("<h1 class=\"word_big\">([^<&]*)");
        return heading.match(window->findChild<DictBrowser *>("webView")->pageHtml()).captured(1);
    }
    void newWindow()
    {
        delete window;
        window = new MainWindow;
        setMainWindow(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    QStringList rowWords(NotebookListDialog *dialog)
    {
        QStringList words;
        QAbstractItemModel *model = dialog->view()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            const bool heading = index.data(ResultKindRole).toInt() == int(ResultRowKind::Notice);
            words.append(heading ? "#" : index.data(ResultWordRole).toString());
        }
        return words;
    }
    QStringList savedWords()
    {
        NotebookStore store;
        if (store.open(notebookPath()) != NotebookStore::Opened::Ready)
            return {"(no notebook)"};
        QStringList words;
        for (const SavedWord &word : store.savedWords())
            words.append(word.entry.word);
        return words;
    }

private slots:
    void initTestCase()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataDir.path()));
        fixture = new FixtureDatabase(
            {{1, "cat", 0, "kæt"}, {2, "dog"}, {3, "house"}, {4, "cats", 1}, {5, "книга"}},
            {{1, 5, "I. n.\n1. a small animal\n2. a person"},
             {1, 1, "котка"},
             {2, 5, "an animal that barks"},
             {3, 5, "a building"},
             {5, 2, "book"}});
        QVERIFY(fixture->isValid());
        QVERIFY(fixture->open());
    }
    void init()
    {
        QSettings(LUMORA_TEST_ORG, "Lumora").clear();
        QDir(QFileInfo(notebookPath()).absolutePath()).removeRecursively();
        newWindow();
        HeadwordIndexLoader::instance()->waitForIndex();
    }
    void cleanupTestCase()
    {
        delete window;
        closeDatabase();
        delete fixture;
    }

    void starSavesThePageOnShow()
    {
        QAction *star = action("actionSaveWord");
        QVERIFY(star);
        QVERIFY(!star->isEnabled()); // the home page has no word
        openFirstHit("dog");
        QCOMPARE(pageWord(), QString("dog"));
        QVERIFY(star->isEnabled());
        QVERIFY(!star->isChecked());
        // Ctrl+D from the search box, which would otherwise delete a letter.
        QCOMPARE(QApplication::focusWidget(), searchEdit());
        const QString typed = searchEdit()->text();
        QTest::keyClick(searchEdit(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(searchEdit()->text(), typed);
        QVERIFY(star->isChecked());
        QCOMPARE(status(), QString("“dog” is saved in the notebook"));
        QCOMPARE(savedWords(), QStringList({"dog"}));
        // Saved wherever it shows: the result row of the same entry has its star.
        QTest::keyClicks(searchEdit(), "");
        searchEdit()->selectAll();
        QTest::keyClicks(searchEdit(), "do");
        QCOMPARE(resultList()->item(0)->data(ResultWordRole).toString(), QString("dog"));
        QVERIFY(control()->isSaved(resultList()->item(0)->data(ResultLinkRole).toString()));
        // The list covers the page: the star has nothing to act on.
        QVERIFY(!star->isEnabled());
        QTest::keyClick(searchEdit(), Qt::Key_Return);
        QTest::keyClick(resultList(), Qt::Key_Return);
        QVERIFY(star->isEnabled() && star->isChecked());
        star->trigger();
        QVERIFY(!star->isChecked());
        QCOMPARE(status(), QString("“dog” is removed from the notebook"));
        QCOMPARE(savedWords(), QStringList());
    }

    void formSavesItsLemma()
    {
        openFirstHit("cats");
        QCOMPARE(pageWord(), QString("cats → cat"));
        action("actionSaveWord")->trigger();
        QCOMPARE(savedWords(), QStringList({"cat"}));
        openFirstHit("cat");
        QCOMPARE(pageWord(), QString("cat"));
        QVERIFY(action("actionSaveWord")->isChecked());
    }

    void resultRowMenuSaves()
    {
        searchEdit()->setFocus();
        QTest::keyClicks(searchEdit(), "hou");
        QCOMPARE(resultList()->count(), 1);
        QCOMPARE(resultList()->contextMenuPolicy(), Qt::CustomContextMenu);
        bool offered = false;
        QTimer::singleShot(0, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction *entry : menu->actions())
                if (entry->text() == "&Save to the Notebook") {
                    offered = true;
                    menu->setActiveAction(entry);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            menu->close();
        });
        const QRect row = resultList()->visualItemRect(resultList()->item(0));
        emit resultList()->customContextMenuRequested(row.center());
        QVERIFY(offered);
        QCOMPARE(savedWords(), QStringList({"house"}));
        QVERIFY(control()->isSaved(resultList()->item(0)->data(ResultLinkRole).toString()));
    }

    void wordListNewestFirstFilterOpenRemove()
    {
        for (const char *word : {"dog", "house", "книга"}) {
            openFirstHit(word);
            action("actionSaveWord")->trigger();
        }
        QTest::keyClick(searchEdit(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        auto *dialog = window->findChild<NotebookListDialog *>("wordListDialog");
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(rowWords(dialog), QStringList({"книга", "house", "dog"}));
        // Each row shows its dictionary's icon and the word's first translation.
        const QModelIndex first = dialog->view()->model()->index(0, 0);
        QVERIFY(!qvariant_cast<QIcon>(first.data(Qt::DecorationRole)).isNull());
        QCOMPARE(first.data(ResultPreviewRole).toString(), QString("book"));
        QTest::keyClicks(dialog->filterBox(), "HO");
        QCOMPARE(rowWords(dialog), QStringList({"house"}));
        QTest::keyClick(dialog->filterBox(), Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(pageWord(), QString("house"));

        dialog = control()->showWordList();
        QVERIFY(dialog);
        QCOMPARE(rowWords(dialog), QStringList({"книга", "house", "dog"}));
        dialog->view()->setCurrentIndex(dialog->view()->model()->index(1, 0));
        QTest::keyClick(dialog->view(), Qt::Key_Delete);
        QCOMPARE(rowWords(dialog), QStringList({"книга", "dog"}));
        QCOMPARE(savedWords(), QStringList({"книга", "dog"}));
        QVERIFY(!action("actionSaveWord")->isChecked()); // house is on show
        dialog->close();
    }

    // A word saved before the dictionaries were built anew, whose link leads elsewhere now: the
    // list searches for it instead of opening a wrong page.
    void movedEntrySearchedFor()
    {
        NotebookEntry moved;
        moved.entryId = 4; // house's entry in the fixture, kept under dog's name
        moved.link = wordLink(3, 4);
        moved.word = "dog";
        moved.dictionaryId = 5;
        QVERIFY(control()->store()->save(moved, 1));
        NotebookListDialog *dialog = control()->showWordList();
        QCOMPARE(rowWords(dialog), QStringList({"dog"}));
        QTest::keyClick(dialog->filterBox(), Qt::Key_Return);
        QCOMPARE(window->findChild<QStackedWidget *>()->currentIndex(), 1);
        QCOMPARE(resultList()->item(0)->data(ResultWordRole).toString(), QString("dog"));
    }

    void historyKeptAcrossRunsGroupedAndCleared()
    {
        openFirstHit("dog");
        openFirstHit("house");
        openFirstHit("dog");
        newWindow(); // a restart
        QTest::keyClick(searchEdit(), Qt::Key_H, Qt::ControlModifier);
        auto *dialog = window->findChild<NotebookListDialog *>("historyDialog");
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        // Today's heading, then each page once, the latest first.
        QCOMPARE(rowWords(dialog), QStringList({"#", "dog", "house"}));
        const QModelIndex heading = dialog->view()->model()->index(0, 0);
        QCOMPARE(heading.data(ResultWordRole).toString(),
                 QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
        QTest::keyClicks(dialog->filterBox(), "hou");
        QCOMPARE(rowWords(dialog), QStringList({"#", "house"}));
        dialog->filterBox()->clear();
        // Removing a row removes every opening of that page that day.
        dialog->view()->setCurrentIndex(dialog->view()->model()->index(1, 0));
        QTest::keyClick(dialog->view(), Qt::Key_Delete);
        QCOMPARE(rowWords(dialog), QStringList({"#", "house"}));

        // Not kept while the setting says so, and the setting outlives the window.
        QAction *keep = action("actionKeepHistory");
        QVERIFY(keep->isChecked());
        keep->trigger();
        openFirstHit("книга");
        QCOMPARE(rowWords(dialog), QStringList({"#", "house"}));
        newWindow();
        QVERIFY(!action("actionKeepHistory")->isChecked());
        action("actionKeepHistory")->trigger();
        openFirstHit("книга");
        dialog = control()->showHistory();
        QCOMPARE(rowWords(dialog), QStringList({"#", "книга", "house"}));

        QTimer::singleShot(0, this, [] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            box->button(QMessageBox::Yes)->click();
        });
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text() == "&Clear All…")
                button->click();
        QCOMPARE(rowWords(dialog), QStringList());
        QCOMPARE(status(), QString("The history is cleared"));
    }

    void reviewFromTheKeyboard()
    {
        for (const char *word : {"dog", "house"}) {
            openFirstHit(word);
            action("actionSaveWord")->trigger();
        }
        QTest::keyClick(searchEdit(), Qt::Key_R, Qt::ControlModifier);
        auto *review = window->findChild<ReviewDialog *>();
        QVERIFY(review);
        QVERIFY(review->isVisible());
        auto *count = review->findChild<QLabel *>("reviewCount");
        QCOMPARE(count->text(), QString("Due: 2 · reviewed: 0"));
        QCOMPARE(review->currentWord(), QString("dog")); // new words in saving order
        QTest::keyClick(review, Qt::Key_3);              // no grade before the page shows
        QCOMPARE(review->remaining(), 2);
        QTest::keyClick(review, Qt::Key_Space);
        QVERIFY(review->isAnswerShown());
        auto *page = review->findChild<DictBrowser *>();
        QVERIFY(page->isVisible());
        QVERIFY(page->pageHtml().contains("an animal that barks"));
        const auto *good = review->findChild<QPushButton *>("grade3");
        QVERIFY(good->isVisible());
        QVERIFY2(good->text().startsWith("3 Good · "), qPrintable(good->text()));
        QTest::keyClick(review, Qt::Key_3);
        QCOMPARE(review->remaining(), 1);
        QCOMPARE(review->currentWord(), QString("house"));
        QCOMPARE(count->text(), QString("Due: 1 · reviewed: 1"));
        QTest::keyClick(review, Qt::Key_Space);
        QTest::keyClick(review, Qt::Key_1);
        QCOMPARE(review->remaining(), 0);
        QCOMPARE(review->findChild<QLabel *>("reviewWord")->text(), QString("All done"));

        NotebookStore store;
        QCOMPARE(store.open(notebookPath()), NotebookStore::Opened::Ready);
        const int today = notebookDay(QDateTime::currentMSecsSinceEpoch());
        QCOMPARE(store.dueCount(today), 0);
        const QList<SavedWord> saved = store.savedWords(); // house, dog
        QCOMPARE(saved.at(1).card.dueDay,
                 ReviewSchedule::review({}, ReviewSchedule::Grade::Good, today).dueDay);
        QCOMPARE(saved.at(0).card.dueDay, today + 1);
        review->close();
    }

    void damagedNotebookSetAsideAndSaid()
    {
        delete window;
        window = nullptr;
        QDir().mkpath(QFileInfo(notebookPath()).absolutePath());
        QFile file(notebookPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a notebook");
        file.close();
        newWindow();
        QTRY_VERIFY(status().startsWith("The notebook was damaged: it was set aside as "));
        const QStringList aside = QDir(QFileInfo(notebookPath()).absolutePath())
                                      .entryList({"notebook.sqlite.damaged-*"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY(status().contains(aside.first()));
        openFirstHit("dog");
        action("actionSaveWord")->trigger();
        QCOMPARE(savedWords(), QStringList({"dog"}));
    }

    void withoutANotebookTheWindowGoesOn()
    {
        delete window;
        window = nullptr;
        // The data folder cannot be made: a file holds its place.
        const QString folder = QFileInfo(notebookPath()).absolutePath();
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        newWindow();
        openFirstHit("dog");
        QCOMPARE(pageWord(), QString("dog"));
        QVERIFY(status().startsWith("The notebook ") && status().contains("cannot be opened"));
        action("actionSaveWord")->trigger();
        QVERIFY(!action("actionSaveWord")->isChecked());
        QVERIFY(!control()->showWordList());
        openFirstHit("house");
        QCOMPARE(pageWord(), QString("house"));
        QFile::remove(folder);
    }

    void exportsWrittenAndSaid()
    {
        for (const char *word : {"dog", "книга"}) {
            openFirstHit(word);
            action("actionSaveWord")->trigger();
        }
        QTemporaryDir out;
        QList<NotebookEntry> entries;
        for (const SavedWord &word : control()->store()->savedWords())
            entries.append(word.entry);
        const QString text = out.filePath("words.tsv");
        QVERIFY(control()->writeExport(text, entries, "Words", false));
        QCOMPARE(status(), QString("Words written to %1: 2").arg(text));
        QFile file(text);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.mid(3), QStringList({"книга\t\tbook\tBulgarian / English",
                                            "dog\t\tan animal that barks\tEnglish Dictionary"}));
        const QString deck = out.filePath("words.apkg");
        QVERIFY(control()->writeExport(deck, entries, "Words", true));
        QFile package(deck);
        QVERIFY(package.open(QIODevice::ReadOnly));
        QVERIFY(package.read(4) == QByteArray("PK\x03\x04", 4));
        QVERIFY(!control()->writeExport(out.filePath("no/such/folder/w.tsv"), entries, "W", false));
        QVERIFY(status().endsWith("could not be written"));
    }

    void shortcutsListed()
    {
        const QList<ShortcutEntry> entries = windowShortcuts(window);
        QMap<QString, QString> page;
        for (const ShortcutEntry &entry : entries)
            for (const QKeySequence &key : entry.keys)
                page[entry.description] += key.toString(QKeySequence::NativeText);
        QCOMPARE(page.value("Save Word"), QString("Ctrl+D"));
        QCOMPARE(page.value("Saved Words"), QString("Ctrl+Shift+D"));
        QCOMPARE(page.value("History"), QString("Ctrl+H"));
        QCOMPARE(page.value("Review Saved Words"), QString("Ctrl+R"));
    }
};

QTEST_MAIN(TestNotebookWindow)
#include "tst_notebookwindow.moc"
