/*
 * Plays coroutines one wait at a time. Each `await_transform` records in the promise what the body
 * waits for, and `Step` consults that record before it resumes the body. An awaited routine is
 * kept as `nested` and stepped through its owner, so only the outermost one needs a caller.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Time.h"

namespace vantor {

using Promise = Routine::promise_type;

Promise::Pause Promise::await_transform(EndOfFrame)
{
    endOfFrame = true;
    return {};
}

Promise::Pause Promise::await_transform(Seconds seconds)
{
    secondsLeft = seconds.length;
    return {};
}

Promise::Pause Promise::await_transform(Routine inner)
{
    nested = std::move(inner);
    // The inner routine takes its first step at once; if that also ends it, the pause is skipped
    // and the outer body goes on in the same frame.
    return {{}, !nested.Step()};
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    const Routine previous(std::exchange(handle, std::exchange(other.handle, nullptr)));
    return *this;
}

bool Routine::Step()
{
    if (!handle)
        return false;
    Promise& promise = handle.promise();
    // With 0.05 seconds and a delta of 0.02, two steps leave 0.03 and 0.01, and the third resumes
    // the body.
    if (promise.secondsLeft > 0 && (promise.secondsLeft -= Time::Delta) > 0)
        return true;

    try {
        if (promise.nested.Step())
            return true;
        promise.endOfFrame = false;
        handle.resume();
        if (promise.error)
            std::rethrow_exception(promise.error);
    } catch (...) {
        Stop();
        throw;
    }
    if (handle.done())
        Stop();
    return static_cast<bool>(handle);
}

bool Routine::WaitsForEndOfFrame() const
{
    return handle && (handle.promise().endOfFrame || handle.promise().nested.WaitsForEndOfFrame());
}

void Routine::Stop()
{
    if (const Handle ending = std::exchange(handle, nullptr))
        ending.destroy();
}

Routine Until(std::function<bool()> condition)
{
    while (!condition())
        co_await NextFrame();
}

} // namespace vantor
