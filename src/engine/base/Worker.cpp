/*
 * Runs queued jobs one after another on a thread of their own. `Run`, the serving loop and the
 * waiting calls share one mutex and one condition variable. A list of the living workers lets
 * `WaitForAll` reach them.
 */
#include "engine/base/Worker.h"

#include "engine/base/Log.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace vantor {
namespace {

std::vector<Worker*>& Workers()
{
    static std::vector<Worker*> workers;
    return workers;
}

} // namespace

struct Worker::State {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs; ///< A job stays at the front while it runs.
    bool stopping = false;
    // Declared last, since the thread starts at once and uses the members above.
    std::thread thread{[this] { Serve(); }};

    void Serve()
    {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping)
                return;
            std::function<void()> job = std::move(jobs.front());
            lock.unlock();
            LogExceptions(job);
            // Destroys what the job captured while the lock is free and before the worker can
            // count as idle.
            job = nullptr;
            lock.lock();
            jobs.pop_front();
            changed.notify_all();
        }
    }
};

Worker::Worker() : state(std::make_unique<State>())
{
    Workers().push_back(this);
}

Worker::~Worker()
{
    std::erase(Workers(), this);
    {
        // Under the lock, the flag cannot change between the thread's test and its sleep, which
        // would lose the wake-up.
        const std::lock_guard lock(state->mutex);
        state->stopping = true;
    }
    state->changed.notify_all();
    state->thread.join();
}

void Worker::Run(std::function<void()> job)
{
    const std::lock_guard lock(state->mutex);
    state->jobs.push_back(std::move(job));
    state->changed.notify_all();
}

bool Worker::WaitUntilIdle(std::chrono::milliseconds limit)
{
    std::unique_lock lock(state->mutex);
    return state->changed.wait_for(lock, limit, [this] { return state->jobs.empty(); });
}

bool Worker::WaitForAll(std::chrono::milliseconds limit)
{
    bool idle = true;
    for (Worker* worker : Workers())
        idle &= worker->WaitUntilIdle(limit);
    return idle;
}

} // namespace vantor
