// Keystroke and word-page latency on the real content database, through a real MainWindow on
// the offscreen platform. Prints a report; scripts/perf-report.sh adds the start-up figures.
#include "benchsupport.h"
#include "content/contentstore.h"
#include "content/databasepath.h"
#include "pages/wordlink.h"
#include "pages/wordpage.h"
#include "ui/dictbrowser.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <sqlite3.h>

#include <cstdio>

namespace {

// Words for the typing trace: lemmas of one dictionary, spread evenly over the word ids.
QStringList sampleWords(sqlite3 *db, int dictionaryId, int count)
{
    // The whole candidate list is read first because the spacing of the picks depends on its
    // length.
    QStringList all;
    const Statement statement =
        prepareStatement(db, "SELECT words.word FROM words JOIN links ON links.word_id = words._id "
                             "WHERE links.dictionary_id = ?1 AND length(words.word) BETWEEN 3 AND "
                             "12 AND words.word NOT LIKE '% %' ORDER BY words._id");
    sqlite3_bind_int(statement.get(), 1, dictionaryId);
    while (sqlite3_step(statement.get()) == SQLITE_ROW)
        all.append(columnText(statement.get(), 0));
    QStringList sample;
    // Evenly spaced picks: with 1000 candidates and a count of 250 the indexes are 0, 4, 8 and so
    // on. A list shorter than count repeats words instead of giving fewer, and an empty one gives
    // an empty sample. The 64-bit product keeps i * size from overflowing.
    for (int i = 0; i < count && !all.isEmpty(); ++i)
        sample.append(all.at(int(qint64(i) * all.size() / count)));
    return sample;
}

// Keys are word links without their prefix, the form buildWordPage is given in main. The twenty
// large ones count towards count, and a link drawn by both queries appears twice.
QStringList pageKeys(sqlite3 *db, int count)
{
    QStringList keys;
    // The twenty largest meanings, then links spread over the table.
    const Statement largest =
        prepareStatement(db, "SELECT links.word_id, links.rowid FROM links JOIN meanings ON "
                             "meanings._id = links.meaning_id ORDER BY "
                             "length(meanings.meaning_blob) DESC LIMIT 20");
    while (sqlite3_step(largest.get()) == SQLITE_ROW)
        keys.append(
            wordLink(sqlite3_column_int(largest.get(), 0), sqlite3_column_int(largest.get(), 1))
                .mid(wordLinkPrefix.size()));
    const Statement counted = prepareStatement(db, "SELECT count(*) FROM links");
    sqlite3_step(counted.get());
    const int links = sqlite3_column_int(counted.get(), 0);
    const Statement spread =
        prepareStatement(db, "SELECT word_id, rowid FROM links WHERE rowid = ?1");
    sqlite3_stmt *row = spread.get();
    // Stepping by 7919 scatters the picks: with 10000 links the rowids tried are 1, 7920, 5839 and
    // so on. A rowid without a row adds no key, so i can run past count. The links > 0 test
    // prevents a modulo by zero on an empty table.
    for (int i = 0; keys.size() < count && links > 0; ++i) {
        sqlite3_bind_int(row, 1, 1 + int(qint64(i) * 7919 % links));
        if (sqlite3_step(row) == SQLITE_ROW)
            keys.append(wordLink(sqlite3_column_int(row, 0), sqlite3_column_int(row, 1))
                            .mid(wordLinkPrefix.size()));
        // SQLite refuses a new binding on a statement that has been stepped and not reset.
        sqlite3_reset(row);
    }
    return keys;
}

// The verdict rests on the 99th percentile alone, and a value equal to the goal meets it; the
// median is only informative.
void line(const char *what, const Percentiles &p, double goal)
{
    std::printf("%-34s median %7.3f ms   p99 %7.3f ms   goal p99 <= %.0f ms: %s\n", what, p.median,
                p.p99, goal, p.p99 <= goal ? "met" : "MISSED");
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString path = argc > 1 ? QFile::decodeName(argv[1]) : databasePath();
    sqlite3 *db = nullptr;
    if (!openDatabase(path) || sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                               SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "perfreport: cannot open %s\n", qPrintable(path));
        return 1;
    }
    QStringList words = sampleWords(db, 5, 250);
    words += sampleWords(db, 3, 250);
    const QStringList keys = pageKeys(db, 1000);
    // The samples are plain strings by now, so this second connection is not open during the
    // timings.
    sqlite3_close(db);

    auto *window = new MainWindow;
    setMainWindow(window);
    window->show();
    // Handles the events queued by show() now, so that their cost does not fall into the first
    // measurement.
    app.processEvents();
    QLineEdit *searchEdit = window->findChild<QLineEdit *>();
    DictBrowser *browser = window->findChild<DictBrowser *>("webView");

    std::vector<double> keystrokes, floors;
    QElapsedTimer timer;
    for (const QString &word : words) {
        // A word of five letters gives five measurements, one for each prefix from the first
        // letter to the full word.
        for (int length = 1; length <= word.size(); ++length) {
            const QString prefix = word.left(length);
            timer.start();
            // setText emits textChanged synchronously, so the time covers the work done directly
            // in the connected slots; painting left to the event loop is not in it.
            searchEdit->setText(prefix);
            keystrokes.push_back(timer.nsecsElapsed() / 1e6);
            // The floor is measured for the same prefix right after the keystroke, outside its
            // timing, so both series have the same length and mix of prefixes.
            floors.push_back(bareStatementMs(prefix.toLower()));
        }
        // Untimed, so the next word starts from an empty field.
        searchEdit->clear();
    }

    std::vector<double> pages;
    int built = 0;
    for (const QString &key : keys) {
        timer.start();
        const QString page = buildWordPage(key).html;
        browser->setPage(page);
        pages.push_back(timer.nsecsElapsed() / 1e6);
        // An empty page is left out of this count, but its time stays in the percentiles.
        built += page.isEmpty() ? 0 : 1;
    }

    const Percentiles keystroke = percentilesOf(keystrokes);
    const Percentiles floor = percentilesOf(floors);
    std::printf("Database: %s\n", qPrintable(path));
    std::printf("Typing trace: %d words (%d English, %d Bulgarian), %d keystrokes\n",
                int(words.size()), 250, int(words.size()) - 250, int(keystrokes.size()));
    line("keystroke (search + result list)", keystroke, 8);
    // The ratios divide one percentile by the other, such as 6 ms by 2 ms for 3.00; they are not
    // percentiles of the ratio per keystroke. A floor of zero prints 0.
    std::printf(
        "%-34s median %7.3f ms   p99 %7.3f ms   ratio keystroke/floor: median %.2f, p99 %.2f\n",
        "bare FTS statement (floor)", floor.median, floor.p99,
        floor.median > 0 ? keystroke.median / floor.median : 0,
        floor.p99 > 0 ? keystroke.p99 / floor.p99 : 0);
    std::printf("Word pages: %d built of %d (the 20 largest meanings included)\n", built,
                int(keys.size()));
    // With 1000 keys the 99th percentile is the value at sorted index 989, leaving ten slower
    // pages above it. The twenty largest meanings are 2 % of the keys, enough to decide this
    // figure if they are the slowest.
    line("word page (build + setPage)", percentilesOf(pages), 15);

    closeDatabase();
    // Widgets must be gone before the QApplication, which is destroyed when main returns.
    delete window;
    return 0;
}
