// The find bar over a page view: matches found, walked both ways, marked in both themes, and
// the focus given back.
#include "ui/dictbrowser.h"
#include "ui/findbar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

class TestFindBar : public QObject
{
    Q_OBJECT

    QWidget *window = nullptr;
    DictBrowser *page = nullptr;
    FindBar *bar = nullptr;
    // Stands for whatever had the focus before the bar was opened; closing the bar has to return
    // the focus here.
    QLineEdit *elsewhere = nullptr;

    QString selected() { return page->textCursor().selectedText(); }
    int selectedAt() { return page->textCursor().selectionStart(); }

private slots:
    void init()
    {
        window = new QWidget;
        auto *layout = new QVBoxLayout(window);
        // Made without a layout position at first; the bar gets the page it searches and the
        // window as its parent.
        elsewhere = new QLineEdit(window);
        page = new DictBrowser(window);
        bar = new FindBar(page, window);
        layout->addWidget(elsewhere);
        layout->addWidget(page);
        layout->addWidget(bar);
        // Three matches when case is ignored, each written differently, so the selected text alone
        // tells which one is current.
        page->setPage("<p>Cat and dog. A cat sat. CAT!</p>");
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        elsewhere->setFocus();
        // The focus may arrive a little later, so this waits. escapeClosesAndGivesTheFocusBack
        // needs it settled before the bar opens.
        QTRY_COMPARE(QApplication::focusWidget(), elsewhere);
    }
    void cleanup()
    {
        // Deletes the page, the bar and the line edit too, as children of the window. Their
        // pointers dangle until init sets them again.
        delete window;
        window = nullptr;
    }

