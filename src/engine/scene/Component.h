#pragma once

#include "engine/reactive/Owner.h"
#include "engine/scene/Routine.h"

namespace vantor {

class Bindings;
class Node;
class Painter;

/// One behaviour of a node. What a callback throws is logged and the frame goes on.
///
/// `OnCreate` runs when the node is first active in the scene, after its template's fields have been set; `OnEnable`
/// follows at once, and `Start` before the first `Update`. Constructors do nothing but set defaults.
class Component : public Owner {
public:
    ~Component() override;

    Node& GetNode() const { return *node; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return running; }

    /// Runs the first step at once. The routine stops when the node is deactivated or destroyed, and does not start
    /// while it is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Delayed calls count scaled time. They go on while the node is inactive, and end when it is destroyed.
    RoutineHandle Invoke(float delay, std::function<void()> action);
    RoutineHandle InvokeRepeating(float delay, float interval, std::function<void()> action);
    void CancelInvokes();

    /// Names the fields that templates may set and the methods that they may call; see Bindings.h.
    virtual void Expose(Bindings&) {}
    /// Adds what the component shows to the picture, in its node's space.
    virtual void Draw(Painter&);

protected:
    /// Runs as soon as the component's template has been built, even when its node is inactive.
    virtual void OnLoad() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { updates = false; }
    virtual void LateUpdate() { lateUpdates = false; }
    virtual void OnDisable() {}
    /// Runs only after `OnCreate` has. Subscriptions, routines and delayed calls end by themselves.
    virtual void OnDestroy() {}

    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnQuit() {}

    /// The node's size has changed, or its children have: in number, order, activity or size.
    virtual void OnResize() {}
    virtual void OnChildrenChanged() {}
    /// Has `UpdateLayout` called once before the next picture is drawn.
    void RequestLayout();
    virtual void UpdateLayout() {}

    /// Leaves the frame's updates until `WakeUp`, for a component whose `Update` has nothing to do meanwhile.
    void Rest() { updates = false; }
    /// Brings a resting component back to its place in the order of updates.
    void WakeUp();

private:
    friend class Node;
    friend class Scene;
    friend class TemplateBuilder;

    void FollowNode();
    void Retire();

    Node* node = nullptr;
    std::vector<RoutineHandle> routines;
    std::vector<RoutineHandle> delayedCalls;
    /// Its place in the order of updates, given when it is first active.
    std::uint64_t place = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool layoutRequested = false;
    bool updates = true;
    bool lateUpdates = true;
    bool draws = true;
};

} // namespace vantor
