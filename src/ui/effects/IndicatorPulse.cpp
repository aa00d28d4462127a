/*
 * Pulses a node in an endless cycle of two bumps and a rest.
 */
#include "ui/effects/IndicatorPulse.h"

#include "engine/scene/Bindings.h"
#include "ui/tween/Tween.h"

namespace vantor {

VANTOR_COMPONENT(IndicatorPulse);

void IndicatorPulse::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(MinimalScale, MaximalScale, TimeBump, TimeBreak);
}

Routine IndicatorPulse::Play()
{
    // Disabling can stop a bump midway, so each play sets the scale afresh.
    GetNode().SetScale(MinimalScale);
    for (;;)
        co_await Tween::Chain(Bump(), Bump(), Tween::Wait(TimeBreak));
}

Routine IndicatorPulse::Bump()
{
    // Four such steps and the default rest make a cycle of five seconds.
    constexpr float StepTime = 0.5f;
    co_await Tween::ScaleTo(GetNode(), MaximalScale, StepTime, Easing::CircIn);
    co_await Tween::ScaleTo(GetNode(), MinimalScale, StepTime, Easing::CircOut);
}

} // namespace vantor
