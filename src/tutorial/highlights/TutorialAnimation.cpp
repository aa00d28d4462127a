/*
 * Moves and fades the tutorial's highlight widgets frame by frame. Each moving kind overrides
 * Animate with an endless chain of legs, and each leg runs through Phase, which follows the target
 * and hands the progress to a callback that sets the look or the offset. The target node has to be
 * assigned before Animate starts, because the finger reads it at once.
 */
#include "tutorial/highlights/TutorialAnimation.h"

#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Line.h"
#include "engine/scene/Bindings.h"
#include "ui/tween/Tween.h"

namespace vantor {
namespace {

constexpr float CircleRest = 0.5f;
// A share of animationTime: at 0.5 seconds the pop takes 0.15.
constexpr float CirclePopShare = 0.3f;
constexpr Vec2 ArrowBounce = Vec2{0.4f, 0.15f} * WorldUnit;
constexpr Vec2 FingerSweep = Vec2{0.895f, 0.445f} * (6 * WorldUnit);
constexpr std::size_t TrailPoints = 10;

} // namespace

VANTOR_COMPONENT(ScaleAnimation);
VANTOR_COMPONENT(ArrowAnimation);
VANTOR_COMPONENT(FingerAnimation);

void TutorialAnimation::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(animationTime, animationImage);
}

Routine TutorialAnimation::Animate()
{
    co_await NextFrame();
}

Routine TutorialAnimation::Phase(float seconds, std::function<void(float)> apply)
{
    // Progress grows before it is applied, so the last call gets 1 or a little more: 0.25 seconds
    // in frames of 0.1 give 0.4, 0.8 and 1.2.
    for (float progress = 0; progress < 1;) {
        // Once the target is gone its last position stays in use.
        if (animationTransform)
            target = animationTransform->WorldPosition();
        // Comes before the callback, which may then move the widget off the target.
        GetNode().SetWorldPosition(target);
        progress += Time::Delta / seconds;
        apply(progress);
        co_await NextFrame();
    }
}

Routine ScaleAnimation::Animate()
{
    // Alpha comes first, then scale: popping starts invisible but already at 0.8 of the size.
    constexpr Look gone{0, 0}, popping{0, 0.8f}, full{0.8f, 1};
    co_await Change(gone, full, animationTime, Easing::CubicOut);
    for (;;) {
        co_await Change(full, gone, animationTime, Easing::CubicIn);
        co_await Seconds(CircleRest);
        co_await Change(popping, full, CirclePopShare * animationTime, Easing::CubicOut);
    }
}

Routine ScaleAnimation::Change(Look from, Look to, float seconds, EasingFunction easing)
{
    // Captured by value, because Change returns before the routine has finished with them.
    return Phase(seconds, [=, this](float progress) {
        animationImage->color = Color{1, 1, 1, Tween::Lerp(from.alpha, to.alpha, progress, easing)};
        GetNode().SetScale(Tween::Lerp(from.scale, to.scale, progress, easing));
    });
}

Routine ArrowAnimation::Animate()
{
    const Vec2 offset = isSwiped ? ArrowBounce : -ArrowBounce;
    for (;;) {
        co_await Slide(Vec2(), offset, Easing::CubicIn);
        co_await Slide(offset, Vec2(), Easing::CubicOut);
    }
}

Routine ArrowAnimation::Slide(Vec2 fromOffset, Vec2 toOffset, EasingFunction easing)
{
    return Phase(animationTime, [=, this](float progress) {
        GetNode().SetWorldPosition(Target() + Tween::Lerp(fromOffset, toOffset, progress, easing));
    });
}

void FingerAnimation::Expose(Bindings& bindings)
{
    TutorialAnimation::Expose(bindings);
    EXPOSE_FIELDS(streak);
}

Routine FingerAnimation::Animate()
{
    // The far end is fixed once, while the near end keeps following the target.
    const Vec2 end = animationTransform->WorldPosition() + FingerSweep;
    const std::function<void(float)> out = [this, end](float progress) { MoveBetween(Target(), end, progress); };
    const std::function<void(float)> back = [this, end](float progress) { MoveBetween(end, Target(), progress); };
    for (;;) {
        // Half the time each way, so a full sweep to and fro lasts animationTime.
        co_await Phase(animationTime / 2, out);
        co_await Phase(animationTime / 2, back);
    }
}

void FingerAnimation::MoveBetween(Vec2 from, Vec2 to, float progress)
{
    GetNode().SetWorldPosition(Tween::Lerp(from, to, progress, Easing::SineInOut));
    // The trail takes a point every second frame, so ten points span about twenty frames.
    if (Time::Frame % 2 != 0)
        return;
    positions.insert(positions.begin(), GetNode().WorldPosition());
    streak->points = positions;
    if (positions.size() > TrailPoints)
        positions.pop_back();
}

} // namespace vantor
