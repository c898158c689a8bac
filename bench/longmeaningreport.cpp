// Pages of meanings far beyond any real entry (the largest is 14 KB), as a tampered database
// could hold them: the word page built, handed to the page view and laid out, in milliseconds,
// which is how long the window is busy opening it. Runs offscreen on a database of its own.
//
//   QT_QPA_PLATFORM=offscreen build/bench/longmeaningreport
#include "content/contentstore.h"
#include "fixturedatabase.h"
#include "pages/wordlink.h"
#include "pages/wordpage.h"
#include "ui/dictbrowser.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextDocument>

#include <cstdio>

namespace {

QString repeated(const QString &unit, qsizetype size)
{
    QString text;
    text.reserve(size + unit.size());
    while (text.size() < size)
        text += unit;
    text.truncate(size);
    return text;
}

// Letters of many scripts, combining marks and symbols in no order, as garbled bytes decode.
QString mixedScripts(qsizetype size)
{
    const char16_t ranges[][2] = {{0x41, 0x7A},     {0x410, 0x44F},   {0x300, 0x36F},
                                  {0x4E00, 0x4FFF}, {0x627, 0x64A},   {0x5D0, 0x5EA},
                                  {0x905, 0x939},   {0x2600, 0x26FF}, {0xFFFD, 0xFFFD}};
    QString text(size, Qt::Uninitialized);
    quint32 seed = 17;
    for (QChar &c : text) {
        seed = seed * 1103515245u + 12345u;
        const auto &range = ranges[(seed >> 16) % 9];
        c = QChar(char16_t(range[0] + (seed >> 8) % (range[1] - range[0] + 1)));
    }
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const struct
    {
        const char *name;
        QString meaning;
    } cases[] = {
        {"14 KB, lines (the largest real entry)",
         "I. n.\n" + repeated("1. a sense of the word, as long as a line of text is\n", 14000)},
        {"1 MB, lines",
         "I. n.\n" + repeated("1. a sense of the word, as long as a line is\n", 1 << 20)},
        {"10 MB, lines",
         "I. n.\n" + repeated("1. a sense of the word, as long as a line is\n", 10 << 20)},
        {"1 MB, one line", repeated("word ", 1 << 20)},
        {"10 MB, one line", repeated("word ", 10 << 20)},
        {"100,000 opened spans", repeated("<span>", 600000)},
        {"1 MB of examples", "I. n.\n1. " + repeated("\"a word in an example\" ", 1 << 20)},
        {"1 MB of mixed scripts and marks", mixedScripts(1 << 20)},
    };
    std::printf("%-40s %10s %10s %10s %10s\n", "meaning", "page ms", "show ms", "layout ms",
                "total ms");
    for (const auto &[name, meaning] : cases) {
        FixtureDatabase fixture({{1, "word"}}, {{1, 5, meaning}});
        if (!fixture.isValid() || !fixture.open()) {
            std::fprintf(stderr, "cannot write the database for %s\n", name);
            return 1;
        }
        DictBrowser browser;
        browser.resize(735, 400);
        browser.show();
        QElapsedTimer timer;
        timer.start();
        const WordPage page = buildWordPage(wordLink(1, 1).mid(wordLinkPrefix.size()));
        const double built = timer.nsecsElapsed() / 1e6;
        browser.setPage(page.html);
        const double shown = timer.nsecsElapsed() / 1e6;
        // The layout the first paint needs: the document's size asks for all of it.
        browser.document()->documentLayout()->documentSize();
        QCoreApplication::processEvents();
        const double total = timer.nsecsElapsed() / 1e6;
        std::printf("%-40s %10.1f %10.1f %10.1f %10.1f   %s\n", name, built, shown - built,
                    total - shown, total, page.shortened ? "(shortened)" : "");
        std::fflush(stdout);
        closeDatabase();
    }
    return 0;
}
