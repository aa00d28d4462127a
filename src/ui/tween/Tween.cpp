/*
 * Builds animations as coroutines that write an eased value once a frame. The value tweens end up
 * in EaseBy, which owns the timing, while the public functions supply what to write, where it
 * starts and where it ends. Chain, Parallel, Stoppable and Pauseable drive other routines, by
 * awaiting them or by stepping them by hand. The Lerp functions stand apart: they compute one
 * clamped value at once and involve no frames.
 */
#include "ui/tween/Tween.h"

#include "engine/base/Time.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace vantor::Tweener::Tween {
namespace {

/// Applies a rule for floats to each component of two vectors or colours.
template <class T, class Rule>
T EachComponent(T a, T b, Rule rule)
{
    using Components = std::array<float, sizeof(T) / sizeof(float)>; // NOLINT(bugprone-sizeof-expression)
    // The bit casts treat the value as a plain row of floats, so T must consist of floats alone
    // and be trivially copyable. A float itself is a row of one.
    auto result = std::bit_cast<Components>(a);
    std::ranges::transform(result, std::bit_cast<Components>(b), result.begin(), rule);
    return std::bit_cast<T>(result);
}

// The start is written first, at elapsed 0. With a duration of 1 and frames of 0.4 the writes are
// at 0, 0.4 and 0.8, and then the target follows in place of 1.2. A duration of 0 writes the
// target at once and takes no frame.
template <class T, class Write>
Routine EaseBy(Write write, T start, T change, T target, float duration, EasingFunction f)
{
    for (float elapsed = 0; elapsed < duration;) {
        write(EachComponent(start, change, [&](float b, float c) { return f(elapsed, b, c, duration); }));
        elapsed += Time::Delta;
        // The qualified name is needed, since the plain one would find this namespace's own
        // NextFrame, which waits for the end of the frame.
        co_await vantor::NextFrame();
    }
    // The target is passed separately because start plus change may miss it, through rounding or,
    // for rotations, by whole turns.
    write(target);
}

template <class T, class Write>
Routine Ease(Write write, T start, T target, float duration, EasingFunction f)
{
    // The second operand is subtracted from the first, so a start of 2 and a target of 5 give a
    // change of 3.
    return EaseBy(std::move(write), start, EachComponent(target, start, std::minus<float>()), target, duration, f);
}

// This is a coroutine of its own so that the start is read when the tween first runs. Called
// directly, Ease would fix it while a chain is still being built, before the earlier tweens have
// moved the node.
Routine EaseNode(Ref<Node> node, Vec2 (Node::*read)() const, void (Node::*write)(Vec2), Vec2 target, float duration,
                 EasingFunction f)
{
    co_await Ease([=](Vec2 value) { (*node.*write)(value); }, (*node.*read)(), target, duration, f);
}

// Eases over a duration of 1, so time is expected as a fraction. The bounds are sorted because an
// end may lie below its start: from 10 to 4, an easing that overshoots to 3.5 gives 4.
template <class T>
T ClampedEase(T from, T to, float time, EasingFunction f)
{
    return EachComponent(
        from, to, [&](float a, float b) { return std::clamp(f(time, a, b - a, 1), std::min(a, b), std::max(a, b)); });
}

// Adds up the angles axis by axis along the parents, ending with zero above the root. A node at 30
// under a parent at 40 counts as 70.
Vec3 WorldAngles(const Node* node)
{
    return node ? EachComponent(node->EulerAngles(), WorldAngles(node->Parent()), std::plus<float>()) : Vec3();
}

float Directed(float start, float change, bool upwards)
{
    while (upwards && change < start)
        change += 360;
    while (!upwards && change > start)
        change -= 360;
    return change;
}

} // namespace

Routine Chain(std::vector<Routine> anims)
{
    for (Routine& anim : anims)
        co_await std::move(anim);
}

Routine Parallel(std::vector<Routine> anims)
{
    for (bool any = true; any;) {
        any = false;
        // The combined assignment does not short-circuit, so every routine gets its step in each
        // frame. With a logical or, the first running one would hold back those after it. An empty
        // list still takes one frame.
        for (Routine& anim : anims)
            any |= anim.Step();
        co_await vantor::NextFrame();
    }
}

Routine Stoppable(std::function<bool()> condition, Routine tween)
{
    // The condition is tested before each step. If it holds from the start, the tween never runs
    // and no frame passes; if it holds later, the final target is not written.
    for (bool running = true; !condition() && running;) {
        running = tween.Step();
        co_await vantor::NextFrame();
    }
}

Routine Pauseable(std::function<bool()> condition, Routine tween)
{
    for (bool running = true; running;) {
        // While the condition holds, the or skips the step and counts the tween as still running.
        // Its elapsed time stands still too, so it resumes without a jump.
        running = condition() || tween.Step();
        co_await vantor::NextFrame();
    }
}

Routine Wait(float seconds)
{
    // Eases a value that nobody uses, so waits are measured with the same clock as the tweens.
    return Ease([](float) {}, 0.f, 0.f, seconds, Easing::Linear);
}

Routine NextFrame()
{
    co_await EndOfFrame();
}

Routine Feedback(std::function<void()> action)
{
    return Void(std::move(action));
}

Routine PerformFunction(std::function<void(float)> action, float initialValue, float desiredValue, float animDuration,
                        EasingFunction f)
{
    return Ease(std::move(action), initialValue, desiredValue, animDuration, f);
}

