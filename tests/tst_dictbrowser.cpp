// The page view loads embedded resources only: markup in stored text must never make it open a
// file, a pipe or a device. It asks the window for speech through a signal.
#include "content/contentstore.h"
#include "fixturedatabase.h"
#include "pages/wordlink.h"
#include "pages/wordpage.h"
#include "ui/dictbrowser.h"

#include <QFile>
#include <QImage>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <sys/stat.h>

// Counts the changes of a page view's width made while its page holds a text: each one lays the
// page out again.
class WidthWatch : public QObject
{
public:
    WidthWatch(DictBrowser *view, const QString &text) : view(view), text(text)
    {
        view->viewport()->installEventFilter(this);
    }
    int changes = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            const auto *resize = static_cast<QResizeEvent *>(event);
            if (resize->size().width() != resize->oldSize().width() &&
                view->document()->toPlainText().contains(text))
                ++changes;
        }
        return false;
    }

private:
    DictBrowser *view;
    QString text;
};

class TestDictBrowser : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString bigImage;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        bigImage = dir.filePath("big.png");
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(bigImage));
    }

    void resourceLoading_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("served");
        QTest::newRow("embedded") << "qrc:/assets/logo.png" << true;
        QTest::newRow("relative to the pages") << "logo.png" << true;
        QTest::newRow("embedded stylesheet") << "qrc:/assets/browser.css" << true;
        QTest::newRow("missing embedded") << "qrc:/assets/none.png" << false;
        QTest::newRow("file url") << "file://" + bigImage << false;
        QTest::newRow("absolute path") << bigImage << false;
        QTest::newRow("system file") << "file:///etc/passwd" << false;
        QTest::newRow("web") << "http://example.org/a.png" << false;
        QTest::newRow("data url") << "data:image/png;base64,AAAA" << false;
    }
    void resourceLoading()
    {
        QFETCH(QString, url);
        QFETCH(bool, served);
        DictBrowser browser;
        const QVariant image = browser.loadResource(QTextDocument::ImageResource, QUrl(url));
        // A refused image is a blank pixel, never an empty answer: for that the toolkit would
        // read the name as a local file itself.
        QVERIFY(image.isValid());
        if (served && url.endsWith(".png")) {
            // Decoded by its name's format, the logo itself rather than the blank pixel.
            QVERIFY(image.userType() == QMetaType::QImage);
            QCOMPARE(image.value<QImage>().size(), QImage(":/assets/logo.png").size());
            QVERIFY(image.value<QImage>().size() != QSize(1, 1));
        } else if (served) {
            QVERIFY(image.userType() == QMetaType::QByteArray);
            QVERIFY(!image.toByteArray().isEmpty());
        } else {
            QCOMPARE(image.value<QImage>().size(), QSize(1, 1));
            const QVariant sheet =
                browser.loadResource(QTextDocument::StyleSheetResource, QUrl(url));
            QVERIFY(!sheet.toByteArray().contains("root:"));
            QVERIFY(sheet.toByteArray().trimmed().isEmpty());
        }
    }

    // What a page with markup pointing at outside files actually shows: none of them.
    void pageMarkupOpensNoFile_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("image file") << bigImage;
        QTest::newRow("image file url") << "file://" + bigImage;
        QTest::newRow("named pipe") << "fifo";       // would block the window for good
        QTest::newRow("zero device") << "/dev/zero"; // would read until memory runs out
    }
    void pageMarkupOpensNoFile()
    {
        QFETCH(QString, source);
        if (source == "fifo") {
            source = dir.filePath("pipe");
            QFile::remove(source);
            QCOMPARE(mkfifo(QFile::encodeName(source).constData(), 0600), 0);
        }
        DictBrowser browser;
        browser.resize(600, 600);
        browser.setPage("<h1>x<img src=\"" + source + "\" /></h1><p>after</p>");
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        browser.document()->adjustSize();
        QVERIFY2(browser.document()->size().height() < 200,
                 qPrintable(QString::number(browser.document()->size().height())));
        QVERIFY(browser.toPlainText().contains("after"));
    }

    // The embedded images of the pages still show at their own size.
    void embeddedImagesStillShow()
    {
        DictBrowser browser;
        browser.setPage("<p><img src=\"logo.png\" /></p>");
        browser.document()->adjustSize();
        QVERIFY(browser.document()->size().height() >= 70);
    }

    // A tampered meaning, one endless garbled word far beyond any real entry, shows shortened
    // and laid out once: the view's width is settled before the page is in it, never changed
    // under it (a scroll bar appearing after the layout laid it out again). A real page after it
    // looks as in a new view.
    void shortenedPageLaidOutOnce()
    {
        // What garbled bytes decode to: a letter and replacement characters, with no line break
        // and no word boundary.
        const QString garbled = QString("P\uFFFD\uFFFD\uFFFD").repeated(maxShownMeaningBytes);
        FixtureDatabase tampered({{1, "cat"}, {2, "house"}},
                                 {{1, 5, garbled}, {2, 5, "a building"}});
        QVERIFY(tampered.isValid());
        QVERIFY(tampered.open());
        const auto pageOf = [](int word) {
            return buildWordPage(wordLink(word, word).mid(wordLinkPrefix.size()));
        };
        DictBrowser browser;
        browser.resize(735, 450);
        browser.show();
        browser.setPage(pageOf(2).html);
        const QString notice = "too long to show whole";
        WidthWatch watch(&browser, notice);

        const WordPage page = pageOf(1);
        QVERIFY(page.shortened);
        browser.setPage(page.html, DictBrowser::PageText::Shortened);
        QCoreApplication::processEvents();
        QVERIFY(browser.toPlainText().contains(notice));
        QVERIFY(browser.toPlainText().contains("P\uFFFD\uFFFD\uFFFDP"));
        QCOMPARE(watch.changes, 0);
        QVERIFY(browser.verticalScrollBar()->isVisible());
        QVERIFY(!browser.horizontalScrollBar()->isVisible());

        browser.setPage(pageOf(2).html);
        QCoreApplication::processEvents();
        QVERIFY(browser.toPlainText().contains("a building"));
        const DictBrowser fresh;
        QCOMPARE(browser.wordWrapMode(), fresh.wordWrapMode());
        QCOMPARE(browser.verticalScrollBarPolicy(), fresh.verticalScrollBarPolicy());
        QVERIFY(!browser.verticalScrollBar()->isVisible());
        closeDatabase();
    }

    // Say asks whoever listens, with the selection as plain trimmed text; with no window in the
    // process it still works, and a blank selection asks nothing.
    void sayAsksThroughItsSignal()
    {
        DictBrowser browser;
        QSignalSpy said(&browser, &DictBrowser::sayRequested);
        browser.setPage("<p>  the pole </p><p>star</p>");
        browser.selectAll();
        browser.saySelected();
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.at(0).at(0).toString(), QString("the pole \nstar"));

        browser.setPage("<p>   </p>");
        browser.selectAll();
        browser.saySelected();
        QCOMPARE(said.size(), 1);
    }
};

QTEST_MAIN(TestDictBrowser)
#include "tst_dictbrowser.moc"
