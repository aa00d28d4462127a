#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/scene/Component.h"

namespace vantor {

/// An area that shows nothing and counts how long it has been held.
class HiddenTouchButton final : public Component, public PointerTarget {
public:
    float TouchedForSeconds = 0;
    bool IsTouched = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { IsTouched = false; }
    void OnPointerExit(const PointerEvent&) override { IsTouched = false; }

private:
    void Update() override;
};

} // namespace vantor
