/*
 * Plays one ring as soon as its node is enabled, growing and fading it together, and then destroys
 * the node, so every ring needs a new instance.
 */
#include "engine/base/Palette.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "ui/tween/Tween.h"

namespace vantor {

/// The ring that spreads and fades from each point that is bought.
class BuildingUpgradeCircleAnimation final : public Component {
    static constexpr float Lifetime = 0.7f;
    static constexpr float FinalScale = 8;
    static constexpr Color FirstColor = Palette::White.WithAlpha(0.9f);

    void OnEnable() override { StartRoutine(Spread()); }
    // A ring hidden part-way is dropped; if kept, it would play from the start when next enabled.
    void OnDisable() override { GetNode().Destroy(); }

    Routine Spread()
    {
        Image& ring = GetNode().Require<Image>();
        const auto tint = [&ring](Color color) { ring.color = color; };
        GetNode().SetScale(1);
        // Both tweens take the same time, so the ring is fully clear when the node goes.
        co_await Tween::Parallel(Tween::ScaleTo(GetNode(), FinalScale, Lifetime, Easing::CubicOut),
                                 Tween::ChangeColor(tint, FirstColor, Palette::Clear, Lifetime, Easing::CubicOut));
        GetNode().Destroy();
    }
};

VANTOR_COMPONENT(BuildingUpgradeCircleAnimation);

} // namespace vantor
