#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace vantor {

/// A thread that runs jobs in the order given. A job hands its result back with `Dispatcher::Post`.
class Worker {
public:
    Worker();
    /// Finishes the job in hand and drops the rest.
    ~Worker();

    void Run(std::function<void()> job);

    /// Waits until no job is left, or for the limit. Tells whether the worker is idle.
    bool WaitUntilIdle(std::chrono::milliseconds limit);

    /// Waits for every worker. A stepped clock uses this so that background work takes no game time.
    static bool WaitForAll(std::chrono::milliseconds limit);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace vantor
