/*
 * Scales its node up to Max and back down to Min in an endless routine.
 */
#include "engine/scene/Bindings.h"
#include "ui/effects/LoopingEffect.h"
#include "ui/tween/Tween.h"

namespace vantor {

/// Swells and shrinks without a rest.
class AnimateLightRaysComponent final : public LoopingEffect {
public:
    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(Min, Max, Time); }

private:
    Routine Play() override
    {
        for (;;) {
            // Each direction gets half of Time, so by default growing to 1.3 takes 0.5 and a full
            // cycle 1.
            co_await Tween::ScaleTo(GetNode(), Max, Time / 2, Easing::SineIn);
            co_await Tween::ScaleTo(GetNode(), Min, Time / 2, Easing::SineIn);
        }
    }

    float Min = 1;
    float Max = 1.3f;
    float Time = 1;
};

VANTOR_COMPONENT(AnimateLightRaysComponent);

} // namespace vantor
