// The notebook's costs on a notebook of 10,000 saved words and 10,000 history records, through
// the real window on the offscreen platform and the real content database: saving a word (the
// store's write alone, and with the entry read from the dictionary as the star does), recording
// an opened page, and opening the word list and the history (from the command to the dialog
// drawn). Database: $VELLOX_DB, or the source tree's data/content-all.db.
#include "content/contentstore.h"
#include "content/databasepath.h"
#include "notebook/notebookcontrol.h"
#include "notebook/notebooklistdialog.h"
#include "notebook/notebookstore.h"
#include "pages/wordlink.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int entries = 10000;

QTemporaryDir *dataHome = nullptr;
MainWindow *window = nullptr;
QStringList links; // real word links, spread over the database
int nextId = 1 << 28;

NotebookEntry entryFor(int id)
{
    NotebookEntry entry;
    entry.entryId = id;
    entry.link = wordLink(id, id);
    entry.word = QStringLiteral("word %1").arg(id);
    entry.dictionaryId = 1 + id % 5;
    entry.transcription = QStringLiteral("wɜːd");
    entry.translation = QStringLiteral("the first sense of word %1").arg(id);
    entry.senses = entry.translation + QStringLiteral("\nn.: a second sense\nv.: a third one");
    return entry;
}

void fill()
{
    NotebookStore store;
    store.open(NotebookStore::defaultPath());
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Entry ids past the dictionary's, so that no real word is among them.
    for (int i = 1; i <= entries; ++i) {
        const int id = (1 << 24) + i;
        store.save(entryFor(id), now - qint64(entries - i) * 60000);
        store.recordOpening({0, wordLink(id, id), QStringLiteral("word %1").arg(i), 1 + i % 5,
                             now - qint64(entries - i) * 60000});
    }
}

QStringList realLinks(int count)
{
    QStringList found;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(databaseUri().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        nullptr) != SQLITE_OK)
        return found;
    const Statement statement = prepareStatement(
        db, "SELECT word_id, rowid FROM links WHERE rowid % 97 = 0 ORDER BY rowid LIMIT ?1");
    sqlite3_bind_int(statement.get(), 1, count);
    while (sqlite3_step(statement.get()) == SQLITE_ROW)
        found.append(wordLink(sqlite3_column_int(statement.get(), 0),
                              sqlite3_column_int(statement.get(), 1)));
    sqlite3_close(db);
    return found;
}

NotebookControl *control()
{
    return window->findChild<NotebookControl *>();
}

void BM_SaveWordStoreOnly(benchmark::State &state)
{
    NotebookStore *store = control()->store();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            store->save(entryFor(nextId), QDateTime::currentMSecsSinceEpoch()));
        // The notebook keeps its 10,000 words for the benchmarks after this one.
        state.PauseTiming();
        store->remove(nextId++);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveWordStoreOnly)->Unit(benchmark::kMillisecond);

// What Ctrl+D does: the entry read and its senses parsed from the dictionary, then stored.
void BM_SaveWordFromDictionary(benchmark::State &state)
{
    qsizetype i = 0;
    for (auto _ : state) {
        const QString &link = links.at(i++ % links.size());
        benchmark::DoNotOptimize(control()->saveWord(link));
        state.PauseTiming();
        control()->store()->remove(entryIdOfLink(link));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveWordFromDictionary)->Unit(benchmark::kMillisecond);

// What opening a page adds: the headword read and the opening recorded.
void BM_RecordPageOpening(benchmark::State &state)
{
    qsizetype i = 0;
    for (auto _ : state)
        control()->showingPage(links.at(i++ % links.size()));
    // Back to 10,000 openings.
    NotebookStore *store = control()->store();
    QList<qint64> added;
    const QList<HistoryRecord> records = store->history();
    for (const HistoryRecord &record : records)
        if (!record.word.startsWith(QLatin1String("word ")))
            added.append(record.id);
    store->removeHistory(added);
}
BENCHMARK(BM_RecordPageOpening)->Unit(benchmark::kMillisecond);

template <typename Open> void openDialog(benchmark::State &state, Open open)
{
    for (auto _ : state) {
        NotebookListDialog *dialog = open();
        dialog->repaint(); // drawn, its visible rows with it
        state.PauseTiming();
        const bool full = dialog->view()->model()->rowCount() >= entries;
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!full) {
            state.SkipWithError("the list is not full");
            break;
        }
        state.ResumeTiming();
    }
}

void BM_OpenWordList(benchmark::State &state)
{
    openDialog(state, [] { return control()->showWordList(); });
}
BENCHMARK(BM_OpenWordList)->Unit(benchmark::kMillisecond);

void BM_OpenHistory(benchmark::State &state)
{
    openDialog(state, [] { return control()->showHistory(); });
}
BENCHMARK(BM_OpenHistory)->Unit(benchmark::kMillisecond);

// Typing into the word list's filter: every keystroke filters the 10,000 words anew.
void BM_FilterWordList(benchmark::State &state)
{
    NotebookListDialog *dialog = control()->showWordList();
    int i = 0;
    for (auto _ : state) {
        dialog->filterBox()->setText(QStringLiteral("word %1").arg(i++ % 100));
        dialog->repaint();
    }
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_FilterWordList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    dataHome = new QTemporaryDir;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome->path()));
    QApplication app(argc, argv);
    if (!openDatabase(databasePath())) {
        std::fprintf(stderr, "bench_notebook: no content database\n");
        return 1;
    }
    fill();
    window = new MainWindow;
    window->show();
    links = realLinks(200);
    if (links.isEmpty() || !control()->store()->isOpen())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    delete window;
    closeDatabase();
    delete dataHome;
    return 0;
}
