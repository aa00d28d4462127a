/*
 * Ties a node to the tutorial manager: it registers under its ID once the game is ready, stays
 * hidden until it is revealed, and asks the manager for highlights. Whether a highlight is wanted
 * and whether a widget is up are kept apart, so a request outlives the node's inactive spells.
 */
#include "tutorial/highlights/TutorialComponent.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/scene/Bindings.h"
#include "tutorial/TutorialManager.h"

namespace vantor {

VANTOR_COMPONENT(TutorialComponent);

void TutorialComponent::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(ID, HideObject, IsWorldPosition, MoveUpCanvas, SwipeArrow);
}

TutorialComponent& TutorialComponent::On(Node& node)
{
    auto* tag = node.Get<TutorialComponent>();
    return tag ? *tag : node.Add<TutorialComponent>();
}

void TutorialComponent::TagInPopup(Node& node, std::string id)
{
    // Set before registering, so that a highlight asked for from then on already has it.
    On(node).MoveUpCanvas = true;
    On(node).RegisterAs(std::move(id));
}

void TutorialComponent::TagOnMap(Node& node, std::string id)
{
    On(node).IsWorldPosition = true;
    On(node).RegisterAs(std::move(id));
}

void TutorialComponent::OnLoad()
{
    // A node without an ID stays unregistered until code tags it.
    if (!ID.empty())
        RegisterAs(ID);
}

void TutorialComponent::RegisterAs(std::string id)
{
    ID = std::move(id);
    Watch(InitGameBehaviour::WhenReady(), [this] { RegisterToManager(); });
}

// In a scene without a tutorial nothing stays hidden.
void TutorialComponent::RegisterToManager()
{
    TutorialManager* manager = TutorialManager::FindInstance();
    if (!manager)
        return HideObject ? ShowObject() : void();
    manager->RegisterComponent(*this);
    if (ID == "StaffIcon")
        manager->BindStaffIcon(IsHidden);
}

void TutorialComponent::OnEnable()
{
    if (enableAnimation)
        Animate(animationType, true);
}

void TutorialComponent::OnDisable()
{
    // Has to look at isAnimating before RemoveWidget clears it.
    if (isAnimating)
        animationType = ETutorialAnimationType::Arrow;
    RemoveWidget();
}

void TutorialComponent::LateUpdate()
{
    if (!HideObject)
        return;
    IsHidden.Set(true);
    GetNode().SetActive(false);
}

void TutorialComponent::ShowObject()
{
    // Cleared first, or the next LateUpdate would hide the node again.
    HideObject = false;
    GetNode().SetActive(true);
    IsHidden.Set(false);
}

void TutorialComponent::Animate(ETutorialAnimationType type, bool animate)
{
    // The old widget goes first, so a component has no more than one up at a time.
    RemoveWidget();
    // The request is stored before the check for activity, so that OnEnable can still carry it
    // out.
    enableAnimation = animate;
    animationType = type;
    if (!animate || !IsActiveAndEnabled())
        return;
    TutorialManager& manager = TutorialManager::Instance();
    if (type == ETutorialAnimationType::Arrow)
        manager.StartAnimationArrow(GetNode(), MoveUpCanvas, IsWorldPosition, SwipeArrow);
    else if (type == ETutorialAnimationType::Finger)
        manager.StartAnimationFinger(GetNode(), MoveUpCanvas, IsWorldPosition);
    else
        manager.StartAnimation(GetNode(), MoveUpCanvas, IsWorldPosition);
    isAnimating = true;
}

void TutorialComponent::RemoveWidget()
{
    // The exchange comes first in the condition, so the flag is cleared even without a manager,
    // and a second call stops nothing.
    if (TutorialManager* manager = TutorialManager::FindInstance(); std::exchange(isAnimating, false) && manager)
        manager->StopAnimation();
}

} // namespace vantor
