#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace vantor {

/// What a routine can `co_await`, besides another routine, which then runs to its end.
struct NextFrame {};
/// Resumes after the current frame has been drawn.
struct EndOfFrame {};
/// Scaled time; takes at least a frame.
struct Seconds {
    explicit Seconds(float length) : length(length) {}
    float length;
};

/// A sequence that is written as it plays and stepped once a frame. Nothing runs until its first step.
///
/// A routine outlives the call that made it: take its parameters by value, and make it a function rather than a
/// lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine() { Stop(); }

    /// Tells whether the routine wants another step. What it throws ends it and reaches the caller.
    bool Step();
    bool WaitsForEndOfFrame() const;
    /// Not from inside the routine itself; a `RoutineHandle` can do that.
    void Stop();

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

struct Routine::promise_type {
    struct Pause : std::suspend_always {
        bool skipped = false;
        bool await_ready() const noexcept { return skipped; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Pause await_transform(NextFrame) { return {}; }
    Pause await_transform(EndOfFrame);
    Pause await_transform(Seconds seconds);
    Pause await_transform(Routine inner);

    Routine nested;
    float secondsLeft = 0;
    bool endOfFrame = false;
    std::exception_ptr error;
};

/// Asks once a frame, starting at once, and ends when the answer is yes.
Routine Until(std::function<bool()> condition);

struct RunningRoutine;

/// Refers to a started routine or a delayed call. Dropping the handle stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RunningRoutine> running;
};

} // namespace vantor
