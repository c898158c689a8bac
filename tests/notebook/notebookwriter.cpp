// Writes to a notebook as fast as it can, for the crash test: saves words and records page
// openings in turn, and after each one is stored prints "save N" or "open N" and flushes, so
// that whoever kills the process knows every change it acknowledged.
// Usage: notebookwriter NOTEBOOK FIRST COUNT
#include "notebook/notebookstore.h"
#include "pages/wordlink.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    NotebookStore store;
    const NotebookStore::Opened opened = store.open(QString::fromLocal8Bit(argv[1]));
    if (opened != NotebookStore::Opened::Ready)
        return 10 + int(opened);
    const int first = atoi(argv[2]);
    const int count = atoi(argv[3]);
    for (int id = first; id < first + count; ++id) {
        const QString link = wordLink(id, id);
        if (id % 2 == 0) {
            NotebookEntry entry;
            entry.entryId = id;
            entry.link = link;
            entry.word = QStringLiteral("word %1").arg(id);
            entry.dictionaryId = 1 + id % 5;
            entry.translation = QStringLiteral("translation of %1").arg(id);
            entry.senses = entry.translation + QStringLiteral("\nsecond sense");
            if (!store.save(entry, id))
                return 4;
            std::printf("save %d\n", id);
        } else {
            if (!store.recordOpening({0, link, QStringLiteral("word %1").arg(id), 1, id}))
                return 4;
            std::printf("open %d\n", id);
        }
        std::fflush(stdout);
    }
    return 0;
}
