#pragma once

#include "engine/reactive/Property.h"
#include "engine/widgets/Button.h"

namespace vantor {

/// A button that flips a flag, and shows its mark while that is on.
class Toggle final : public Button {
public:
    Property<bool> isOn;

    void Expose(Bindings& bindings) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;

    Ref<Node> mark;
};

} // namespace vantor
