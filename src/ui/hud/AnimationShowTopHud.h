#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace vantor {

/// Slides the top bar in from above the screen.
class AnimationShowTopHud final : public Component {
public:
    void ShowHudAnimation(bool isHidden);
    /// Rewards fly to the counters only once the bar is in place.
    void RegisterHudCollectedResourceTarget();

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;

    Routine SlideIn();

    Vec2 showPosition;
    Vec2 hidePosition;
};

} // namespace vantor
