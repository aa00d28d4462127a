#include "engine/scene/Bindings.h"
#include "ui/effects/LoopingEffect.h"
#include "ui/tween/Tween.h"

namespace vantor {

/// Hops by an offset and back.
class PositionBounceAnimation final : public LoopingEffect {
public:
    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(X, Y, time); }

private:
    // The start is kept, so that a node hidden in mid-hop does not drift.
    Routine Play() override
    {
        co_await EndOfFrame();
        const Vec2 start = startPosition.value_or(GetNode().Position());
        const Vec2 end = start + Vec2{X, Y};
        startPosition = start;
        for (;;) {
            co_await Move(start, end);
            co_await Move(end, start);
        }
    }

    Routine Move(Vec2 from, Vec2 to)
    {
        return Phase(time, [=, this](float k) { GetNode().SetPosition(Tween::Lerp(from, to, k, Easing::CubicOut)); });
    }

    float X = 0;
    float Y = 0;
    float time = 0.5f;
    std::optional<Vec2> startPosition;
};

VANTOR_COMPONENT(PositionBounceAnimation);

} // namespace vantor
