#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "shop/catalogue/Shop.h"

namespace vantor {

class Image;
class ShopItemSkinSelector;
class TappableComponent;
class Text;
struct ShopItemSkinPreset;

/// One card of the shop, big or small. The parts that only some cards have may be left unset.
class ShopItemPresenter final : public Component {
public:
    static constexpr std::string_view BOX_DISABLED_ON_TUTORIAL_STEP = "Step22.5";

    void Bind(std::shared_ptr<const Shop> from, ShopItem shown, ShopItemSkinSelector& skins);
    void ClickedAction();
    /// Those that the card has; the others are unset.
    std::vector<Ref<Text>> Texts() const;

    void Expose(Bindings& bindings) override;

private:
    void Refresh();
    bool BindUpgrade();
    bool BindCase();
    void BindGemPack();
    void SetupView(const ShopItemSkinPreset& skin);
    void ShowDisabled();
    auto ShowPicture();

    Routine PopIn();
    Routine Press();
    Routine Buy();

    Ref<Text> titleLabel;
    Ref<Text> descriptionLabel;
    Ref<Text> priceLabel;
    /// How many of the case the player holds.
    Ref<Text> counterLabel;
    /// A case's number of rewards, a pack's gems, and a sale's extra gems.
    Ref<Text> hcCountInOfferLabel;
    Ref<Text> hcCountInOfferLabel_2;
    Ref<Text> hcIncreaseLabel;
    Ref<Image> itemImage;
    Ref<Image> top, middle, bottom;
    Ref<Node> rays, saleBadge, blueRibbon, pinkRibbon;
    Sprite disabledHeader, disabledMid, disabledFooter;
    Ref<Node> padlock;
    Ref<Node> buyUpgradeParticle;
    Ref<TappableComponent> tappableArea;

    std::shared_ptr<const Shop> shop;
    ShopItem item;
    Ref<ShopItemSkinSelector> selector;
    bool IsActionEnabled = false;
    RoutineHandle pressing;
};

} // namespace vantor