Routine PerformFunction(std::function<void(Vec2)> action, Vec2 initialValue, Vec2 desiredValue, float animDuration,
                        EasingFunction f)
{
    return Ease(std::move(action), initialValue, desiredValue, animDuration, f);
}

Routine PerformFunction(std::function<void(Vec3)> action, Vec3 initialValue, Vec3 desiredValue, float animDuration,
                        EasingFunction f)
{
    return Ease(std::move(action), initialValue, desiredValue, animDuration, f);
}

Routine ChangeColor(std::function<void(Color)> c, Color initialColor, Color desiredColor, float animDuration,
                    EasingFunction f)
{
    return Ease(std::move(c), initialColor, desiredColor, animDuration, f);
}

Routine ChangeColor(std::function<void(Color, Image&)> c, Ref<Image> img, Color initialColor, Color desiredColor,
                    float animDuration, EasingFunction f)
{
    // The reference to the image is kept in the closure and followed at each write, so the image
    // must live as long as the tween.
    return Ease([c = std::move(c), img](Color color) { c(color, *img); }, initialColor, desiredColor, animDuration, f);
}

Routine ScaleTo(Ref<Node> t, Vec2 desiredSize, float animDuration, EasingFunction f)
{
    return EaseNode(t, &Node::Scale, &Node::SetScale, desiredSize, animDuration, f);
}

Routine ScaleTo(Ref<Node> t, float desiredSize, float animDuration, EasingFunction f)
{
    return ScaleTo(t, Vec2{desiredSize, desiredSize}, animDuration, f);
}

Routine MoveTowards(Ref<Node> t, Vec2 desiredPos, float animDuration, EasingFunction f)
{
    return EaseNode(t, &Node::WorldPosition, &Node::SetWorldPosition, desiredPos, animDuration, f);
}

Routine LocalMoveTowards(Ref<Node> t, Vec2 desiredPos, float animDuration, EasingFunction f)
{
    return EaseNode(t, &Node::Position, &Node::SetPosition, desiredPos, animDuration, f);
}

Routine RotateTowardsEuler(Ref<Node> t, Vec3 desiredRotation, float animDuration, EasingFunction f,
                           std::optional<RotationMod> rmod)
{
    // Flooring brings negative angles into range as well: -90 becomes 270 and 450 becomes 90. A
    // plain remainder would leave -90 negative.
    const Vec3 start = EachComponent(WorldAngles(&*t), Vec3{360, 360, 360},
                                     [](float angle, float turn) { return angle - turn * std::floor(angle / turn); });
    // The remainder keeps its sign and drops whole turns. From 350 to 10 it is -340, the long way
    // down, and from 350 to 370 it is 20.
    Vec3 change =
        EachComponent(desiredRotation, start, [](float to, float from) { return std::fmod(to - from, 360.f); });
    if (rmod)
        change = {Directed(start.x, change.x, rmod->X), Directed(start.y, change.y, rmod->Y),
                  Directed(start.z, change.z, rmod->Z)};
    // The easing runs in world angles, but the node stores its own. The parents' angles are read
    // at each write, so a parent that turns meanwhile is compensated.
    const auto write = [t](Vec3 angles) {
        t->SetEulerAngles(EachComponent(angles, WorldAngles(t->Parent()), std::minus<float>()));
    };
    co_await EaseBy(write, start, change, desiredRotation, animDuration, f);
}

Routine RotateTowardsEuler(Ref<Node> t, Vec3 desiredEuler, float animationDuration, RotationMod rmod)
{
    return RotateTowardsEuler(t, desiredEuler, animationDuration, Easing::Linear, rmod);
}

// The angles apply about z, then x, then y.
Routine RotateTowards(Ref<Node> t, Quaternion desiredRotation, float animDuration, EasingFunction f)
{
    const auto [x, y, z, w] = desiredRotation;
    // The arcs give -180 to 180 degrees; adding a full turn before the remainder makes -90 into
    // 270.
    const auto degrees = [](float radians) { return std::fmod(radians / RadiansPerDegree + 360, 360.f); };
    // Rounding can push the sine slightly beyond 1, where the arc sine is not a number, hence the
    // clamp. As an example, z and w of about 0.7071 give 90 degrees about z and 0 about the
    // others.
    const Vec3 angles{degrees(std::asin(std::clamp(2 * (w * x - y * z), -1.f, 1.f))),
                      degrees(std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y))),
                      degrees(std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z)))};
    return RotateTowardsEuler(t, angles, animDuration, f);
}

// With a linear easing, a quarter of the way from 10 to 20 is 12.5. The overloads below do the
// same for each component.
float Lerp(float minimum, float maximum, float time, EasingFunction f)
{
    return ClampedEase(minimum, maximum, time, f);
}

Vec2 Lerp(Vec2 minimum, Vec2 maximum, float time, EasingFunction f)
{
    return ClampedEase(minimum, maximum, time, f);
}

Vec3 Lerp(Vec3 minimum, Vec3 maximum, float time, EasingFunction f)
{
    return ClampedEase(minimum, maximum, time, f);
}

Vec4 Lerp(Vec4 minimum, Vec4 maximum, float time, EasingFunction f)
{
    return ClampedEase(minimum, maximum, time, f);
}

Color Lerp(Color minimum, Color maximum, float time, EasingFunction f)
{
    return ClampedEase(minimum, maximum, time, f);
}

} // namespace vantor::Tweener::Tween
