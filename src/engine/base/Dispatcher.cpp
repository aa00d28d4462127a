/*
 * Holds a queue of actions behind a mutex: threads add to its end, and RunPosted takes the whole
 * queue and runs it in order.
 */
#include "engine/base/Dispatcher.h"

#include "engine/base/Log.h"

#include <mutex>
#include <thread>
#include <vector>

namespace vantor::Dispatcher {
namespace {

// Set while the program's globals are initialised, so the thread that does this counts as the main
// one.
const std::thread::id mainThread = std::this_thread::get_id();
std::mutex mutex;
std::vector<std::function<void()>> posted;

} // namespace

bool IsMainThread()
{
    return std::this_thread::get_id() == mainThread;
}

void Post(std::function<void()> action)
{
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(action));
}

void Send(std::function<void()> action)
{
    if (IsMainThread())
        LogExceptions(action);
    else
        Post(std::move(action));
}

void RunPosted()
{
    std::vector<std::function<void()>> batch;
    {
        const std::lock_guard lock(mutex);
        // The actions run after the lock is released, so one may post another without deadlock;
        // that one waits for the next call.
        batch.swap(posted);
    }
    for (auto& action : batch)
        LogExceptions(action);
}

} // namespace vantor::Dispatcher
