#pragma once

#include "engine/animation/Easing.h"
#include "engine/scene/Node.h"

namespace vantor {

class Image;

namespace Tweener {

/// For each axis, whether a rotation travels upwards.
struct RotationMod {
    bool X = false;
    bool Y = false;
    bool Z = false;

    static RotationMod Create(bool XPlus, bool YPlus, bool ZPlus) { return {XPlus, YPlus, ZPlus}; }
};

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;
};

/// Tweens are routines: start one, await it, or combine it with any others. A value tween reads its start at its
/// first step and ends by writing its exact target. Nodes are flat, so their places and scales are `Vec2`.
namespace Tween {

/// One after another, without a frame between.
Routine Chain(std::vector<Routine> anims);
/// All at once; ends a frame after the longest.
Routine Parallel(std::vector<Routine> anims);

template <class... Routines>
std::vector<Routine> Gather(Routines... anims)
{
    std::vector<Routine> all;
    (all.push_back(std::move(anims)), ...);
    return all;
}

template <class... Routines>
Routine Chain(Routine first, Routines... rest)
{
    return Chain(Gather(std::move(first), std::move(rest)...));
}

template <class... Routines>
Routine Parallel(Routine first, Routines... rest)
{
    return Parallel(Gather(std::move(first), std::move(rest)...));
}

/// Leaves the tween where it is once the condition holds.
Routine Stoppable(std::function<bool()> condition, Routine tween);
/// Holds the tween still while the condition holds.
Routine Pauseable(std::function<bool()> condition, Routine tween);

/// Takes no frame for 0 seconds.
Routine Wait(float seconds);
/// Waits for the end of the current frame.
Routine NextFrame();

/// Calls the action, and takes one frame.
template <class Action, class... Values>
Routine Void(Action action, Values... values)
{
    action(values...);
    co_await vantor::NextFrame();
}

Routine Feedback(std::function<void()> action);

/// Applies the function once a frame: at least once and until the value is reached, or while `doContinue` holds.
template <class Function, class T>
Routine PerformFunction(Function function, T initialVal, std::type_identity_t<T> desiredVal)
{
    T value = initialVal;
    do {
        value = function(value);
        co_await vantor::NextFrame();
    } while (!(value == desiredVal));
}

template <class Function, class T, std::predicate<T> Predicate>
Routine PerformFunction(Function function, T val, Predicate doContinue)
{
    while (doContinue(val)) {
        val = function(val);
        co_await vantor::NextFrame();
    }
}

Routine PerformFunction(std::function<void(float)> action, float initialValue, float desiredValue, float animDuration,
                        EasingFunction f = Easing::Linear);
Routine PerformFunction(std::function<void(Vec2)> action, Vec2 initialValue, Vec2 desiredValue, float animDuration,
                        EasingFunction f = Easing::Linear);
Routine PerformFunction(std::function<void(Vec3)> action, Vec3 initialValue, Vec3 desiredValue, float animDuration,
                        EasingFunction f = Easing::Linear);
Routine ChangeColor(std::function<void(Color)> c, Color initialColor, Color desiredColor, float animDuration,
                    EasingFunction f = Easing::Linear);
Routine ChangeColor(std::function<void(Color, Image&)> c, Ref<Image> img, Color initialColor, Color desiredColor,
                    float animDuration, EasingFunction f = Easing::Linear);

Routine ScaleTo(Ref<Node> t, Vec2 desiredSize, float animDuration, EasingFunction f = Easing::Linear);
Routine ScaleTo(Ref<Node> t, float desiredSize, float animDuration, EasingFunction f = Easing::Linear);
/// To a place in the world, and to a `Node::Position`.
Routine MoveTowards(Ref<Node> t, Vec2 desiredPos, float animDuration, EasingFunction f = Easing::Linear);
Routine LocalMoveTowards(Ref<Node> t, Vec2 desiredPos, float animDuration, EasingFunction f);

/// Starts from the node's angles in the world, taken from 0 to 360, and turns the way the difference says.
Routine RotateTowardsEuler(Ref<Node> t, Vec3 desiredRotation, float animDuration, EasingFunction f = Easing::Linear,
                           std::optional<RotationMod> rmod = std::nullopt);
Routine RotateTowardsEuler(Ref<Node> t, Vec3 desiredEuler, float animationDuration, RotationMod rmod);
Routine RotateTowards(Ref<Node> t, Quaternion desiredRotation, float animDuration, EasingFunction f = Easing::Linear);

/// Never leaves the range between the two ends, whatever the easing does.
float Lerp(float minimum, float maximum, float time, EasingFunction f = Easing::Linear);
Vec2 Lerp(Vec2 minimum, Vec2 maximum, float time, EasingFunction f = Easing::Linear);
Vec3 Lerp(Vec3 minimum, Vec3 maximum, float time, EasingFunction f = Easing::Linear);
Vec4 Lerp(Vec4 minimum, Vec4 maximum, float time, EasingFunction f = Easing::Linear);
Color Lerp(Color minimum, Color maximum, float time, EasingFunction f = Easing::Linear);

} // namespace Tween
} // namespace Tweener

namespace Tween = Tweener::Tween;

} // namespace vantor
