#include "app/startup.h"
#include "content/contentstore.h"
#include "fixturedatabase.h"
#include "product.h"
#include "ui/dictbrowser.h"
#include "ui/mainwindow.h"
#include "ui/searchresultdelegate.h"
#include "ui/shortcutsdialog.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

// Runs twice (tests/CMakeLists.txt): on a Bulgarian desktop (LANG=bg_BG.UTF-8, LANGUAGE=bg),
// where every text of ours must be Bulgarian, and in the C locale, where it must be today's
// English; LUMORA_EXPECT_LANGUAGE says which of the two this run is.
class TestTranslation : public QObject
{
    Q_OBJECT

    QTemporaryDir settingsDir;
    // The fixture and the window are made in initTestCase and deleted by hand in cleanupTestCase,
    // where their order matters.
    FixtureDatabase *fixture = nullptr;
    MainWindow *window = nullptr;
    // Set once from the environment. Several functions have a local of the same name, fetched from
    // their table, and must write this->bulgarian to reach this one.
    bool bulgarian = false;

    // This lookup and the next two go by type alone, so they rely on the window having no other
    // line edit, combo box or list that findChild could return first.
    QLineEdit *searchEdit() { return window->findChild<QLineEdit *>(); }
    QComboBox *modeCombo() { return window->findChild<QComboBox *>(); }
    QListWidget *resultList() { return window->findChild<QListWidget *>(); }
    DictBrowser *webView() { return window->findChild<DictBrowser *>("webView"); }
    QAction *backAction() { return window->findChild<QAction *>("actionBack"); }
    // Positions count separators too, because actions() lists them. Menu 0 is Edit and menu 1 is
    // View.
    QList<QAction *> menu(int index)
    {
        return window->menuBar()->actions().at(index)->menu()->actions();
    }
    QList<QAction *> viewSubmenu(int index) { return menu(1).at(index)->menu()->actions(); }

    // The text on screen that a row of the texts table names.
    QString shown(const QString &what)
    {
        const QString item = what.section(':', 1);
        if (what == "title")
            return window->windowTitle();
        if (what == "placeholder")
            return searchEdit()->placeholderText();
        if (what.startsWith("mode:"))
            return modeCombo()->itemText(item.toInt());
        if (what.startsWith("menubar:"))
            return window->menuBar()->actions().at(item.toInt())->text();
        if (what.startsWith("edit:"))
            return menu(0).at(item.toInt())->text();
        if (what.startsWith("view:"))
            return menu(1).at(item.toInt())->text();
        if (what.startsWith("theme:"))
            return viewSubmenu(0).at(item.toInt())->text();
        if (what.startsWith("accent:"))
            return viewSubmenu(1).at(item.toInt())->text();
        if (what == "back")
            return backAction()->text();
        if (what == "back tooltip")
            return backAction()->toolTip();
        if (what == "failure box")
            return databaseFailureText();
        if (what == "failure box: the file and why") {
            QString reason;
            openDatabase("/nonexistent/content-all.db", &reason);
            fixture->open(); // the failed open let go of the fixture
            return databaseFailureDetail("/nonexistent/content-all.db", reason);
        }
        return "no such row";
    }

private slots:
    void initTestCase()
    {
        const QByteArray expected = qgetenv("LUMORA_EXPECT_LANGUAGE");
        // A run without the variable fails at once; guessing the language from the locale would
        // let a wrong setup agree with itself.
        QVERIFY2(expected == "bg" || expected == "en", "LUMORA_EXPECT_LANGUAGE is bg or en");
        bulgarian = expected == "bg";
        // The result tells whether Bulgarian was chosen, so a run whose locale does not fit the
        // expected language stops here. The call comes before the window is made, so that the
        // window's texts are translated as they are created.
        QCOMPARE(installTranslations(qApp), bulgarian);
        // Keeps the test away from the user's own settings. It has to come before the first
        // QSettings object, as paths set later do not affect existing ones.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());

        // Headwords whose prefixes find 1, 2, 5 and 21 entries, each entry its own word.
        QList<FixtureWord> words;
        QList<FixtureEntry> entries;
        auto add = [&](const QString &word) {
            // Ids count from 1, and the same number serves the word and its entry: solo is 1, pair
            // 2, paired 3.
            const int id = words.size() + 1;
            words.append({id, word});
            entries.append({id, 5, "a meaning of " + word});
        };
        add("solo");
        add("pair");
        // "pair" is a prefix of this word as well as a word itself, which makes the two hits.
        add("paired");
        for (char c = 'a'; c < 'a' + 5; ++c)
            add(QString("quint") + c);
        // The letters a to u, 21 headwords from "scorea" to "scoreu".
        for (char c = 'a'; c < 'a' + 21; ++c)
            add(QString("score") + c);
        fixture = new FixtureDatabase(words, entries);
        QVERIFY(fixture->isValid());
        QVERIFY(fixture->open());

        // Cleared before the window is built, so that it starts from the default theme and accent.
        QSettings(LUMORA_TEST_ORG, "Lumora").clear();
        window = new MainWindow;
        setMainWindow(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanupTestCase()
    {
        // The window goes first, while the database it searches is still open; the database is
        // closed before the fixture behind it is deleted.
        delete window;
        window = nullptr;
        closeDatabase();
        delete fixture;
    }

    // Every description and key list of the shortcuts page shows whole, in either language.
    void shortcutsPageFitsItsTexts()
    {
        ShortcutsDialog dialog(windowShortcuts(window), window);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QTableWidget *table = dialog.table();
        QVERIFY(table->rowCount() > 15);
        const QFontMetrics metrics(table->font());
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < 2; ++column) {
                const QTableWidgetItem *item = table->item(row, column);
                const QRect cell = table->visualItemRect(item);
                const int needed = metrics.horizontalAdvance(item->text());
                // A line wider than its cell has been wrapped onto a taller row, not cut.
                const int lines = (needed + cell.width() - 1) / qMax(1, cell.width() - 8);
                QVERIFY2(cell.width() > needed || cell.height() >= lines * metrics.height(),
                         qPrintable(QString("%1: %2 px in a cell of %3")
                                        .arg(item->text())
                                        .arg(needed)
                                        .arg(cell.width())));
            }
        }
        // The window is as wide as the longest line needs, on this screen.
        QVERIFY(table->visualItemRect(table->item(0, 0)).right() <= table->viewport()->width());
    }

