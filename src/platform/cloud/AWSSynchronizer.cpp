/*
 * Queues tasks in a list under a mutex and has one worker run them. Inserting a task posts a
 * batch, and a batch takes the whole list at once, so a later one may find it empty. Tasks added
 * before `RunAsThread` wait in the list for its first batch.
 */
#include "platform/cloud/AWSSynchronizer.h"

#include "engine/base/Log.h"
#include "engine/base/Worker.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <utility>

namespace vantor::AWSSynchronizer {
namespace {

std::mutex listLock;
std::vector<Task> TaskList;
std::atomic<bool> IsEnabled, IsPause, IsLock;
std::optional<Worker> worker;

void RunBatch()
{
    if (IsPause)
        return;
    // The lock is free again before the first task runs, so a task may add others.
    for (const Task& task : GetTasks(true))
        if (IsEnabled)
            LogExceptions(task);
}

void Insert(Task task, bool first)
{
    if (IsLock)
        return;
    {
        const std::lock_guard lock(listLock);
        TaskList.insert(first ? TaskList.begin() : TaskList.end(), std::move(task));
    }
    if (IsEnabled)
        worker->Run(RunBatch);
}

} // namespace

void RunAsThread()
{
    if (!IsEnabled.exchange(true))
        worker.emplace().Run(RunBatch);
}

void Stop()
{
    // Cleared before the worker goes, so a running batch skips the tasks it has not begun.
    IsEnabled = false;
    worker.reset();
    Clear();
}

void Add(Task task)
{
    Insert(std::move(task), false);
}

void AddFirst(Task task)
{
    Insert(std::move(task), true);
}

void Pause()
{
    IsPause = true;
}

void Resume()
{
    IsPause = false;
}

void Lock()
{
    IsLock = true;
}

void UnLock()
{
    IsLock = false;
}

void Clear()
{
    GetTasks(true);
}

std::vector<Task> GetTasks(bool clear)
{
    const std::lock_guard lock(listLock);
    return clear ? std::exchange(TaskList, {}) : TaskList;
}

bool WaitUntilIdle(std::chrono::milliseconds limit)
{
    return !worker || worker->WaitUntilIdle(limit);
}

} // namespace vantor::AWSSynchronizer
