// The instructions of a keystroke through the real MainWindow, counted by Callgrind, which
// counts the same whatever the machine's load. Each key of the word list (bench/
// keystrokewords.txt) is typed into the search box and the window repainted and flushed as
// the event loop does after a key; the counts are zeroed before the key and dumped once its
// frame is flushed, one Callgrind part per key, and again once the event loop is idle. The caret
// does not blink, so that no timer's repaint falls inside a key, and the headwords are read before
// the first key. Run it through bench/keystrokecalls.sh, which starts the X server, Callgrind and
// the summary; without Callgrind it types the words and counts nothing.
#include "content/contentstore.h"
#include "content/databasepath.h"
#include "search/headwordindexloader.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(what) static_cast<void>(what)
#endif

#include <cstdio>

namespace {

// Everything the key left for the event loop: the posted repaint, its paint and flush.
void settle()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: keystrokecalls WORDS_FILE [WARM_UP_WORDS]\n");
        return 2;
    }
    QApplication app(argc, argv);
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    QFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "keystrokecalls: cannot read %s\n", argv[1]);
        return 1;
    }
    QStringList words;
    while (!file.atEnd()) {
        const QString word = QString::fromUtf8(file.readLine()).trimmed();
        if (!word.isEmpty())
            words.append(word);
    }
    const int warmUp = argc > 2 ? QByteArray(argv[2]).toInt() : 3;
    if (!openDatabase(databasePath())) {
        std::fprintf(stderr, "keystrokecalls: cannot open %s\n", qPrintable(databasePath()));
        return 1;
    }

    auto *window = new MainWindow;
    setMainWindow(window);
    window->resize(735, 526);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        std::fprintf(stderr, "keystrokecalls: the window is not active\n");
    auto *searchEdit = window->findChild<QLineEdit *>(QStringLiteral("searchEdit"));
    searchEdit->setFocus(Qt::OtherFocusReason);
    // A reader's first words give the headwords the half second they take to be read on their
    // thread; counted keys find them read, as every key after those does.
    HeadwordIndexLoader::instance()->waitForIndex();
    settle();
    // Zeroing leaves the ended reader thread's counts: a part of their own takes them.
    CALLGRIND_DUMP_STATS_AT("start");

    int keys = 0;
    for (qsizetype number = 0; number < words.size(); ++number) {
        const QString &word = words.at(number);
        for (qsizetype typed = 1; typed <= word.size(); ++typed) {
            const bool counted = number >= warmUp;
            if (counted)
                CALLGRIND_ZERO_STATS;
            QTest::keyClick(searchEdit, word.at(typed - 1).toLatin1());
            // The key's frame: the repaint it posted, painted and flushed.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents();
            if (counted)
                CALLGRIND_DUMP_STATS_AT(qPrintable(word.left(typed)));
            // What the event loop does after the frame, until the next key, is a part of its
            // own.
            settle();
            if (counted) {
                CALLGRIND_DUMP_STATS_AT(qPrintable(QStringLiteral("after ") + word.left(typed)));
                ++keys;
            }
        }
        // Ctrl+L selects the box's text: the next word's first letter replaces it.
        QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
        settle();
    }
    std::printf("keystrokecalls: %d keys counted\n", keys);
    CALLGRIND_ZERO_STATS;
    delete window;
    closeDatabase();
    return 0;
}
