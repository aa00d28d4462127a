#pragma once

#include "ui/effects/LoopingEffect.h"

namespace vantor {

/// Draws the eye with a double bump and a rest.
class IndicatorPulse : public LoopingEffect {
public:
    static constexpr float DEF_SCALE_MIN = 1;
    static constexpr float DEF_SCALE_MAX = 1.2f;
    static constexpr float DEF_TIME_BUMP = 2;
    static constexpr float DEF_TIME_BREAK = 3;

    float MinimalScale = DEF_SCALE_MIN;
    float MaximalScale = DEF_SCALE_MAX;
    /// The double bump takes two seconds whatever this says.
    float TimeBump = DEF_TIME_BUMP;
    float TimeBreak = DEF_TIME_BREAK;

    void Expose(Bindings& bindings) override;

private:
    Routine Play() override;
    Routine Bump();
};

} // namespace vantor
