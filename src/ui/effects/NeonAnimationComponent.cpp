#include "engine/base/Random.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Bindings.h"
#include "ui/effects/LoopingEffect.h"
#include "ui/tween/Tween.h"

namespace vantor {

/// A sign that swings, with a glow that breathes at an uneven pace.
class NeonAnimationComponent : public LoopingEffect {
public:
    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(sprite, Speed, RotationRange); }

private:
    static constexpr float DimAlpha = 0.1f;
    static constexpr float GlowAlpha = 0.2f;

    Routine Play() override
    {
        StartRoutine(Glow());
        for (;;) {
            co_await Swing(-RotationRange, RotationRange);
            co_await Swing(RotationRange, -RotationRange);
        }
    }

    Routine Swing(float from, float to)
    {
        return Phase(Speed, [=, this](float k) { GetNode().SetRotation(Tween::Lerp(from, to, k, Easing::QuadInOut)); });
    }

    Routine Glow()
    {
        for (;;) {
            const float seconds = Random::Range(1.f, 3.f);
            co_await Phase(seconds, [this](float k) { ShowGlow(k); });
            co_await Phase(seconds, [this](float k) { ShowGlow(1 - k); });
        }
    }

    void ShowGlow(float strength) { sprite->color = Color().WithAlpha(DimAlpha + GlowAlpha * strength); }

    Ref<Graphic> sprite;
    /// Seconds for one swing.
    float Speed = 0.2f;
    float RotationRange = 10;
};

/// The same sign, under the name that the city's templates use.
class NeonAnimationComponentOld final : public NeonAnimationComponent {};

VANTOR_COMPONENT(NeonAnimationComponent);
VANTOR_COMPONENT(NeonAnimationComponentOld);

} // namespace vantor
