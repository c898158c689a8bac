/*
 * Checks the assets built into the program, read through ":/" paths: sizes and colours of the
 * pictures, the fonts, the links of the home page, the licence page and the two style sheets. The
 * tests share no state and can run in any order. Only the licence test reads a file of the system,
 * against which it compares the embedded page, and it is skipped where that file is absent.
 */
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

namespace {

QString resourceText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Turns each run of white space into one space, so that texts that differ only in line breaks and
// indentation compare equal.
QString collapsed(QString text)
{
    return text.replace(QRegularExpression("\\s+"), " ").trimmed();
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void images_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (int id = 1; id <= 5; ++id) {
            QTest::addRow("dict%d_36", id) << QString("dict%1_36.png").arg(id) << QSize(36, 36);
            QTest::addRow("dict%d_48", id) << QString("dict%1_48.png").arg(id) << QSize(48, 48);
        }
        QTest::newRow("back") << "back.png" << QSize(36, 36);
        QTest::newRow("copy") << "copy_16.png" << QSize(16, 16);
        QTest::newRow("search") << "search_16.png" << QSize(16, 16);
        QTest::newRow("window icon") << "icon_32x32.png" << QSize(32, 32);
        QTest::newRow("logo") << "logo.png" << QSize(230, 70);
    }
    void images()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        // An image that fails to load has the size 0 x 0, so the size check also catches a missing
        // or unreadable file and ends the test before the pixels are read.
        QImage image(":/assets/" + name);
        QCOMPARE(image.size(), size);
        // Not a blank placeholder: many distinct colours.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() > 8, qPrintable(name));
    }

    void dictionaryIconsDiffer()
    {
        // b starts after a, so each of the ten pairs is compared once and no icon with itself.
        for (int a = 1; a <= 5; ++a)
            for (int b = a + 1; b <= 5; ++b)
                QVERIFY(QImage(QString(":/assets/dict%1_36.png").arg(a)) !=
                        QImage(QString(":/assets/dict%1_36.png").arg(b)));
    }

    void fontsEmbedded()
    {
        for (const char *name :
             {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSans-Italic.ttf"}) {
            QFile file(QString(":/assets/fonts/") + name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.size() > 100000);
        }
    }

    void homePageRows()
    {
        const QString page = resourceText(":/assets/main.html");
        QVERIFY(page.contains("charset=utf-8"));
        // The captured digit is the dictionary's number, so the list built below shows in which
        // order the rows stand on the page.
        const QRegularExpression icon("qrc:/assets/dict(\\d)_36.png");
        QStringList order;
        for (const auto &match : icon.globalMatch(page))
            order.append(match.captured(1));
        QCOMPARE(order, (QStringList{"5", "1", "2", "3", "4"}));
        // Every dictionary's name leads to the page of its sources.
        QCOMPARE(page.count("vellox://"), 5);
        for (const char *name : {"English Dictionary", "English / Bulgarian", "Bulgarian / English",
                                 "Bulgarian Dictionary", "Bulgarian Thesaurus"})
            QVERIFY(QRegularExpression(QString("<a class=\"dictionary_name\" "
                                               "href=\"vellox://[a-z_]+_lic\">%1</a></td>")
                                           .arg(QRegularExpression::escape(name)))
                        .match(page)
                        .hasMatch());
        QVERIFY(
            QRegularExpression("<a href=\"https://[^\"]+\">Contact us</a>").match(page).hasMatch());
    }

    void licenceMatchesInstalledText()
    {
        QFile installed("/usr/share/wordnet/data.noun");
        // Without the file there is nothing to compare with, so the test counts as skipped and not
        // as failed.
        if (!installed.open(QIODevice::ReadOnly))
            QSKIP("wordnet-base is not installed");
        QString licence;
        for (int line = 0; line < 29; ++line) {
            const QString text = QString::fromUtf8(installed.readLine());
            // Each line begins with its number. The match starts at the number's last digit, and 2
            // more skips that digit and the space: in "10 text" it is found at 1 and the text is
            // taken from 3.
            licence += text.mid(text.indexOf(QRegularExpression("\\d ")) + 2);
        }
        // The first and the last words of the licence show that the 29 lines cover it whole.
        QVERIFY(licence.startsWith("This software and database"));
        QVERIFY(licence.contains("Princeton University and LICENSEE agrees to preserve same."));

        QString page = resourceText(":/assets/wordnet_lic.html");
        // A tag becomes a space and not nothing, or the words on both sides of it would run
        // together; collapsed evens out the extra spaces.
        page.replace(QRegularExpression("<[^>]*>"), " ");
        page.replace("&amp;", "&");
        QVERIFY(collapsed(page).contains(collapsed(licence)));
        QVERIFY(page.contains(
            "Lumora English is based on Wordnet 3.0 with additional transcriptions."));
        // Read afresh, because the tags of page were removed above.
        QVERIFY(resourceText(":/assets/wordnet_lic.html").contains("src=\"logo.png\""));
    }

    void stylesheetsMatchSelectors()
    {
        // Takes what stands before the brace on each line, so the sheets must keep one rule to a
        // line.
        auto selectors = [](const QString &css) {
            QStringList out;
            for (const QString &line : css.split('\n', Qt::SkipEmptyParts))
                out.append(line.section(" { ", 0, 0));
            return out;
        };
        const QString light = resourceText(":/assets/browser.css");
        const QString dark = resourceText(":/assets/browser-dark.css");
        // The fixed number keeps two sheets that failed to load, both without selectors, from
        // passing as equal.
        QCOMPARE(selectors(light).size(), 16);
        QCOMPARE(selectors(light), selectors(dark));
        QVERIFY(light.contains("body { color:#066ac1; background-color:white; font-family:\"Noto "
                               "Sans\", sans-serif; font-size:12pt; }"));
        QVERIFY(dark.contains(".meaning { color:#e6e6e6; font-weight:normal; font-size:15pt; "
                              "text-align:left; }"));
    }
};

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
