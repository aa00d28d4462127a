#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/scene/Node.h"

namespace vantor {

/// Slides its content, a child larger than itself, by drag and wheel. It coasts, and springs back from its ends.
class ScrollView final : public Component, public PointerTarget {
public:
    Ref<Node> content;
    bool horizontal = false;
    /// Content that fits stands in the middle, rather than at the start.
    bool centreWhenFits = false;
    /// A node that slides along its parent to show the position; hidden when everything fits.
    Ref<Node> thumb;

    /// From 0 at the top, or the left, to 1 at the far end.
    float Position() const;
    void SetPosition(float fraction);
    /// Brings a node of the content as near to the middle as it can come.
    void ScrollTo(const Node& item);

    void Expose(Bindings& bindings) override;
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(float notches) override;

private:
    void OnCreate() override;
    void OnDisable() override { dragging = false; }
    void OnResize() override { RequestLayout(); }
    void OnChildrenChanged() override { RequestLayout(); }
    void LateUpdate() override;
    void UpdateLayout() override;

    /// The part of a vector that scrolls forward.
    float Forward(Vec2 vector) const { return horizontal ? vector.x : -vector.y; }
    float Travel() const;
    float Overshoot() const;

    float offset = 0;
    float offsetBefore = 0;
    float velocity = 0;
    bool dragging = false;
};

} // namespace vantor
