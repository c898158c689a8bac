#include "headwordindexloader.h"

#include "content/contentstore.h"

#include <sqlite3.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

HeadwordIndexLoader *HeadwordIndexLoader::instance()
{
    static HeadwordIndexLoader loader;
    return &loader;
}

HeadwordIndexLoader::~HeadwordIndexLoader()
{
    // The thread uses the members, so it must end before they go; destroying a joinable
    // std::thread would also terminate the program.
    if (reader.joinable())
        reader.join();
}

std::shared_ptr<const HeadwordIndex> HeadwordIndexLoader::index()
{
    std::unique_lock lock(mutex);
    if (generation != databaseGeneration()) {
        // start locks the same mutex and may join a reader that needs it to finish, so holding it
        // here would deadlock.
        lock.unlock();
        start();
        lock.lock();
    }
    return reading ? nullptr : current;
}

std::shared_ptr<const CommonWords> HeadwordIndexLoader::commonWords()
{
    index();
    const std::lock_guard lock(mutex);
    return reading ? nullptr : currentCommon;
}

std::shared_ptr<const HeadwordIndex> HeadwordIndexLoader::indexIfRead() const
{
    const std::lock_guard lock(mutex);
    return !reading && generation == databaseGeneration() ? current : nullptr;
}

std::shared_ptr<const CommonWords> HeadwordIndexLoader::commonWordsIfRead() const
{
    const std::lock_guard lock(mutex);
    return !reading && generation == databaseGeneration() ? currentCommon : nullptr;
}

std::shared_ptr<const HeadwordIndex> HeadwordIndexLoader::waitForIndex()
{
    index();
    std::unique_lock lock(mutex);
    done.wait(lock, [this] { return !reading; });
    return current;
}

void HeadwordIndexLoader::start()
{
    // A reading for another database still running ends first; its index is dropped.
    if (reader.joinable())
        reader.join();
    const QByteArray uri = databaseUri();
    const int forGeneration = databaseGeneration();
    {
        const std::lock_guard lock(mutex);
        generation = forGeneration;
        current.reset();
        currentCommon.reset();
        reading = true;
    }
    auto read = [this, uri] {
        auto index = std::make_shared<const HeadwordIndex>(HeadwordIndex::fromDatabase(uri));
        auto common = std::make_shared<const CommonWords>(CommonWords::fromDatabase(uri));
#if defined(__GLIBC__)
        // The reading's garbage sits in this thread's arena; hand it back at once.
        malloc_trim(0);
#endif
        {
            // Both results and the flag change under one lock, so no caller sees one result
            // without the other.
            const std::lock_guard lock(mutex);
            current = std::move(index);
            currentCommon = std::move(common);
            reading = false;
        }
        done.notify_all();
        QMetaObject::invokeMethod(this, &HeadwordIndexLoader::ready, Qt::QueuedConnection);
    };
    // A library built without locks allows one thread only: the reading then runs here.
    if (sqlite3_threadsafe())
        reader = std::thread(read);
    else
        read();
}
