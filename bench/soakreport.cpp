// Memory and the first miss through a real MainWindow on the offscreen platform, on the real
// content database: the first miss of a session (answered before the headwords are read), the
// reading of the headwords beside it, then a soak of searches with hits and misses in both
// languages, and the resident memory before and after. Prints a report.
//
//   VELLOX_DB=/path/to/content-all.db build/bench/soakreport [searches]
#include "benchsupport.h"
#include "rescuesamples.h"
#include "search/headwordindexloader.h"
#include "search/keyboardlayout.h"
#include "search/transliteration.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <sqlite3.h>

#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("?");
}

// Where the memory is: the heap in use, what malloc holds beside it, and SQLite's share of the
// heap.
QString heapSummary()
{
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    const double inUse = double(info.uordblks + info.hblkhd) / 1048576.0;
    const double held = double(info.fordblks) / 1048576.0;
#else
    const double inUse = 0;
    const double held = 0;
#endif
    return QStringLiteral("heap %1 MB in use (SQLite %2 MB), %3 MB free in malloc")
        .arg(inUse, 0, 'f', 1)
        .arg(double(sqlite3_memory_used()) / 1048576.0, 0, 'f', 1)
        .arg(held, 0, 'f', 1);
}

// What the window's event loop would do between keystrokes. No loop runs here, and without one
// the objects Qt deletes later (the main window's layout makes a short animation for each
// change) would pile up as they never do in the program.
void letEventsRun(QApplication &app)
{
    app.processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double typeMs(QLineEdit *edit, const QString &text)
{
    QElapsedTimer timer;
    timer.start();
    edit->setText(text);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int searches = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    if (!openDatabase(benchDatabase())) {
        std::fprintf(stderr, "soakreport: cannot open %s\n", qPrintable(benchDatabase()));
        return 1;
    }
    std::printf("Database: %s\nLoad average at start: %s\n", qPrintable(benchDatabase()),
                loadAverage().constData());
    const QStringList english =
        sampleHeadwords(QStringLiteral("1,5"), QStringLiteral("[a-z]{4,}"), 400, 31);
    const QStringList bulgarian = sampleHeadwords(
        QStringLiteral("2,3,4"), QStringLiteral("[абвгдежзийклмнопрстуфхцчшщъьюя]{4,}"), 400, 32);

#if defined(__GLIBC__)
    // The sampling read every headword; its garbage is the report's, not the window's.
    malloc_trim(0);
#endif
    auto *window = new MainWindow;
    setMainWindow(window);
    window->show();
    letEventsRun(app);
    auto *edit = window->findChild<QLineEdit *>();
    const double startMb = residentMb();
    const QString startHeap = heapSummary();

    // The first miss of the session, then the first in the other language.
    const double firstMiss = typeMs(edit, QStringLiteral("qzxqzxqzx"));
    QElapsedTimer reading;
    reading.start();
    const std::shared_ptr<const HeadwordIndex> index =
        HeadwordIndexLoader::instance()->waitForIndex();
    const double readMs = reading.nsecsElapsed() / 1e6;
    letEventsRun(app); // the window asks the miss again with the words
    const double firstBulgarianMiss = typeMs(edit, QStringLiteral("щзщзщзщз"));
    const double afterReadMb = residentMb();
    const QString afterReadHeap = heapSummary();

    // Hits: the sampled words and their prefixes. Misses: the ways of mistyping them.
    QStringList texts;
    QRandomGenerator random(9);
    for (int i = 0; texts.size() < searches; ++i) {
        const bool bg = i % 2;
        const QString word =
            (bg ? bulgarian : english).at(i / 2 % (bg ? bulgarian : english).size());
        switch (i / 2 % 5) {
        case 0:
            texts.append(word.left(2 + random.bounded(int(word.size()) - 1)));
            break;
        case 1:
            texts.append(bg ? layoutKeysOnLatin(word, KeyboardLayout::Bds)
                            : latinKeysOnLayout(word, KeyboardLayout::Bds));
            break;
        case 2:
            texts.append(bg ? officialTransliteration(word) : word + QStringLiteral("qz"));
            break;
        case 3:
            texts.append(word.left(1) + word.mid(2, 1) + word.mid(1, 1) + word.mid(3));
            break;
        default:
            texts.append(word + word.right(2) + word.left(3));
            break;
        }
    }
    std::vector<double> times;
    int misses = 0;
    QList<double> checkpoints; // resident memory after each tenth of the soak
    for (const QString &text : texts) {
        times.push_back(typeMs(edit, text));
        int count = 0;
        if (times.size() % 10 == 0)
            letEventsRun(app);
        if (times.size() % size_t(std::max<qsizetype>(1, texts.size() / 10)) == 0)
            checkpoints.append(residentMb());
        if (times.size() <= 500) // the share of misses, counted on the first 500
            misses += searchWords(text.toLower(), &count, SearchMode::All).isEmpty() ? 1 : 0;
    }
    const double endMb = residentMb();
    const Percentiles p = percentilesOf(times);

    std::printf("Resident memory: %.1f MB with the window shown, %.1f MB after the headwords were "
                "read, %.1f MB after %d searches (goal <= 50 MB: %s)\n",
                startMb, afterReadMb, endMb, int(times.size()), endMb <= 50 ? "met" : "MISSED");
    std::printf(
        "With the window shown: %s\nAfter the headwords were read: %s\nAfter the soak: %s\n",
        qPrintable(startHeap), qPrintable(afterReadHeap), qPrintable(heapSummary()));
    QStringList curve;
    for (const double mb : std::as_const(checkpoints))
        curve.append(QString::number(mb, 'f', 1));
    std::printf("Resident memory after each tenth of the soak: %s MB\n",
                qPrintable(curve.join(QStringLiteral(", "))));
    std::printf("Headword index: %lld words, longest %lld code units, %.1f MB, read in %.0f ms "
                "beside the window\n",
                qlonglong(index->size()), qlonglong(index->longestWord()),
                index->memoryBytes() / 1048576.0, readMs);
    if (const std::shared_ptr<const CommonWords> common =
            HeadwordIndexLoader::instance()->commonWords())
        std::printf("Frequency lists: %.1f MB, read with the headwords\n",
                    common->memoryBytes() / 1048576.0);
    std::printf("First miss: %.1f ms (goal <= 50 ms: %s); first Bulgarian miss with the words "
                "read: %.1f ms\n",
                firstMiss, firstMiss <= 50 ? "met" : "MISSED", firstBulgarianMiss);
    std::printf("Soak: %d searches, %d%% misses, median %.2f ms, p99 %.2f ms, max %.2f ms\n",
                int(times.size()), misses / 5, p.median, p.p99,
                *std::max_element(times.begin(), times.end()));
    std::printf("Load average at the end: %s\n", loadAverage().constData());
    delete window;
    closeDatabase();
    return 0;
}
