#include "pages/pagetemplate.h"

#include <QFile>
#include <QtTest>

class TestPageTemplate : public QObject
{
    Q_OBJECT

    static QString wordTemplate()
    {
        // A path that begins with ":/" is read from the resources built into the program. If it
        // cannot be opened, the empty result fails the first check of wordTemplateSlots.
        QFile file(":/assets/word.html");
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    void fill_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("result");
        QTest::newRow("plain slot") << "a<!--TEMPLATE:WORD|-->b"
                                    << "WORD"
                                    << "cat"
                                    << "acatb";
        // Text between the name and the bar is the prefix, and text from the bar to the end mark
        // is the suffix; both stay around the value.
        QTest::newRow("prefix and suffix") << "<!--TEMPLATE:T<p>/|/</p>-->"
                                           << "T"
                                           << "x"
                                           << "<p>/x/</p>";
        QTest::newRow("empty value") << "<!--TEMPLATE:T<p>/|/</p>-->"
                                     << "T"
                                     << ""
                                     << "<p>//</p>";
        QTest::newRow("unknown name") << "<!--TEMPLATE:WORD|-->"
                                      << "ICON"
                                      << "x"
                                      << "<!--TEMPLATE:WORD|-->";
        QTest::newRow("no bar") << "<!--TEMPLATE:WORD-->"
                                << "WORD"
                                << "x"
                                << "<!--TEMPLATE:WORD-->";
        QTest::newRow("no end") << "<!--TEMPLATE:WORD|"
                                << "WORD"
                                << "x"
                                << "<!--TEMPLATE:WORD|";
        // The bar counts only inside the marker. A search that ran on past the end mark would take
        // the later bar and swallow the end mark with it.
        QTest::newRow("bar only after end") << "<!--TEMPLATE:WORD--> | "
                                            << "WORD"
                                            << "x"
                                            << "<!--TEMPLATE:WORD--> | ";
        QTest::newRow("first of two") << "<!--TEMPLATE:A|--><!--TEMPLATE:A|-->"
                                      << "A"
                                      << "1"
                                      << "1<!--TEMPLATE:A|-->";
        // Matching stops after "WORD", so the left-over "S" becomes the prefix and the result is
        // "Sx". Slot names of which one begins another would collide.
        QTest::newRow("name matched as prefix") << "<!--TEMPLATE:WORDS|-->"
                                                << "WORD"
                                                << "x"
                                                << "Sx";
        QTest::newRow("value with bar and markup") << "<!--TEMPLATE:V|-->"
                                                   << "V"
                                                   << "a|b --> <i>c</i>"
                                                   << "a|b --> <i>c</i>";
        // The first bar splits the slot; a later one belongs to the suffix.
        QTest::newRow("suffix keeps its bar") << "<!--TEMPLATE:V<b>|x|y</b>-->"
                                              << "V"
                                              << "1"
                                              << "<b>1x|y</b>";
        QTest::newRow("regex characters in name") << "<!--TEMPLATE:.*|-->"
                                                  << ".*"
                                                  << "x"
                                                  << "x";
    }
    void fill()
    {
        QFETCH(QString, page);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, result);
        fillTemplate(page, name, value);
        QCOMPARE(page, result);
    }

    void wordTemplateSlots()
    {
        QString page = wordTemplate();
        QVERIFY(!page.isEmpty());
        QVERIFY(!page.endsWith('\n'));
        QCOMPARE(page.count('\n'), 16);
        fillTemplate(page, "WORD", "cat");
        QVERIFY(page.contains("\n<h1 class=\"word_big\">cat</h1>\n"));
        fillTemplate(page, "TRANSCRIPTION", "/kæt/");
        QVERIFY(page.contains("\n<p class=\"transcription\">/kæt/</p>\n"));
        fillTemplate(page, "MEANING", "");
        QVERIFY(page.contains("\n<p class=\"meaning\"></p>\n"));
        QVERIFY(page.contains("<!--TEMPLATE:ICON|-->"));
    }
};

QTEST_GUILESS_MAIN(TestPageTemplate)
#include "tst_pagetemplate.moc"
