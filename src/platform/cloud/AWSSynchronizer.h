#pragma once

#include <chrono>
#include <functional>
#include <vector>

/// The one thread on which table calls run, in the order given; so writes to a key land in order.
namespace vantor::AWSSynchronizer {

using Task = std::function<void()>;

void RunAsThread();
/// Finishes the task in hand and drops the rest.
void Stop();

void Add(Task task);
void AddFirst(Task task);
/// Paused, the thread leaves the tasks queued.
void Pause();
void Resume();
/// Locked, it refuses new ones.
void Lock();
void UnLock();
void Clear();
std::vector<Task> GetTasks(bool clear);

/// Tells whether the thread ran out of work within the limit.
bool WaitUntilIdle(std::chrono::milliseconds limit);

} // namespace vantor::AWSSynchronizer
