#pragma once

#include "engine/base/Time.h"
#include "engine/scene/Component.h"

namespace vantor {

/// An effect that plays from its beginning each time it is enabled, until it is disabled.
class LoopingEffect : public Component {
protected:
    virtual Routine Play() = 0;

    void OnEnable() override { StartRoutine(Play()); }
    void OnDisable() override { StopAllRoutines(); }
};

/// Shows a progress that grows from 0 once a frame. The last one may be a little over 1.
template <class Show>
Routine Phase(float seconds, Show show)
{
    for (float progress = 0; progress < 1;) {
        progress += seconds > 0 ? Time::Delta / seconds : 1;
        show(progress);
        co_await NextFrame();
    }
}

} // namespace vantor
