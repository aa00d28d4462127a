/*
 * Holds the started routines in one list, which `StepFrame` and later `StepEndOfFrame` go through
 * once a frame. A stopped entry stays listed until the end of `StepEndOfFrame`, the one place that
 * erases, so indexes hold while routines start and stop each other.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <vector>

namespace vantor {

struct RunningRoutine {
    Routine routine;
    std::int64_t steppedInFrame = -1;
    bool stepping = false;
    bool stopped = false;

    void Step()
    {
        steppedInFrame = Time::Frame;
        stepping = true;
        bool goesOn = false;
        // If the step throws, `goesOn` is still false and the routine is ended below.
        LogExceptions([&] { goesOn = routine.Step(); });
        stepping = false;
        if (stopped || !goesOn)
            Stop();
    }

    // A routine that stops itself runs on to its next wait, and is released there.
    void Stop()
    {
        stopped = true;
        // A coroutine must not be destroyed while it runs, so during a step only the mark is set
        // and `Step` does the release.
        if (!stepping)
            routine.Stop();
    }
};

bool RoutineHandle::IsRunning() const
{
    const auto held = running.lock();
    return held && !held->stopped;
}

void RoutineHandle::Stop()
{
    if (const auto held = running.lock())
        held->Stop();
}

namespace RoutineRunner {
namespace {

std::vector<std::shared_ptr<RunningRoutine>> routines;

} // namespace

RoutineHandle Add(Routine routine)
{
    return RoutineHandle(routines.emplace_back(std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine)})));
}

void BeginLatest()
{
    // Takes the last entry, so no other `Add` may come between the caller's `Add` and this.
    routines.back()->Step();
}

void StepFrame()
{
    // Goes by index up to a fixed count because a step can add routines and so move the vector's
    // storage. The frame number keeps a routine that `BeginLatest` has already stepped from
    // getting a second step in the same frame.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i)
        if (RunningRoutine& running = *routines[i];
            !running.stopped && running.steppedInFrame != Time::Frame && !running.routine.WaitsForEndOfFrame())
            running.Step();
}

void StepEndOfFrame()
{
    for (std::size_t i = 0, count = routines.size(); i < count; ++i)
        if (RunningRoutine& running = *routines[i]; !running.stopped && running.routine.WaitsForEndOfFrame())
            running.Step();
    std::erase_if(routines, [](const auto& running) { return running->stopped; });
}

} // namespace RoutineRunner
} // namespace vantor
