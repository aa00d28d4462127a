/*
 * Swaps a button's picture according to the category that the shop currently shows. The category
 * arrives with the signal, and the shared sprite helper restores the button's own picture when
 * another tab is shown.
 */
#include "core/startup/InitGameBehaviour.h"
#include "engine/scene/Bindings.h"
#include "shop/catalogue/ShopTabs.h"
#include "ui/UIManager.h"
#include "ui/hud/SpriteOverride.h"

namespace vantor {

/// Highlights its button while the shop shows its tab, on sale or not.
class WatchOpenShopButton final : public Component {
public:
    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(forCategory, overrideSprite); }

private:
    void OnCreate() override
    {
        Watch(InitGameBehaviour::WhenReady(), [this] {
            Watch(UIManager::Instance().ActiveShopPopup, [this](EShopCategory category) { ChangeColor(category); });
        });
    }

    void ChangeColor(EShopCategory category)
    {
        // The category is reduced to its basic one before comparing, so forCategory has to be a
        // basic category for the button ever to light up.
        const bool shown = MapExtendedShopCategoryToBasicShopCategory(category) == forCategory;
        highlight.Show(GetNode().Require<Image>(), overrideSprite, shown);
    }

    EShopCategory forCategory{};
    Sprite overrideSprite;
    SpriteOverride highlight;
};

VANTOR_COMPONENT(WatchOpenShopButton);

} // namespace vantor
