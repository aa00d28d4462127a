#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace vantor {

/// Fires when it is pressed or a held pointer slides onto it, and again, ever faster, for as long as it is held.
class TappableComponent final : public Component, public PointerTarget {
public:
    Event<> PinnedEvent;

    void ResetEventEmmision() { PinnedEvent.DropSubscribers(); }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Stop(); }
    void OnPointerExit(const PointerEvent&) override { Stop(); }

private:
    void OnCreate() override;
    void OnDisable() override { Stop(); }
    void Update() override;

    void Press();
    void Emit();
    void Stop();

    bool ShouldEmitEvent = false;
    float TimeSinceLastEventEmitedWhenEmiting = 0;
    int EmitDelayIndex = 0;
    /// The pointer is reported before the frame's updates, and that frame's time went by before the press.
    bool pressedThisFrame = false;
};

} // namespace vantor
