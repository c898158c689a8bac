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
    if (!openDatabase(benchDatabase().constData())) {
        std::fprintf(stderr, "soakreport: cannot open %s\n", benchDatabase().constData());
        return 1;
    }
    std::printf("Database: %s\nLoad average at start: %s\n", benchDatabase().constData(),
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
    app.processEvents();
    auto *edit = window->findChild<QLineEdit *>();
    const double startMb = residentMb();

    // The first miss of the session, then the first in the other language.
    const double firstMiss = typeMs(edit, QStringLiteral("qzxqzxqzx"));
    QElapsedTimer reading;
    reading.start();
    const std::shared_ptr<const HeadwordIndex> index =
        HeadwordIndexLoader::instance()->waitForIndex();
    const double readMs = reading.nsecsElapsed() / 1e6;
    app.processEvents(); // the window asks the miss again with the words
    const double firstBulgarianMiss = typeMs(edit, QStringLiteral("щзщзщзщз"));
    const double afterReadMb = residentMb();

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
            app.processEvents();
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
    QStringList curve;
    for (const double mb : std::as_const(checkpoints))
        curve.append(QString::number(mb, 'f', 1));
    std::printf("Resident memory after each tenth of the soak: %s MB\n",
                qPrintable(curve.join(QStringLiteral(", "))));
    std::printf("Headword index: %lld words, longest %lld code units, %.1f MB, read in %.0f ms "
                "beside the window\n",
                qlonglong(index->size()), qlonglong(index->longestWord()),
                index->memoryBytes() / 1048576.0, readMs);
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
