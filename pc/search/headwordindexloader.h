#pragma once

#include "commonwords.h"
#include "headwordindex.h"

#include <QObject>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// The headword index and the frequency lists of the open database, read together on a thread of
// its own through connections of its own, so that no keystroke waits the half second the reading
// takes. Asked from the GUI thread only; ready() comes on it too.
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
    // The frequency lists when they have been read, without starting to read them.
    std::shared_ptr<const CommonWords> commonWordsIfRead() const;
    // The index of the open database, waiting for it to be read (measurements and tests).
    std::shared_ptr<const HeadwordIndex> waitForIndex();
    // The frequency lists of the open database once they are read, else null; the first call
    // for a database starts reading them with the index.
    std::shared_ptr<const CommonWords> commonWords();

signals:
    // The index and the lists of the open database have been read: a rescue made without them
    // may be redone.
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
    std::shared_ptr<const CommonWords> currentCommon;
};
