/*
 * Drives a frame in two halves, `Update` before the picture and `EndFrame` after it. Starts,
 * layouts and destructions wait in queues that are emptied at fixed points. Each queue is swapped
 * for an empty one before it is walked, so callbacks can add to it freely, and the surrounding
 * loop picks up what they added.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Counters.h"
#include "engine/base/Dispatcher.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RoutineRunner.h"

#include <algorithm>

namespace vantor {
namespace {

Scene* current = nullptr;

} // namespace

Scene::Scene()
{
    current = this;
    root.activeInHierarchy = true;
    Time::Scale = 1;
}

Scene::~Scene()
{
    // Repeats because callbacks during destruction can add nodes. `current` is cleared last, so
    // those callbacks can still reach the scene.
    while (!root.children.empty()) {
        root.DestroyChildren();
        RunDestructions();
    }
    root.components.clear();
    current = nullptr;
}

Scene& Scene::Current()
{
    if (!current)
        ThrowMissingObject(typeid(Scene));
    return *current;
}

void Scene::Load(std::string templatePath)
{
    // Adds to what the tree already holds; only `EndFrame` clears it first. The path is stored
    // before building, so a reload tries again even after a failure.
    loadedPath = std::move(templatePath);
    Prefab::Load(loadedPath).Instantiate(root);
}

void Scene::KeepAcrossReloads(Node& node)
{
    node.SetParent(root);
    kept.emplace_back(node);
}

void Scene::Update(float seconds)
{
    Time::Advance(seconds);
    Dispatcher::RunPosted();
    RunStarts();
    RunEach(updating, &Component::Update, &Component::updates);
    RoutineRunner::StepFrame();
    // Gives components that came in during updates or routines their `Start` before the late pass,
    // which skips those not yet started.
    RunStarts();
    RunEach(lateUpdating, &Component::LateUpdate, &Component::lateUpdates);
    RunDestructions();
    SettleLayout();
}

void Scene::EndFrame()
{
    RoutineRunner::StepEndOfFrame();
    RunDestructions();
    // The request is cleared before loading, so one made while the new scene is built counts for
    // the next frame.
    if (!std::exchange(reloadRequested, false))
        return;
    for (const auto& child : root.children)
        if (std::ranges::find(kept, Ref(child.get())) == kept.end())
            child->Destroy();
    RunDestructions();
    LogExceptions([this] { Load(loadedPath); });
}

// One layout can call for another, as a text widens its row; the bound ends a pair that never agrees.
void Scene::SettleLayout()
{
    // What is still queued after 16 passes waits for the next call.
    for (int pass = 0; pass < 16 && !layoutQueue.empty(); ++pass) {
        for (const Ref<Component>& component : std::exchange(layoutQueue, {})) {
            if (component) {
                component->layoutRequested = false;
                ++Counters::LayoutsDone;
                LogExceptions([&] { component->UpdateLayout(); });
            }
        }
    }
}

void Scene::Register(Component& component)
{
    // Places only grow, so appending keeps both lists sorted, which the binary search in `Wake`
    // depends on.
    component.place = ++registered;
    updating.push_back({Ref(component), component.place});
    lateUpdating.push_back({Ref(component), component.place});
}

// A pass under way calls a woken component only if its place is still to come, as it would have had it not rested.
void Scene::Wake(Component& component)
{
    const auto at = std::ranges::lower_bound(updating, component.place, {}, &Listed::place);
    if (at != updating.end() && at->place == component.place)
        return;
    const auto index = static_cast<std::size_t>(at - updating.begin());
    updating.insert(at, {Ref(component), component.place});
    // Keeps the pass on course after an insertion behind it. With places 1, 3, 5 and 3 being
    // called, `nextInPass` is 2: waking 2 inserts at index 1 and moves it to 3, still pointing at
    // 5. Waking 4 inserts at index 2, and 4 is called next.
    if (passing == &updating && index < nextInPass)
        ++nextInPass;
}

void Scene::RunStarts()
{
    while (!startQueue.empty())
        for (const Ref<Component>& component : std::exchange(startQueue, {}))
            if (component && component->running && !std::exchange(component->started, true))
                LogExceptions([&] { component->Start(); });
}

// A component that does not override the callback clears its `wanted` flag in the first call, and is dropped; so is
// one that rests.
void Scene::RunEach(std::vector<Listed>& components, Callback callback, bool Component::*wanted)
{
    passing = &components;
    // The size is read anew each time because callbacks can lengthen the list; erasing waits until
    // the pass is over, so that no index shifts.
    for (nextInPass = 0; nextInPass < components.size();)
        if (Component* component = components[nextInPass++].component.Get();
            component && component->running && component->started)
            LogExceptions([&] { (component->*callback)(); });
    passing = nullptr;
    std::erase_if(components, [wanted](const Listed& listed) {
        const Component* component = listed.component.Get();
        return !component || !(component->*wanted);
    });
}

void Scene::RunDestructions()
{
    while (!destroyQueue.empty()) {
        for (const Ref<Node>& doomed : std::exchange(destroyQueue, {})) {
            // The node may have gone already, together with an ancestor destroyed earlier in the
            // same round.
            if (!doomed)
                continue;
            // The subtree is switched off and its components retired while it is still part of the
            // tree; only then is it taken out.
            doomed->SetActive(false);
            for (const Node* node : doomed->Subtree())
                for (std::size_t i = 0; i < node->components.size(); ++i)
                    node->components[i]->Retire();
            doomed->Detach();
        }
    }
}

void Scene::Broadcast(Callback callback)
{
    for (const Node* node : root.Subtree())
        for (std::size_t i = 0; i < node->components.size(); ++i)
            if (Component& component = *node->components[i]; component.running)
                LogExceptions([&] { (component.*callback)(); });
}

} // namespace vantor
