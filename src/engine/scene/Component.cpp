/*
 * Derives a component's callbacks from its node's activity and its own enabled flag, and keeps
 * handles to the coroutines it starts. FollowNode is the centre: the node calls it after attaching
 * the component or changing activity, and SetEnabled calls it once the component is created.
 * Routines stop with the node's activity, while delayed calls may go on until Retire or the
 * destructor.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace vantor {
namespace {

RoutineHandle StartInto(std::vector<RoutineHandle>& handles, Routine routine)
{
    std::erase_if(handles, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before its first step runs, so that step can already stop it through StopAllRoutines.
    // The copy stays valid if the step starts more routines and the list reallocates.
    RoutineHandle handle = handles.emplace_back(RoutineRunner::Add(std::move(routine)));
    RoutineRunner::BeginLatest();
    return handle;
}

void StopAll(std::vector<RoutineHandle>& handles)
{
    for (RoutineHandle& handle : std::exchange(handles, {}))
        handle.Stop();
}

Routine CallOnce(float delay, std::function<void()> action)
{
    co_await Seconds(delay);
    action();
}

Routine CallRepeatedly(float delay, float interval, std::function<void()> action)
{
    // With a delay of 2 and an interval of 5, calls fall at about 2, 7 and 12. A throwing action
    // is logged, so the series goes on.
    for (float wait = delay;; wait = interval) {
        co_await Seconds(wait);
        LogExceptions(action);
    }
}

} // namespace

Component::~Component()
{
    StopAllRoutines();
    CancelInvokes();
}

void Component::SetEnabled(bool value)
{
    enabled = value;
    if (created)
        FollowNode();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return node->IsActiveInHierarchy() ? StartInto(routines, std::move(routine)) : RoutineHandle();
}

void Component::StopAllRoutines()
{
    StopAll(routines);
}

RoutineHandle Component::Invoke(float delay, std::function<void()> action)
{
    return StartInto(delayedCalls, CallOnce(delay, std::move(action)));
}

RoutineHandle Component::InvokeRepeating(float delay, float interval, std::function<void()> action)
{
    return StartInto(delayedCalls, CallRepeatedly(delay, interval, std::move(action)));
}

void Component::CancelInvokes()
{
    StopAll(delayedCalls);
}

void Component::RequestLayout()
{
    if (node && !std::exchange(layoutRequested, true))
        Scene::Current().layoutQueue.emplace_back(this);
}

// Any callback may change the node's activity again, so each step looks at it anew.
// One that draws nothing says so in its first call, and is not called again. Its node is passed over once none of its
// components draws, and so is a subtree in which nothing draws or takes the pointer.
void Component::Draw(Painter&)
{
    if (!std::exchange(draws, false))
        return;
    if (const auto index = static_cast<std::size_t>(
            std::ranges::find(node->components, this, &std::unique_ptr<Component>::get) - node->components.begin());
        index < Node::SilenceBits)
        node->silentComponents |= 1u << index;
    if (--node->drawingComponents == 0)
        node->CountWithin(-1, 0);
}

void Component::WakeUp()
{
    if (!std::exchange(updates, true) && created)
        Scene::Current().Wake(*this);
}

void Component::FollowNode()
{
    if (node->IsActiveInHierarchy() && !std::exchange(created, true)) {
        Scene::Current().Register(*this);
        LogExceptions([this] { OnCreate(); });
    }
    // If OnCreate has deactivated the node or disabled the component, wanted and running are both
    // false and neither callback runs. Setting running before the callback lets a nested call
    // compare with the new state.
    if (const bool wanted = enabled && node->IsActiveInHierarchy(); wanted != running) {
        running = wanted;
        if (running && !started)
            Scene::Current().startQueue.emplace_back(this);
        LogExceptions([this] { running ? OnEnable() : OnDisable(); });
    }
    if (!node->IsActiveInHierarchy())
        StopAllRoutines();
}

void Component::Retire()
{
    // Cleared first, so OnDestroy runs at most once and cannot bring the component back through
    // SetEnabled or WakeUp.
    if (std::exchange(created, false))
        LogExceptions([this] { OnDestroy(); });
    EndSubscriptions();
    CancelInvokes();
}

} // namespace vantor