    void texts_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("bulgarian");
        QTest::newRow("title") << QString("Lumora for PC v" LUMORA_VERSION)
                               << QString("Lumora за PC v" LUMORA_VERSION);
        QTest::newRow("placeholder") << "Search Lumora"
                                     << "Търсене в Lumora";
        QTest::newRow("mode:0") << "Search All"
                                << "Всички речници";
        QTest::newRow("mode:1") << "English only"
                                << "Само английски";
        QTest::newRow("mode:2") << "Bulgarian related"
                                << "Български речници";
        QTest::newRow("menubar:0") << "&Edit"
                                   << "&Редактиране";
        QTest::newRow("menubar:1") << "&View"
                                   << "&Изглед";
        QTest::newRow("edit:0") << "Cu&t"
                                << "&Изрязване";
        QTest::newRow("edit:1") << "&Copy"
                                << "&Копиране";
        QTest::newRow("edit:2") << "&Paste"
                                << "&Поставяне";
        QTest::newRow("edit:4") << "Focus &Search"
                                << "Към &търсенето";
        QTest::newRow("view:0") << "&Theme"
                                << "&Тема";
        QTest::newRow("view:1") << "&Accent"
                                << "&Акцентен цвят";
        QTest::newRow("theme:0") << "&System"
                                 << "&Системна";
        QTest::newRow("theme:1") << "&Light"
                                 << "С&ветла";
        QTest::newRow("theme:2") << "&Dark"
                                 << "&Тъмна";
        QTest::newRow("accent:0") << "Crimson"
                                  << "Ален";
        QTest::newRow("accent:4") << "Azure"
                                  << "Лазурен";
        QTest::newRow("accent:5") << "Amethyst"
                                  << "Аметистов";
        QTest::newRow("back") << "Go Back"
                              << "Назад";
        QTest::newRow("back tooltip") << "Go Back (Alt + Left)"
                                      << "Назад (Alt + стрелка наляво)";
        QTest::newRow("failure box")
            << "Database initialization failed!\nApplication will now quit."
            << "Базата данни не може да бъде отворена!\nПриложението ще бъде затворено.";
        QTest::newRow("failure box: the file and why")
            << "/nonexistent/content-all.db: the file does not exist"
            << "/nonexistent/content-all.db: файлът не съществува";
    }
    void texts()
    {
        QFETCH(QString, english);
        QFETCH(QString, bulgarian);
        QCOMPARE(shown(QTest::currentDataTag()), this->bulgarian ? bulgarian : english);
    }

    void statusMessages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("hits");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("bulgarian");
        // Zero takes the plural in both languages.
        QTest::newRow("0") << "zzz" << 0 << "Found 0 words"
                           << "Намерени са 0 думи";
        QTest::newRow("1") << "solo" << 1 << "Found 1 word"
                           << "Намерена е 1 дума";
        QTest::newRow("2") << "pair" << 2 << "Found 2 words"
                           << "Намерени са 2 думи";
        QTest::newRow("5") << "quint" << 5 << "Found 5 words"
                           << "Намерени са 5 думи";
        // Bulgarian uses the singular for 1 alone, so 21 takes the plural although it ends in 1,
        // which a rule borrowed from Russian would get wrong.
        QTest::newRow("21") << "score" << 21 << "Found 21 words"
                            << "Намерени са 21 думи";
    }
    void statusMessages()
    {
        QFETCH(QString, text);
        QFETCH(int, hits);
        QFETCH(QString, english);
        QFETCH(QString, bulgarian);
        // The list and the status bar are read right after this call with no wait between, so the
        // search has to finish within the text change.
        searchEdit()->setText(text);
        // Without hits the list offers a search in the definitions, a row that is no hit.
        int hitRows = 0;
        // Kind 0 is a hit. For "zzz" the offered row has another kind, so the count stays 0
        // although the list is not empty.
        for (int i = 0; i < resultList()->count(); ++i)
            hitRows += resultList()->item(i)->data(ResultKindRole).toInt() == 0 ? 1 : 0;
        QCOMPARE(hitRows, hits);
        QCOMPARE(window->statusBar()->currentMessage(), this->bulgarian ? bulgarian : english);
    }

    // Qt's own catalogue: the search box's standard context menu speaks the same language.
    void standardContextMenu()
    {
        // The caller owns this menu, and the scoped pointer deletes it even when a check below
        // returns early.
        QScopedPointer<QMenu> menu(searchEdit()->createStandardContextMenu());
        QStringList texts;
        for (QAction *action : menu->actions()) {
            // Qt may write the shortcut after a tab, so "&Copy\tCtrl+C" is cut to "&Copy".
            if (!action->isSeparator())
                texts.append(action->text().section('\t', 0, 0));
        }
        QVERIFY(texts.size() >= 5);
        if (bulgarian)
            QVERIFY2(texts.contains("&Копиране") && !texts.contains("&Copy"),
                     qPrintable(texts.join(", ")));
        else
            QVERIFY2(texts.contains("&Copy") && texts.contains("&Paste"),
                     qPrintable(texts.join(", ")));
    }

    // Our texts on the home and licence pages; the licence itself is never translated.
    void pages()
    {
        // Earlier rows leave a search behind; an empty box brings the home page back.
        searchEdit()->clear();
        const QString home = webView()->pageHtml();
        const QStringList english = {"English Dictionary",  "English / Bulgarian",
                                     "Bulgarian / English", "Bulgarian Dictionary",
                                     "Bulgarian Thesaurus", "Contact us"};
        const QStringList bulgarianNames = {
            "Английски тълковен речник",  "Англо-български",
            "Българо-английски",          "Български тълковен речник",
            "Български синонимен речник", "Връзка с нас"};
        for (int i = 0; i < english.size(); ++i) {
            // The brackets around the name demand that it is the whole text of an element, not
            // part of a longer one or of an attribute.
            QVERIFY2(home.contains(">" + (bulgarian ? bulgarianNames : english).at(i) + "<"),
                     qPrintable(english.at(i)));
            // The other language's name must be absent too, or a page holding both would pass.
            QVERIFY2(!home.contains(">" + (bulgarian ? english : bulgarianNames).at(i) + "<"),
                     qPrintable(english.at(i)));
        }
        // The English page is the one the resources have always held.
        if (!bulgarian) {
            QFile file(":/assets/main.html");
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The comparison is exact, so pageHtml has to give the page as it was set and not Qt's
            // own rewriting of it.
            QCOMPARE(home, QString::fromUtf8(file.readAll()));
        }

        // Emitting the signal stands in for a click on the link, without having to find its place
        // on the page.
        emit webView()->anchorClicked(QUrl("vellox://wordnet_lic"));
        const QString licence = webView()->pageHtml();
        // Each of these two lines works in both runs: the title in the run's language must be
        // there and the other one must not.
        QCOMPARE(licence.contains(">Лиценз на WordNet 3.0<"), bulgarian);
        QCOMPARE(licence.contains(">WordNet 3.0 license<"), !bulgarian);
        QVERIFY(licence.contains("WordNet 3.0 Copyright 2006 by Princeton University."));
        QVERIFY(licence.contains("src=\"logo.png\""));
    }

    // Menu titles are translated, the stored settings and the key sequences are not.
    void keysStayAsWritten()
    {
        QAction *dark = viewSubmenu(0).at(2);
        dark->trigger();
        // A new QSettings object reads what was stored, not what the window remembers. A
        // translated title saved here would be unreadable after a change of language.
        QCOMPARE(QSettings(LUMORA_TEST_ORG, "Lumora").value("theme").toString(), QString("dark"));
        // Puts the theme back to following the desktop, besides checking a second value.
        viewSubmenu(0).at(0)->trigger();
        QCOMPARE(QSettings(LUMORA_TEST_ORG, "Lumora").value("theme").toString(), QString("system"));
        QAction *azure = viewSubmenu(1).at(4);
        azure->trigger();
        QCOMPARE(QSettings(LUMORA_TEST_ORG, "Lumora").value("accent").toString(), QString("Azure"));
        QCOMPARE(window->accentName(), QString("Azure"));
        // The English name travels in the action's data, as its text is "Лазурен" in a Bulgarian
        // run; code that needs the accent must not read the text.
        QCOMPARE(azure->data().toString(), QString("Azure"));

        QCOMPARE(backAction()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Left));
        QCOMPARE(menu(0).at(4)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
        QCOMPARE(menu(0).at(1)->shortcut(), QKeySequence(QKeySequence::Copy));
    }

    // The expected answers follow three rules: a C locale is never Bulgarian; otherwise whichever
    // of English and Bulgarian comes first in the list decides; and a list with neither gives
    // English.
    void interfaceLanguage_data()
    {
        QTest::addColumn<QLocale::Language>("system");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<bool>("bulgarian");
        // The lists as Qt reports them for these environments.
        QTest::newRow("LANG=bg_BG.UTF-8")
            << QLocale::Bulgarian << QStringList{"bg-BG", "bg-Cyrl-BG", "bg"} << true;
        QTest::newRow("LANG=en_US.UTF-8 LC_MESSAGES=bg_BG.UTF-8")
            << QLocale::Bulgarian << QStringList{"bg-BG", "bg-Cyrl-BG", "bg"} << true;
        QTest::newRow("LANG=en_US.UTF-8 LANGUAGE=bg")
            << QLocale::Bulgarian << QStringList{"bg", "bg-Cyrl-BG", "bg-BG"} << true;
        QTest::newRow("LANG=bg_BG.UTF-8 LANGUAGE=en")
            << QLocale::English << QStringList{"en", "en-Latn-US", "en-US"} << false;
        // German has no translation here and is passed over, so the next choice, Bulgarian, is
        // taken.
        QTest::newRow("LANG=de_DE.UTF-8 LANGUAGE=de:bg")
            << QLocale::German
            << QStringList{"de", "de-Latn-DE", "de-DE", "bg", "bg-Cyrl-BG", "bg-BG"} << true;
        // English needs no catalogue but still counts as a match, so the search through the list
        // ends before Bulgarian.
        QTest::newRow("LANG=bg_BG.UTF-8 LANGUAGE=en:bg")
            << QLocale::English
            << QStringList{"en", "en-Latn-US", "en-US", "bg", "bg-Cyrl-BG", "bg-BG"} << false;
        QTest::newRow("LANG=fr_FR.UTF-8")
            << QLocale::French << QStringList{"fr-FR", "fr-Latn-FR", "fr"} << false;
        QTest::newRow("LANG=C") << QLocale::C << QStringList{"C"} << false;
        // The list asks for Bulgarian, but the C locale overrides it; the list alone is therefore
        // not enough, and the system language is passed as well.
        QTest::newRow("LANG=C LANGUAGE=bg")
            << QLocale::C << QStringList{"bg", "bg-Cyrl-BG", "bg-BG"} << false;
        QTest::newRow("LC_ALL=C LANG=bg_BG.UTF-8") << QLocale::C << QStringList{"C"} << false;
    }
    void interfaceLanguage()
    {
        QFETCH(QLocale::Language, system);
        QFETCH(QStringList, uiLanguages);
        QFETCH(bool, bulgarian);
        // Both inputs are arguments, so these rows give the same answers in either run.
        QCOMPARE(prefersBulgarian(system, uiLanguages), bulgarian);
    }
};

// The full application is needed for widgets, and it exists before initTestCase, which passes qApp
// on.
QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
