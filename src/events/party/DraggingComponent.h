#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/scene/Component.h"

namespace vantor {

/// How the card before this one went.
enum class CardState { Accepted, Rejected, Irrelevant };

/// Lets a card be swiped along an arc. A slight tilt decides it, and so does letting go of it off its rest.
class DraggingComponent final : public Component, public PointerTarget {
public:
    /// A card does not follow the way that the last one went until it has moved the other way, or is pressed.
    CardState PreviousCardState = CardState::Irrelevant;
    std::function<void(bool accepted, Vec2 position)> OnDecisionAction;
    /// The card has flown off, and is back at its rest.
    std::function<void()> DestroyAction;

    void OnPointerDown(const PointerEvent& event) override;
    /// A held pointer that slides onto the card picks it up, so the stack can be scrubbed to and fro.
    void OnPointerEnter(const PointerEvent& event) override;
    void Expose(Bindings& bindings) override;

private:
    void Start() override;
    void Update() override;
    void OnDragBegin(Vec2 pointer);
    void OnDragDelegate(Vec2 pointer);
    void PlaceOnArc(float x);
    void Decide(Vec2 pointer);
    Routine MoveAnimation(float from, float to);
    void Rest();

    /// The arc's radius and the height of its top, in world units.
    float R = 30;
    float YOffset = -1;
    /// Where the pointer was when the drag began.
    Vec2 offset;
    bool isDragging = false;
    bool hasMoved = false;
};

} // namespace vantor
