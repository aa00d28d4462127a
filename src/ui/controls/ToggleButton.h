#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Node.h"

namespace vantor {

/// An on/off switch, flipped by the `Button` on its node.
class ToggleButton final : public Component {
public:
    Event<bool> OnStateChange;

    /// Raises nothing.
    void SetState(bool on);
    void ButtonClick();

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;

    Ref<Node> onStateLabel;
    Ref<Node> offStateLabel;
    /// Siblings of the knob, which mark its two places.
    Ref<Node> onStatePosition;
    Ref<Node> offStatePosition;
    Ref<Node> Toggle;
    bool isOn = false;
};

} // namespace vantor
