#pragma once

#include "engine/base/Math.h"

namespace vantor {

/// Positions are in the world's space.
struct PointerEvent {
    bool isMouse = true;
    /// Whether the button, or the finger, is down.
    bool pressed = false;
    Vec2 position;
    /// Since the last event of this pointer.
    Vec2 delta;
    Vec2 pressPosition;
};

/// A component that also derives from this makes its node's rectangle take the pointer, and hears what the pointer
/// does while that node is the topmost that takes it.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;

    /// A finger enters as it comes down, before `OnPointerDown`, and exits as it lifts.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerMove(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Goes to the node that was pressed, wherever the pointer is; also when a drag takes the press away.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// A release over the pressed node, with no drag between.
    virtual void OnPointerClick(const PointerEvent&) {}

    /// Drags and the wheel go to the nearest target, from the node upwards, that takes them.
    virtual bool TakesDrags() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Notches, positive away from the user.
    virtual void OnScroll(float) {}
};

} // namespace vantor
