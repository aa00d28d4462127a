#pragma once

#include "engine/animation/Easing.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace vantor {

class Image;
class Line;

/// A widget that follows its target and draws the eye to it, until it is destroyed.
class TutorialAnimation : public Component {
public:
    Ref<Node> animationTransform;
    bool worldPosition = false;

    virtual Routine Animate();
    void Expose(Bindings& bindings) override;

protected:
    /// Stands on the target and calls `apply` with the progress, once a frame for so many seconds.
    Routine Phase(float seconds, std::function<void(float)> apply);
    /// Where the target is, or was last.
    Vec2 Target() const { return target; }

    /// Seconds of one leg.
    float animationTime = 0.5f;
    Ref<Image> animationImage;

private:
    Vec2 target;
};

/// A pulsing circle.
class ScaleAnimation final : public TutorialAnimation {
public:
    Routine Animate() override;

private:
    struct Look {
        float alpha;
        float scale;
    };

    Routine Change(Look from, Look to, float seconds, EasingFunction easing);
};

/// An arrow that bounces off its target.
class ArrowAnimation final : public TutorialAnimation {
public:
    void SetAsSwiped(bool value) { isSwiped = value; }
    Routine Animate() override;

private:
    Routine Slide(Vec2 fromOffset, Vec2 toOffset, EasingFunction easing);

    bool isSwiped = false;
};

/// A finger that swipes to and fro and leaves a trail.
class FingerAnimation final : public TutorialAnimation {
public:
    Routine Animate() override;
    void Expose(Bindings& bindings) override;

private:
    void MoveBetween(Vec2 from, Vec2 to, float progress);

    Ref<Line> streak;
    /// The newest first.
    std::vector<Vec2> positions;
};

} // namespace vantor
