/*
 * Makes its node flash: a short random delay, a quick growth from nothing, then a fade while it
 * shrinks. Flash starts this on request, and Update calls it at random intervals when
 * idleAnimation is set. Only one flash runs at a time.
 */
#include "ui/effects/FlashAnimationComponent.h"

#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"
#include "ui/effects/LoopingEffect.h"
#include "ui/tween/Tween.h"

namespace vantor {

namespace {

constexpr float IdleFlashSize = 0.3f;
constexpr float ShortestIdleGap = 0.5f;
constexpr float LongestIdleGap = 3.5f;
constexpr float LongestDelay = 0.15f;
constexpr float FlareTime = 0.1f;

} // namespace

VANTOR_COMPONENT(FlashAnimationComponent);

void FlashAnimationComponent::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(idleAnimation);
    EXPOSE_METHODS(Flash);
}

void FlashAnimationComponent::OnEnable()
{
    GetNode().opacity = 0;
}

void FlashAnimationComponent::Update()
{
    if (!idleAnimation)
        return;
    time += Time::Delta;
    // The limit is drawn anew each frame, so a flash becomes likelier as time passes: impossible
    // before 0.5 seconds, an even chance per frame at 2, certain after 3.5.
    if (Random::Range(ShortestIdleGap, LongestIdleGap) < time) {
        time = 0;
        Flash(IdleFlashSize);
    }
}

void FlashAnimationComponent::Flash(float flashSize)
{
    // Stored even while a flash is running. GoOff reads it after its delay, so a call during that
    // delay still changes the size.
    fsize = flashSize;
    if (!anim.IsRunning() && GetNode().IsActiveInHierarchy())
        anim = StartRoutine(GoOff());
}

Routine FlashAnimationComponent::GoOff()
{
    co_await Seconds(LongestDelay * Random::Value());
    const float brightness = (idleAnimation ? 0.3f : 0.6f) + 0.4f * Random::Value();
    // An idle flash of size 0.3 ends up between 0.2 and 0.5; a requested one starts from 1.
    const float size = (idleAnimation ? 0.2f : 1) + Random::Value() * fsize;
    GetNode().opacity = brightness;
    GetNode().SetScale(0);
    co_await Tween::ScaleTo(GetNode(), size, FlareTime, Easing::BackOut);
    co_await Phase(FlareTime, [&](float k) {
        // The clamp keeps the scale from turning negative should k pass 1.
        GetNode().SetScale(size * (1 - std::min(k, 1.f)));
        GetNode().opacity = Tween::Lerp(brightness, 0, k, Easing::BackOut);
    });
}

} // namespace vantor
