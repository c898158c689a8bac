#include "appearance/accent.h"
#include "appearance/contrast.h"
#include "content/contentstore.h"
#include "fixturedatabase.h"
#include "pages/wordlink.h"
#include "ui/colorscheme.h"
#include "ui/dictbrowser.h"
#include "ui/mainwindow.h"
#include "ui/searchresultdelegate.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

class TestAppearance : public QObject
{
    Q_OBJECT

    QTemporaryDir settingsDir;
    // Made in initTestCase after the settings path is set, and deleted in cleanupTestCase.
    FixtureDatabase *fixture = nullptr;

    // QSettings cannot be copied; the returned object is built directly in the caller. Objects of
    // one process with the same names share their values, so what a test sets here is visible to
    // the window without a sync, and the other way round.
    static QSettings store() { return QSettings(LUMORA_TEST_ORG, "Lumora"); }

    // Searches the second menu of the menu bar for a submenu by its exact text, the & of the
    // shortcut included. With no match the list is empty: checked then gives an empty string and
    // named gives null, so a caller that triggers the result needs a title that exists.
    static QList<QAction *> menuActions(MainWindow &window, const QString &title)
    {
        QMenu *view = window.menuBar()->actions().at(1)->menu();
        for (QAction *action : view->actions()) {
            if (action->text() == title)
                return action->menu()->actions();
        }
        return {};
    }
    // Joins the data of all checked actions, so that one comparison shows both that the right
    // entry is checked and that no other is: two would read as "light,dark", none as an empty
    // string.
    static QString checked(const QList<QAction *> &actions)
    {
        QStringList names;
        for (QAction *action : actions) {
            if (action->isChecked())
                names.append(action->data().toString());
        }
        return names.join(',');
    }
    static QAction *named(const QList<QAction *> &actions, const QString &data)
    {
        for (QAction *action : actions) {
            if (action->data().toString() == data)
                return action;
        }
        return nullptr;
    }
    // The rules the document applies to its classes, where the accent and the page background
    // arrive; the page's own HTML is not part of it.
    static QString pageStyle(MainWindow &window)
    {
        return window.findChild<DictBrowser *>("webView")->document()->defaultStyleSheet();
    }
    static QString toolbarSheet(MainWindow &window)
    {
        return window.findChild<QToolBar *>("mainToolBar")->styleSheet();
    }

private slots:
    void initTestCase()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        fixture = new FixtureDatabase({{1, "cat"}}, {{1, 5, "I. n.\n1. a CAT and a cat"}});
        QVERIFY(fixture->open());
    }
    void init()
    {
        store().clear();
        ColorSchemeHints::instance()->setColorScheme(ColorSchemeHints::Scheme::Unknown);
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
    void cleanupTestCase()
    {
        // The database is closed before the fixture that opened it is deleted.
        closeDatabase();
        delete fixture;
    }

    // Names must match exactly. "Azure" has a shade for dark and one for light, while "Teal",
    // "azure" and the empty name get the default accent Crimson: #D62130 in light, #FF99A0 in
    // dark.
    void accentRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("colour");
        QTest::newRow("azure dark") << "Azure" << true << "#83B9FF";
        QTest::newRow("azure light") << "Azure" << false << "#1F6FE5";
        QTest::newRow("unknown name") << "Teal" << false << "#D62130";
        QTest::newRow("empty name") << "" << true << "#FF99A0";
        QTest::newRow("other case") << "azure" << false << "#D62130";
        QTest::newRow("amethyst dark") << "Amethyst" << true << "#C2A1F8";
    }
    void accentRules()
    {
        QFETCH(QString, name);
        QFETCH(bool, dark);
        QFETCH(QString, colour);
        QCOMPARE(
            Accent::cssRules(name, dark),
            QString(".roman { color:%1; }\n.sense_num { color:%1; }\n.headword { color:%1; "
                    "}\n.example_headword { color:%1; }\n.match { color:%1; font-weight:bold; }\n")
                .arg(colour));
        QCOMPARE(Accent::defaultName(), QString("Crimson"));
        QCOMPARE(Accent::all().size(), 6);
    }

    // Every text the accent colours, on the page and in the selected result row, reads at
    // 4.5:1 or better against what is behind it, in each theme and accent.
    void accentTextsLegible_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("accent");
        for (const char *theme : {"light", "dark", "system"}) {
            for (const Accent::Entry &entry : Accent::all())
                QTest::addRow("%s %s", theme, qPrintable(entry.name)) << theme << entry.name;
        }
    }
    void accentTextsLegible()
    {
        QFETCH(QString, theme);
        QFETCH(QString, accent);
        store().setValue("theme", theme);
        store().setValue("accent", accent);
        MainWindow window;
        window.show();

        const QString css = pageStyle(window);
        const QRegularExpression background("body \\{[^}]*background-color:([#a-z0-9]+);");
        const QRegularExpression accentColour("\\.roman \\{ color:(#[0-9A-Fa-f]{6}); \\}");
        const QRegularExpressionMatch page = background.match(css);
        const QRegularExpressionMatch shade = accentColour.match(css);
        QVERIFY2(page.hasMatch() && shade.hasMatch(), qPrintable(css));
        const double onPage = Contrast::ratio(QColor(shade.captured(1)), QColor(page.captured(1)));
        QVERIFY2(onPage >= 4.5,
                 qPrintable(
                     QString("%1 on %2: %3").arg(shade.captured(1), page.captured(1)).arg(onPage)));

        const QPalette palette = window.findChild<QListWidget *>()->palette();
        for (bool selected : {true, false}) {
            const ResultRowColors row = resultRowColors(palette, selected);
            const double word = Contrast::ratio(row.word, row.fill);
            const double preview = Contrast::ratio(Contrast::over(row.preview, row.fill), row.fill);
            QVERIFY2(word >= 4.5 && preview >= 4.5,
                     qPrintable(QString("selected %1 on %2: word %3, preview %4")
                                    .arg(selected)
                                    .arg(row.fill.name())
                                    .arg(word)
                                    .arg(preview)));
        }
        // The selected row is still filled with the accent of the table.
        const Accent::Entry &entry = Accent::find(accent);
        const bool dark = css.contains("#2e2e2e");
        QCOMPARE(palette.color(QPalette::Highlight),
                 QColor(dark ? entry.darkColor : entry.lightColor));
    }

    void contrastArithmetic()
    {
        QCOMPARE(Contrast::ratio(Qt::black, Qt::white), 21.0);
        QCOMPARE(Contrast::ratio(QColor("#777777"), QColor("#777777")), 1.0);
        // A colour already legible stays as it is; one that is not moves only as far as needed.
        QCOMPARE(Contrast::legibleOn(QColor("#D62130"), Qt::white), QColor("#D62130"));
        const QColor goldenrod = Contrast::legibleOn(QColor("#B8860B"), Qt::white);
        QVERIFY(Contrast::ratio(goldenrod, Qt::white) >= 4.5);
        QVERIFY(Contrast::ratio(goldenrod.lighter(103), Qt::white) < 4.6);
        QCOMPARE(goldenrod.hslHue(), QColor("#B8860B").hslHue());
        QCOMPARE(Contrast::textOn(QColor("#B8860B")), QColor(Qt::black));
        QCOMPARE(Contrast::textOn(QColor("#6D34C9")), QColor(Qt::white));
        // Half-transparent black on white is mid grey.
        QCOMPARE(Contrast::over(QColor(0, 0, 0, 128), Qt::white).red(), 127);
    }

    void firstRunWritesThemeAndAccentOnly()
    {
        {
            MainWindow window;
            window.show();
            QCOMPARE(checked(menuActions(window, "&Theme")), QString("system"));
            QCOMPARE(checked(menuActions(window, "&Accent")), QString("Crimson"));
            QVERIFY(toolbarSheet(window).isEmpty());
            QVERIFY(pageStyle(window).contains("background-color:white"));
            QVERIFY(pageStyle(window).contains(".roman { color:#D62130; }"));
            window.close();
        }
        // Read after the window is closed and gone, when the geometry has been saved too. The
        // search mode must still be absent: showing its default does not store it.
        QSettings settings = store();
        QCOMPARE(settings.value("theme").toString(), QString("system"));
        QCOMPARE(settings.value("accent").toString(), QString("Crimson"));
        QVERIFY(settings.contains("geometry"));
        QVERIFY(!settings.contains("search_mode"));
    }

    // A start that only restores the settings leaves their file alone: a rewrite would come
    // before the first frame. Closing the window still saves its geometry.
    void restoringWritesNothing()
    {
        QString path;
        {
            // The block ends the life of this object, whose destructor writes the values to the
            // file. Only then can the file's time be set back without a later write undoing it.
            QSettings settings = store();
            settings.setValue("theme", "dark");
            settings.setValue("accent", "Azure");
            settings.setValue("search_mode", 2);
            path = settings.fileName();
        }
        // A day back, so that any write during the test stands out even where file times are
        // coarse.
        const QDateTime longAgo = QDateTime::currentDateTime().addDays(-1);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
        {
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // QSettings writes its changes from the event loop, so a stray setValue at the start
            // would show in the file's time only after events have run.
            QTest::qWait(50);
            QCOMPARE(checked(menuActions(window, "&Theme")), QString("dark"));
            QCOMPARE(window.findChild<QComboBox *>()->currentIndex(), 2);
            QCOMPARE(QFileInfo(path).lastModified(), longAgo);
            window.close();
        }
        QVERIFY(QFileInfo(path).lastModified() > longAgo);
        QVERIFY(store().contains("geometry"));
    }

    void storedSearchMode_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<QVariant>("written");
        QTest::newRow("bulgarian related") << QVariant(2) << 2 << QVariant(2);
        // The default, and the stored value left as it was rather than -1.
        QTest::newRow("out of range") << QVariant(7) << 0 << QVariant(7);
        QTest::newRow("not a number") << QVariant("abc") << 0 << QVariant("abc");
    }
    void storedSearchMode()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, index);
        QFETCH(QVariant, written);
        store().setValue("search_mode", stored);
        MainWindow window;
        QCOMPARE(window.findChild<QComboBox *>()->currentIndex(), index);
        QCOMPARE(store().value("search_mode").toString(), written.toString());
    }

    void darkTheme()
    {
        store().setValue("theme", "dark");
        MainWindow window;
        window.show();
        QVERIFY(window.isDark());
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor("#2e2e2e"));
        QCOMPARE(QApplication::palette().color(QPalette::Base), QColor("#252525"));
        QCOMPARE(QApplication::palette().color(QPalette::Disabled, QPalette::Text),
                 QColor("#9a9a9a"));
        QCOMPARE(toolbarSheet(window), QString("QToolBar { background:#2e2e2e; border:0px; }"));
        QVERIFY(pageStyle(window).contains("background-color:#2e2e2e"));
        QVERIFY(pageStyle(window).contains(".roman { color:#FF99A0; }"));
        QCOMPARE(checked(menuActions(window, "&Theme")), QString("dark"));
        // The dark shade of Crimson is light: selected rows get black text.
        const QPalette list = window.findChild<QListWidget *>()->palette();
        // The fill is read from the inactive group and the text from the active one, so setting
        // the accent in a single group of the list's palette would not be enough.
        QCOMPARE(list.color(QPalette::Inactive, QPalette::Highlight), QColor("#FF99A0"));
        QCOMPARE(list.color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::black));
        QCOMPARE(ColorSchemeHints::instance()->colorScheme(), ColorSchemeHints::Scheme::Dark);

        // Light after dark.
        named(menuActions(window, "&Theme"), "light")->trigger();
        QVERIFY(!window.isDark());
        // The expected colour comes from the style itself, so this holds on any platform style and
        // shows that the dark window colour is gone.
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 QApplication::style()->standardPalette().color(QPalette::Window));
        QVERIFY(toolbarSheet(window).isEmpty());
        QVERIFY(pageStyle(window).contains(".roman { color:#D62130; }"));
        // Crimson's light shade #D62130 is dark enough for white text, the reverse of the case
        // above.
        QCOMPARE(window.findChild<QListWidget *>()->palette().color(QPalette::HighlightedText),
                 QColor(Qt::white));
        QCOMPARE(store().value("theme").toString(), QString("light"));
    }

    // "sepia" separates two things that "system" joins: it starts light with no menu entry
    // checked, and it ignores the desktop's later changes.
    void followsDesktopOnlyInSystemTheme_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("follows");
        QTest::newRow("system") << "system" << true;
        QTest::newRow("unknown name acts as system but does not follow") << "sepia" << false;
        QTest::newRow("light") << "light" << false;
    }
    void followsDesktopOnlyInSystemTheme()
    {
        QFETCH(QString, theme);
        QFETCH(bool, follows);
        store().setValue("theme", theme);
        MainWindow window;
        QVERIFY(!window.isDark());
        if (theme == "sepia")
            QCOMPARE(checked(menuActions(window, "&Theme")), QString());
        // The desktop turns dark: the layer reports the change.
        emit ColorSchemeHints::instance()->colorSchemeChanged(ColorSchemeHints::Scheme::Dark);
        // The signal was emitted by hand, so the layer's own scheme need not be dark. A following
        // window is therefore compared with what the layer says and not with the signal's
        // argument, which keeps the test independent of the desktop it runs on.
        if (follows)
            QCOMPARE(window.isDark(),
                     ColorSchemeHints::instance()->colorScheme() == ColorSchemeHints::Scheme::Dark);
        else
            QVERIFY(!window.isDark());
        // A desktop change is not the user's choice, so the stored name stays, even the unknown
        // one.
        QCOMPARE(store().value("theme").toString(), theme);
    }

    void accentChangeReRenders()
    {
        MainWindow window;
        window.show();
        auto *browser = window.findChild<DictBrowser *>("webView");
        emit browser->anchorClicked(QUrl(wordLink(1, 1)));
        QVERIFY(browser->pageHtml().contains("class=\"headword\">CAT"));
        const QString before = browser->toHtml();
        named(menuActions(window, "&Accent"), "Emerald")->trigger();
        QCOMPARE(window.accentName(), QString("Emerald"));
        QCOMPARE(checked(menuActions(window, "&Accent")), QString("Emerald"));
        // Emerald's light shade is darkened on the page, to read on white.
        const QString shade = Accent::pageColor("Emerald", false);
        QVERIFY(shade != "#1F8F3B");
        QVERIFY(pageStyle(window).contains(".headword { color:" + shade + "; }"));
        // The page on screen was rendered anew with the new colour.
        QVERIFY(browser->toHtml() != before);
        QVERIFY(browser->toHtml().contains(shade, Qt::CaseInsensitive));
        QCOMPARE(window.findChild<QListWidget *>()->palette().color(QPalette::Highlight),
                 QColor("#1F8F3B"));
        QCOMPARE(store().value("accent").toString(), QString("Emerald"));
    }

    // An unknown name is kept in the store and checks no menu entry, but the page and the list
    // take Crimson's #D62130, the same fallback as in accentRules.
    void unknownStoredAccent()
    {
        store().setValue("accent", "Teal");
        MainWindow window;
        QCOMPARE(store().value("accent").toString(), QString("Teal"));
        QCOMPARE(checked(menuActions(window, "&Accent")), QString());
        QVERIFY(pageStyle(window).contains(".roman { color:#D62130; }"));
        QCOMPARE(window.findChild<QListWidget *>()->palette().color(QPalette::Highlight),
                 QColor("#D62130"));
    }

    // Three windows in turn: the first saves its geometry on closing, the second must open with
    // 812 by 604, and the third finds bytes that are no saved geometry and must open with the
    // default 735 by 526. The position is not compared, since a window system may choose it
    // itself.
    void geometrySavedAndRestored()
    {
        {
            MainWindow window;
            window.show();
            window.setGeometry(40, 50, 812, 604);
            // Lets the events of the resize be handled before close saves the geometry.
            QTest::qWait(20);
            window.close();
        }
        {
            MainWindow window;
            QCOMPARE(window.size(), QSize(812, 604));
        }
        store().setValue("geometry", QByteArray("damaged"));
        MainWindow window;
        QCOMPARE(window.size(), QSize(735, 526));
    }
};

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
