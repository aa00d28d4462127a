/*
 * Carries out the purchase behind a click on a shop card, changing the model and then showing or
 * reporting the result. Multipliers, time skips and cases not already held go through TryPay, and
 * a false from it ends the purchase before anything is granted. Cash and fame upgrades are instead
 * checked with CanActivate and applied by UpgradesHelper, and gem packs are handed to Shop.
 */
#include "shop/catalogue/ShopPurchases.h"

#include "core/time/TimeManager.h"
#include "engine/base/Log.h"
#include "map/flyouts/CollectedResourcesManager.h"
#include "model/ModelManager.h"
#include "model/upgrades/UpgradesHelper.h"
#include "services/analytics/DeltaDNAManager.h"
#include "shop/box/OpenBoxScenePresenter.h"
#include "ui/UIBasicActions.h"
#include "ui/localization/Texts.h"
#include "ui/sound/SoundManager.h"
#include "vips/VIPManager.h"
#include "vips/experience/ExperienceManager.h"
#include "vips/screens/VipIndicatorPresenter.h"

namespace vantor::ShopPurchases {
namespace {

// Takes the price and returns true, or tells the player what is short, takes nothing and returns
// false. For a price of 50 gems with 30 held, the popup is asked for the missing 20.
bool TryPay(const ShopItem& item)
{
    IModel& model = CurrentModel();
    const bool gems = item.price.Currency == ECurrency::HardCurrency;
    if (!item.Affordable()) {
        if (gems)
            UIBasicActions::Instance().ShowNeedMoreHCPopup(item.price.AsInt() - model.HardCurrency.Value());
        else
            UIBasicActions::Instance().ShowHudInformation(GetTextFromLockit("HEADER_NOT_ENOUGH_SC"));
        return false;
    }
    if (gems)
        model.HardCurrency -= item.price.AsInt();
    else if (item.price.Currency == ECurrency::SoftCurrency)
        model.SoftCurrency -= item.price.AsBigNumber();
    return true;
}

void TryShowVipIndicator(bool fame, Vec2 position)
{
    const VIPManager& vips = VIPManager::Instance();
    if (!(fame ? vips.CanShowVipIndicatorForBuyFameUpgrade() : vips.CanShowVipIndicatorForBuyCashUpgrade()))
        return;
    // value() relies on the matching CanShow check above; without it an empty result would throw.
    const VipIndicatorInfo info =
        (fame ? vips.GetVipIdToShowIndicatorForBuyFameUpgrade() : vips.GetVipIdToShowIndicatorForBuyCashUpgrade())
            .value();
    // The value is a fraction: 0.25 shows as "+ 25%".
    VipIndicatorPresenter::Instance().ShowIndicatorForVip(position, info.VipId,
                                                          fmt::format("+ {:g}%", info.Value * 100), true);
    Log::Info("{} upgrade vip indicator {}", fame ? "Fame" : "Cash", info.VipId);
}

void ReportUpgrade(const Upgrade& upgrade, bool fame)
{
    DeltaDNAParameters& record = CurrentModel().DeltaDNAParam;
    // Reads the time and resets it to Min in one step, so the next upgrade does not measure its
    // wait from this one's start.
    const DateTime affordableSince =
        std::exchange(fame ? record.LastFameUpgradeTimeAvaiable : record.LastCashUpgradeTimeAvaiable, DateTime::Min());
    // The purchase counter is raised while the event is built: a counter of 4 is reported and kept
    // as 5.
    DeltaDNAManager::RecordEvent(
        "vq_UpgradePurchase",
        {{"vq_UpgradeName", fame ? "FAME UPGRADE" : "SC UPGRADE"},
         {"vq_UpgradePurchaseNumber", ++(fame ? record.FameUpgradesCounter : record.CashUpgradesCounter)},
         {"vq_ResourceType", fame ? "FAME" : "SC"},
         {"vq_Amount", (fame ? upgrade.Requirement : upgrade.Price).Amount().ToAnalytics()},
         {"vq_DeltaTimeCurrencyToPurchase",
          SaturatingCast<int>((TimeManager::GetNow() - affordableSince).TotalMinutes())}});
}

} // namespace

void ProcessUpgradeClick(const ShopItem& item, const Node& card)
{
    const bool fame = item.itemType == EShopItemType::Fame_Bonus;
    // The item tells only fame from cash; the upgrade itself is looked up at the click, so it is
    // the next one at that moment.
    const Upgrade upgrade = UpgradesHelper::GetNextUpgrade(fame ? Rule::EUpgradeType::Fame : Rule::EUpgradeType::SC);
    if (!upgrade.CanActivate()) {
        UIBasicActions::Instance().ShowHudInformation(GetTextFromLockit("HEADER_NOT_ENOUGH_RESOURCE"));
        return;
    }
    (fame ? CurrentModel().WasBoughtFameUpgrade : CurrentModel().WasBoughtCashUpgrade).Set(true);
    // Taken before Apply, so the snapshot holds the plots as they were without the upgrade.
    ModelManager::Instance().SnapshotAllPlots();
    UpgradesHelper::Apply(upgrade);
    ExperienceManager::Instance().ExperienceBonusEvent(
        fame ? EExperienceBonusEvent::FameUpgrade : EExperienceBonusEvent::SCUpgrade, &card, false);
    TryShowVipIndicator(fame, card.WorldPosition());
    ReportUpgrade(upgrade, fame);
    PlaySound(ECommonSounds::BuyingUpgradeSound);
}

void ProcessUpgradeGlobalMultiplier(const Shop& shop, const ShopItem& item, const Node& card)
{
    if (!TryPay(item))
        return;
    shop.IncreaseGlobalMultiplier();
    ExperienceManager::Instance().ExperienceBonusEvent(EExperienceBonusEvent::CityMultiplier, &card, true);
}

void SkipTime(const Shop& shop, const ShopItem& item, const Node& card)
{
    if (!TryPay(item))
        return;
    shop.ShowSkipTimeAnim(item.amount);
    CurrentModel().SkipTime(item.amount);
    // Any type other than the 4 and 24 hour skips earns the 7 day experience, so a new length
    // needs its own branch here.
    const auto experience = item.itemType == EShopItemType::Time_Skip_4H    ? EExperienceBonusEvent::TimeSkip_4h
                            : item.itemType == EShopItemType::Time_Skip_24H ? EExperienceBonusEvent::TimeSkip_24h
                                                                            : EExperienceBonusEvent::TimeSkip_7d;
    ExperienceManager::Instance().ExperienceBonusEvent(experience, &card, true);
}

void BuyGemPack(const ShopItem& item)
{
    // No TryPay here, as no gems or cash are spent from the model. A temporary Shop is enough, so
    // the popup's own is not needed.
    Shop().CollectGemPack(item.itemType);
    CollectedResourcesManager::Instance().Collect(ECollectedResource::HARD_CURRENCY, std::to_string(item.amount), {});
}

void DecideWhatToDoWithVanityCasesOnClick(const ShopItem& item)
{
    IModel& model = CurrentModel();
    const int level = item.CaseLevel();
    // Leaves before a case or a payment is taken while another case is being opened.
    if (OpenBox::Instance())
        return;
    // A held case is used up before any payment is tried. The price counter rises only for a case
    // paid for in cash, not for a held one or one bought with gems.
    if (model.GetCountOfBoxes(level)->Value() > 0)
        model.DecreaseCountOfBoxes(level, 1);
    else if (!TryPay(item))
        return;
    else if (item.price.Currency == ECurrency::SoftCurrency)
        model.VanityCaseLv1PriceCounter += 1;
    // Reached for held and bought cases alike, so the total counts both.
    ++model.DeltaDNAParam.TotalChests;
    OpenBoxScenePresenter::OpenCase(level);
}

} // namespace vantor::ShopPurchases