    // A Bulgarian word is found whether the page or the typed text marks its stress; the
    // selection covers the page's letters, marks included.
    void stressMarksAside_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        const QString marked = QString::fromUtf8("взе\u0301мам");
        QTest::newRow("plain finds marked") << "<p>" + marked + ", взема</p>"
                                            << "вземам" << QStringList{marked};
        QTest::newRow("marked finds plain")
            << "<p>вземам и " + marked + "</p>" << marked << QStringList{"вземам", marked};
        QTest::newRow("capitals, stress on the last letter")
            << QString::fromUtf8("<p>ВОДА\u0301 и вода</p>") << "вода"
            << QStringList{QString::fromUtf8("ВОДА\u0301"), "вода"};
        QTest::newRow("the grave of ѝ") << QString::fromUtf8("<p>дай ѝ го</p>") << "и го"
                                        << QStringList{QString::fromUtf8("ѝ го")};
        QTest::newRow("part of a word") << "<p>" + marked + "</p>"
                                        << "зем" << QStringList{QString::fromUtf8("зе\u0301м")};
        QTest::newRow("nothing") << "<p>" + marked + "</p>"
                                 << "вземаш" << QStringList{};
    }
    void stressMarksAside()
    {
        QFETCH(QString, page);
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        this->page->setPage(page);
        bar->openBar();
        bar->textField()->setText(typed);
        QStringList shown;
        for (int i = 0; i < bar->matchCount(); ++i) {
            shown.append(selected());
            QTest::keyClick(bar->textField(), Qt::Key_Return);
        }
        QCOMPARE(shown, found);
        QCOMPARE(bar->statusText(),
                 found.isEmpty() ? QString("No match") : QString("1 of %1").arg(found.size()));
    }

    // Copy takes the text as read; Ctrl+Shift+C keeps the stress marks.
    void copyAsRead()
    {
        page->setPage(QString::fromUtf8("<p>взе\u0301мам <img src=\"speaker_16.png\"> книга</p>"));
        page->selectAll();
        page->setFocus();
        QTest::keySequence(page, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("вземам  книга"));
        QTest::keyClick(page, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("взе\u0301мам \uFFFC книга"));
    }

    void nextPreviousAndWrap()
    {
        bar->openBar();
        QVERIFY(bar->isVisible());
        QCOMPARE(QApplication::focusWidget(), bar->textField());
        QTest::keyClicks(bar->textField(), "cat");
        QCOMPARE(bar->matchCount(), 3);
        QCOMPARE(selected(), QString("Cat"));
        QCOMPARE(bar->statusText(), QString("1 of 3"));
        // Kept as a position, to show that the wrap returns to the same place and not just to the
        // same text.
        const int first = selectedAt();

        QTest::keyClick(bar->textField(), Qt::Key_Return);
        QCOMPARE(selected(), QString("cat"));
        QCOMPARE(bar->statusText(), QString("2 of 3"));
        QTest::keyClick(bar->textField(), Qt::Key_Return);
        QCOMPARE(selected(), QString("CAT"));
        QTest::keyClick(bar->textField(), Qt::Key_Return); // wraps to the first
        QCOMPARE(selectedAt(), first);
        // The walk so far is 1, 2, 3 and 1 again; going back from the first gives 3, then 2.
        QTest::keyClick(bar->textField(), Qt::Key_Return, Qt::ShiftModifier); // back to the last
        QCOMPARE(selected(), QString("CAT"));
        QCOMPARE(bar->statusText(), QString("3 of 3"));
        QTest::keyClick(bar->textField(), Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(bar->statusText(), QString("2 of 3"));
        // The shown match is selected, the two others marked.
        QCOMPARE(page->extraSelections().size(), 2);
    }

    void noMatch()
    {
        bar->openBar();
        QTest::keyClicks(bar->textField(), "zebra");
        QCOMPARE(bar->matchCount(), 0);
        QCOMPARE(bar->statusText(), QString("No match"));
        QVERIFY(selected().isEmpty());
        QVERIFY(page->extraSelections().isEmpty());
        QTest::keyClick(bar->textField(), Qt::Key_Return); // nothing to go to, nothing breaks
        QCOMPARE(bar->statusText(), QString("No match"));
    }

    void escapeClosesAndGivesTheFocusBack()
    {
        bar->openBar();
        QTest::keyClicks(bar->textField(), "dog");
        QCOMPARE(bar->matchCount(), 1);
        QTest::keyClick(bar->textField(), Qt::Key_Escape);
        QVERIFY(!bar->isVisible());
        QCOMPARE(QApplication::focusWidget(), elsewhere);
        QVERIFY(page->extraSelections().isEmpty());
        // Opened again, the last text is there, selected, so that typing replaces it.
        bar->openBar();
        // The old text is also searched again on opening, without a key being pressed, so its one
        // match is counted.
        QCOMPARE(bar->textField()->selectedText(), QString("dog"));
        QCOMPARE(bar->matchCount(), 1);
    }

    void newPageIsSearchedAgain()
    {
        bar->openBar();
        QTest::keyClicks(bar->textField(), "cat");
        QCOMPARE(bar->matchCount(), 3);
        // The bar is still open and no key follows, so the change of page alone must bring the new
        // count, 3 becoming 1.
        page->setPage("<p>one cat</p>");
        QCOMPARE(bar->matchCount(), 1);
        QCOMPARE(bar->statusText(), QString("1 of 1"));
    }

    void marksStandOut_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void marksStandOut()
    {
        QFETCH(bool, dark);
        QPalette palette = page->palette();
        palette.setColor(QPalette::Base, dark ? QColor("#2e2e2e") : QColor(Qt::white));
        palette.setColor(QPalette::Text, dark ? QColor("#e0e0e0") : QColor(Qt::black));
        // Set before the search, so that the marks are made with this palette.
        page->setPalette(palette);
        bar->openBar();
        QTest::keyClicks(bar->textField(), "cat");
        const QList<QTextEdit::ExtraSelection> marks = page->extraSelections();
        QCOMPARE(marks.size(), 2);
        const QColor mark = marks.first().format.background().color();
        const QColor text = marks.first().format.foreground().color();
        // Lightness runs from 0 to 255. The white page has 255, so a mark there must lie below
        // 195; the dark page #2e2e2e has 46, so its mark must lie above 106.
        const QColor base = palette.color(QPalette::Base);
        // Apart from the page and from the text on the mark, by lightness.
        QVERIFY2(qAbs(mark.lightness() - base.lightness()) > 60, qPrintable(mark.name()));
        QVERIFY2(qAbs(mark.lightness() - text.lightness()) > 90, qPrintable(text.name()));
    }
};

QTEST_MAIN(TestFindBar)
#include "tst_findbar.moc"
