/*
 * Builds highlight widgets from prefabs and removes them in the order they came. A spawn call
 * places the widget on its target, then starts its routine and queues it; DestroyLast takes from
 * the front of that queue. All the widgets share one canvas, whose draw order is set by the latest
 * spawn and goes back to normal on a removal.
 */
#include "tutorial/highlights/TutorialUISpawnerComponent.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/scene/Bindings.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/highlights/TutorialAnimation.h"

namespace vantor {

VANTOR_COMPONENT(TutorialUISpawnerComponent);

void TutorialUISpawnerComponent::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(CirclePrefab, ArrowPrefab, ArrowPrefabSwiped, FingerPrefab, canvas);
}

void TutorialUISpawnerComponent::OnCreate()
{
    Watch(InitGameBehaviour::WhenReady(), [this] { TutorialManager::Instance().RegisterSpawner(*this); });
}

void TutorialUISpawnerComponent::SpawnCircle(Node& target, bool moveUp, bool worldPosition)
{
    Run(Place(CirclePrefab, target, moveUp, worldPosition));
}

void TutorialUISpawnerComponent::SpawnArrow(Node& target, bool moveUp, bool worldPosition, bool swipeArrow)
{
    TutorialAnimation& arrow = Place(swipeArrow ? ArrowPrefabSwiped : ArrowPrefab, target, moveUp, worldPosition);
    // Told before Run, because the arrow picks the direction of its bounce once, when its routine
    // starts.
    arrow.GetNode().Require<ArrowAnimation>().SetAsSwiped(swipeArrow);
    Run(arrow);
}

void TutorialUISpawnerComponent::SpawnFinger(Node& target, bool moveUp, bool worldPosition)
{
    Run(Place(FingerPrefab, target, moveUp, worldPosition));
}

TutorialAnimation& TutorialUISpawnerComponent::Place(const Prefab& prefab, Node& target, bool moveUp,
                                                     bool worldPosition)
{
    canvas->order = moveUp ? RaisedOrder : NormalOrder;
    auto& widget = prefab.Instantiate<TutorialAnimation>(GetNode());
    widget.GetNode().SetWorldPosition(target.WorldPosition());
    // The routine reads this target, so it has to be set before Run.
    widget.animationTransform = target;
    widget.worldPosition = worldPosition;
    return widget;
}

void TutorialUISpawnerComponent::Run(TutorialAnimation& widget)
{
    widget.StartRoutine(widget.Animate());
    animations.emplace_back(widget);
}

void TutorialUISpawnerComponent::DestroyLast()
{
    if (!animations.empty()) {
        // The widget may already have been destroyed elsewhere, for instance by KillPreviousArrow;
        // its entry still leaves the queue.
        if (animations.front())
            animations.front()->GetNode().Destroy();
        animations.pop_front();
    }
    if (canvas)
        canvas->order = NormalOrder;
}

} // namespace vantor
