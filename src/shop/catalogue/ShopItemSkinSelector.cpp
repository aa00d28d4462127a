/*
 * Finds a card's look by name in a list filled through the bindings; the first match wins when two
 * presets share a name.
 */
#include "shop/catalogue/ShopItemSkinSelector.h"

#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"

namespace vantor {

VANTOR_COMPONENT(ShopItemSkinSelector);

void ShopItemSkinSelector::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(Variants);
}

const ShopItemSkinPreset& ShopItemSkinSelector::GetForName(std::string_view name) const
{
    static const ShopItemSkinPreset blank;
    for (const ShopItemSkinPreset& variant : Variants)
        if (variant.Name == name)
            return variant;
    Log::Warning("Cannot find skin name:{} within ShopItemSkinSelector", name);
    // The blank preset is static, so the reference stays valid after the call.
    return Variants.empty() ? blank : Variants.front();
}

} // namespace vantor
