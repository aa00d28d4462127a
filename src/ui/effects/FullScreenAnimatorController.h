#pragma once

#include "engine/reactive/Property.h"
#include "engine/scene/Node.h"

namespace vantor {

/// The ribbon over a full-screen celebration. Whatever shows it raises the flag, and its leaving lowers it.
class FullScreenAnimatorController final : public Component {
public:
    /// The tutorial waits while this is true.
    Property<bool> AnimatorIsVisible;

    /// Hides the ribbon and lets the queue of popups go on.
    void ClickedLeaveAnimation();

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;

    Ref<Node> ribonAnimator;
};

} // namespace vantor
