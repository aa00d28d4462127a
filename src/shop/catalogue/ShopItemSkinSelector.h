#pragma once

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/serial/Record.h"

namespace vantor {

/// One look of a card: its body, the window for the picture and the plate for the price.
struct ShopItemSkinPreset {
    std::string Name;
    Sprite TopSprite, MiddleSprite, BottomSprite;
    Color HeaderColor, DescColor, PriceColor;
    bool ShowRays = false;
    bool AlternateRotation = false;
    bool IsSale = false;
    VANTOR_FIELDS(Name, TopSprite, MiddleSprite, BottomSprite, HeaderColor, DescColor, PriceColor, ShowRays,
                  AlternateRotation, IsSale)
};

class ShopItemSkinSelector final : public Component {
public:
    /// Warns and gives the first for a name that it does not know.
    const ShopItemSkinPreset& GetForName(std::string_view name) const;
    void Expose(Bindings& bindings) override;

private:
    std::vector<ShopItemSkinPreset> Variants;
};

} // namespace vantor
