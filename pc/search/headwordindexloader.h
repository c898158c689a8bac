#pragma once

#include "headwordindex.h"

#include <QObject>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// The headword index of the open database, read on a thread of its own through a connection of
// its own, so that no keystroke waits the half second the reading takes. Asked from the GUI
// thread only; ready() comes on it too.
class HeadwordIndexLoader final : public QObject
{
    Q_OBJECT

public:
    static HeadwordIndexLoader *instance();
    ~HeadwordIndexLoader() override;
    Q_DISABLE_COPY_MOVE(HeadwordIndexLoader)

    // The index of the open database once it is read, else null; the first call for a database
    // starts reading it.
    std::shared_ptr<const HeadwordIndex> index();
    // The index of the open database when it has been read; null without starting a reading.
    std::shared_ptr<const HeadwordIndex> indexIfRead() const;
    // The index of the open database, waiting for it to be read (measurements and tests).
    std::shared_ptr<const HeadwordIndex> waitForIndex();

signals:
    // The index of the open database has been read: a rescue made without it may be redone.
    void ready();

private:
    HeadwordIndexLoader() = default;
    void start();

    mutable std::mutex mutex;
    std::condition_variable done;
    std::thread reader;
    int generation = -1; // the database the index or the reading is for
    bool reading = false;
    std::shared_ptr<const HeadwordIndex> current;
};
