// How long the page of a common word takes with every dictionary on it: the page's HTML, then
// the page laid out as the view lays it out (the theme's stylesheet, the window's width), for the
// 1,000 commonest words of the frequency lists that have an entry. Prints the median, the 99th
// percentile and the slowest word, once for a single entry and once for every dictionary.
#include "benchsupport.h"
#include "pages/wordlink.h"
#include "pages/wordpage.h"
#include "rescuesamples.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>

namespace {

struct Timing
{
    double html = 0;
    double total = 0;
};

Timing pageMs(const QString &payload, PageLayout layout, const QString &css)
{
    QElapsedTimer timer;
    timer.start();
    const WordPage page = buildWordPage(payload, layout);
    Timing timing;
    timing.html = timer.nsecsElapsed() / 1e6;
    QTextDocument document;
    document.setDefaultStyleSheet(css);
    document.setHtml(page.html);
    document.setTextWidth(700);
    document.documentLayout()->documentSize();
    timing.total = timer.nsecsElapsed() / 1e6;
    return timing;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (!openDatabase(benchDatabase())) {
        std::fprintf(stderr, "No content database at %s\n", qPrintable(benchDatabase()));
        return 1;
    }
    QFile sheet(QStringLiteral(":/assets/browser.css"));
    const QString css =
        sheet.open(QIODevice::ReadOnly) ? QString::fromUtf8(sheet.readAll()) : QString();
    QStringList payloads, words;
    for (const QString &word :
         benchColumn("SELECT word FROM word_frequency ORDER BY rank LIMIT 3000")) {
        for (int dictionary : {1, 2}) {
            const Statement entry = prepareEntryNamed(word, dictionary);
            if (stepRow(entry.get())) {
                payloads.append(
                    wordLink(sqlite3_column_int(entry.get(), 0), sqlite3_column_int(entry.get(), 1))
                        .mid(wordLinkPrefix.size()));
                words.append(word);
                break;
            }
        }
        if (payloads.size() == 1000)
            break;
    }
    std::printf("%lld words\n", static_cast<long long>(payloads.size()));
    for (PageLayout layout : {PageLayout::OneEntry, PageLayout::EveryDictionary}) {
        std::vector<double> html, total;
        double slowest = 0;
        QString slowestWord;
        for (qsizetype i = 0; i < payloads.size(); ++i) {
            const Timing timing = pageMs(payloads.at(i), layout, css);
            html.push_back(timing.html);
            total.push_back(timing.total);
            if (timing.total > slowest) {
                slowest = timing.total;
                slowestWord = words.at(i);
            }
        }
        const Percentiles h = percentilesOf(html);
        const Percentiles t = percentilesOf(total);
        std::printf("%-17s html median %.2f ms, p99 %.2f ms; laid out median %.2f ms, p99 %.2f ms; "
                    "slowest %.2f ms (%s)\n",
                    layout == PageLayout::OneEntry ? "one entry:" : "every dictionary:", h.median,
                    h.p99, t.median, t.p99, slowest, qPrintable(slowestWord));
    }
    closeDatabase();
    return 0;
}
