/*
 * Moves a card along an arc under the pointer and turns the swipe into a yes or no. While a drag
 * is on, Update places the card each frame and then either decides, goes on, or puts it back at
 * rest. Decide reports the side and starts the flight, and the flight ends in Rest, which makes
 * the card ready for reuse before DestroyAction is called.
 */
#include "events/party/DraggingComponent.h"

#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Bindings.h"
#include "map/flyouts/CollectedResourcesManager.h"

#include <cmath>

namespace vantor {
namespace {

/// Degrees.
constexpr float DecidingTilt = 2.0001f;
/// Pixels that a pointer may slip in a click.
constexpr float Slip = 10;
/// World units, and flights per second.
constexpr float FlightDistance = 30;
// At 3 per second, a flight lasts a third of a second.
constexpr float FlightRate = 3;

} // namespace

VANTOR_COMPONENT(DraggingComponent);

void DraggingComponent::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(R);
}

void DraggingComponent::Start()
{
    if (Screen::Aspect() < 1.8f)
        YOffset = 0;
}

void DraggingComponent::OnPointerDown(const PointerEvent& event)
{
    OnDragBegin(event.position);
    PreviousCardState = CardState::Irrelevant;
}

void DraggingComponent::OnPointerEnter(const PointerEvent& event)
{
    // A drag that has already moved the card keeps its origin, so leaving and re-entering the card
    // does not make it jump.
    if (event.pressed && !hasMoved)
        OnDragBegin(event.position);
}

void DraggingComponent::OnDragBegin(Vec2 pointer)
{
    isDragging = true;
    offset = pointer;
}

void DraggingComponent::Update()
{
    if (!isDragging)
        return;
    const std::optional<Vec2> held = Input::Instance().HeldPosition();
    // On the frame of the release nothing is held, so the last known position stands in.
    const Vec2 pointer = held.value_or(Input::Instance().LastPosition());
    OnDragDelegate(pointer);
    // A release decides only if the pointer has slipped beyond the click limit; otherwise the card
    // returns to rest.
    if (hasMoved && (!held || std::abs(GetNode().Rotation()) > DecidingTilt))
        Decide(pointer);
    else if (!held)
        Rest();
}

void DraggingComponent::OnDragDelegate(Vec2 pointer)
{
    const float dx = (pointer.x - offset.x) / WorldUnit;
    // Returning early leaves hasMoved untouched, so a card held on the side of the previous swipe
    // cannot be decided. A step to the other side clears the state, and from then on both
    // directions work.
    if ((PreviousCardState == CardState::Accepted && dx >= 0) || (PreviousCardState == CardState::Rejected && dx <= 0))
        return;
    PreviousCardState = CardState::Irrelevant;
    // Once set, this stays set until Rest, even if the pointer comes back to its origin.
    hasMoved |= (pointer - offset).Length() > Slip;
    PlaceOnArc(dx);
}

void DraggingComponent::PlaceOnArc(float x)
{
    // Beyond R the square root below would take a negative number and yield NaN.
    x = std::clamp(x, -R, R);
    const Vec2 place{x, std::sqrt(R * R - x * x) + YOffset - R};
    // Half the distance from the origin over R is the sine of the tilt. With R at 30 and YOffset
    // at 0, the deciding tilt of about 2 degrees is reached at an x of roughly 2.1 units.
    const float tilt = std::asin(Clamp01(place.Length() * 0.5f / R)) / RadiansPerDegree;
    GetNode().SetPosition(place * WorldUnit);
    GetNode().SetRotation(x > 0 ? -tilt : tilt);
}

void DraggingComponent::Decide(Vec2 pointer)
{
    const float x = GetNode().Position().x / WorldUnit;
    // Ends the drag so that Update does not fight the flight over the card's position; Rest makes
    // the node interactive again.
    isDragging = false;
    GetNode().interactive = false;
    if (OnDecisionAction) {
        CollectedResourcesManager::Instance().Collect(ECollectedResource::SOFT_CURRENCY_PT,
                                                      CollectedResourcesManager::OneIcon, pointer);
        OnDecisionAction(x > 0, pointer);
    }
    StartRoutine(MoveAnimation(x, x > 0 ? FlightDistance : -FlightDistance));
}

Routine DraggingComponent::MoveAnimation(float from, float to)
{
    for (float t = 0; t < 1; co_await NextFrame()) {
        t = Clamp01(t + FlightRate * Time::Delta);
        // The polynomial eases both ends: t of 0.25 gives about 0.16 of the way, and 0.5 gives
        // exactly half.
        PlaceOnArc(Mix(from, to, t * t * (3 - 2 * t)));
    }
    // Rest clears PreviousCardState, so DestroyAction has to come after it for a value set by the
    // handler to survive.
    Rest();
    if (DestroyAction)
        DestroyAction();
}

void DraggingComponent::Rest()
{
    isDragging = hasMoved = false;
    PreviousCardState = CardState::Irrelevant;
    GetNode().SetPosition({});
    GetNode().SetRotation(0);
    GetNode().interactive = true;
}

} // namespace vantor
