#include "engine/scene/Bindings.h"
#include "ui/effects/LoopingEffect.h"
#include "ui/tween/Tween.h"

namespace vantor {

/// An arrow that jabs at something to its lower left.
class SimpleArrowAnimation final : public LoopingEffect {
public:
    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(timeAnimation); }

private:
    static constexpr Vec2 Jab{-16, -6};

    // The start is kept, so that an arrow hidden in mid-jab does not drift.
    Routine Play() override
    {
        co_await EndOfFrame();
        const Vec2 start = startTransform.value_or(GetNode().WorldPosition());
        startTransform = start;
        for (;;) {
            co_await Move(start, start + Jab, Easing::CubicIn);
            co_await Move(start + Jab, start, Easing::CubicOut);
        }
    }

    Routine Move(Vec2 from, Vec2 to, EasingFunction easing)
    {
        return Phase(timeAnimation,
                     [=, this](float k) { GetNode().SetWorldPosition(Tween::Lerp(from, to, k, easing)); });
    }

    float timeAnimation = 0.5f;
    std::optional<Vec2> startTransform;
};

VANTOR_COMPONENT(SimpleArrowAnimation);

} // namespace vantor
