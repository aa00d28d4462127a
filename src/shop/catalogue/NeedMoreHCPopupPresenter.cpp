/*
 * Offers a gem pack to a player who is short of gems. ShowNeedMoreHCPopup opens the popup,
 * FillPopup picks a pack through PackFor and shows it, and the player then buys it, goes to the
 * shop or closes. Each of these ways out hides the popup, which destroys its node.
 */
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "shop/catalogue/ShopPurchases.h"
#include "ui/BasePopupPresenter.h"
#include "ui/UIBasicActions.h"
#include "ui/art/ResourcesManager.h"
#include "ui/localization/Texts.h"
#include "ui/sound/SoundManager.h"

#include <algorithm>

namespace vantor {
namespace {

/// The smallest pack that has more gems than are missing, or else the largest.
std::optional<ShopItem> PackFor(int missing)
{
    std::vector<ShopItem> packs = Shop().GetItems(Shop::GemCategory());
    if (packs.empty())
        return std::nullopt;
    std::ranges::stable_sort(packs, {}, &ShopItem::amount);
    // The search leaves out the last pack, so when none is big enough it stops on that one, the
    // largest. With packs of 80, 500 and 1200, a shortage of 80 gives 500, because the pack must
    // hold more, and 5000 gives 1200. The empty list has to be ruled out before, as it has no last
    // pack.
    return *std::ranges::upper_bound(packs.begin(), packs.end() - 1, missing, {}, &ShopItem::amount);
}

} // namespace

/// Names a shortage of gems and offers the pack that covers it. It opens over other popups, and leaves them open.
class NeedMoreHCPopupPresenter final : public PopupOf<EPopupsType::NeedMoreHC> {
public:
    void FillPopup(int missing);
    void Expose(Bindings& bindings) override;

private:
    // Fields and offer last for one opening only.
    void OnHide() override { GetNode().Destroy(); }

    void ClickedOffer();
    void ClickedShopLink();
    void ClickedClose() { HidePopup(); }

    Ref<Text> missiongAmountLabel;
    Ref<Text> packContentLabel;
    Ref<Text> realMoneyPriceLabel;
    Ref<Image> packIconImage;

    std::optional<ShopItem> selectedOffer;
};

VANTOR_COMPONENT(NeedMoreHCPopupPresenter);

void NeedMoreHCPopupPresenter::Expose(Bindings& bindings)
{
    BasePopupPresenter::Expose(bindings);
    EXPOSE_FIELDS(missiongAmountLabel, packContentLabel, realMoneyPriceLabel, packIconImage);
    EXPOSE_METHODS(ClickedOffer, ClickedShopLink, ClickedClose);
}

void NeedMoreHCPopupPresenter::FillPopup(int missing)
{
    Log::Info("HC Popup: Need {} HC more", missing);
    selectedOffer = PackFor(missing);
    if (!selectedOffer) {
        Log::Error("The definition has no gem packs to offer");
        // Leaves before the node is activated below, since there is nothing to offer.
        return;
    }
    missiongAmountLabel->Set(GetFormattedTextFromLockit("DES_NOT_ENOUGH_HC_1", missing));
    packContentLabel->Set(std::to_string(selectedOffer->amount));
    realMoneyPriceLabel->Set(selectedOffer->price.ToString());
    ResourcesManager::Instance().LoadShopItem(selectedOffer->itemType,
                                              Guard([this](const Sprite& pack) { packIconImage->sprite = pack; }));
    ReportGemStoreVisit("REDIRECTION");
    PlaySound(ECommonSounds::OpenSectionOfMenuSound);
    GetNode().SetActive(true);
}

void NeedMoreHCPopupPresenter::ClickedOffer()
{
    // Taking the offer out of the field lets one popup buy only once: a second tap finds it empty
    // and just hides the popup.
    if (const std::optional<ShopItem> pack = std::exchange(selectedOffer, std::nullopt))
        ShopPurchases::BuyGemPack(*pack);
    HidePopup();
}

void NeedMoreHCPopupPresenter::ClickedShopLink()
{
    // Hides itself first, so that the shop does not open beneath it.
    HidePopup();
    UIBasicActions::Instance().ShowShop_HC();
}

// The popup's class is local to these sources, so other code opens it through this action.
void UIBasicActions::ShowNeedMoreHCPopup(int needed)
{
    Open<NeedMoreHCPopupPresenter>(needed);
}

} // namespace vantor
