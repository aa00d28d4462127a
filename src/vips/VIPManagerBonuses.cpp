// The VIPs' bonuses: as perks, and as the indicators that show them acting.

#include "engine/base/Random.h"
#include "model/ModelManager.h"
#include "model/perks/PerkConfig.h"
#include "model/perks/PerkFactory.h"
#include "vips/VIPManager.h"
#include "vips/VipRules.h"

namespace vantor {
namespace {

using enum EVIPBonusType;

/// Whether the bonus is of one of the two kinds, aims at the plot, and acts while the player watches.
bool Boosts(const BonusData& bonus, int plotId, EVIPBonusType ofBuilding, EVIPBonusType ofTier)
{
    // A bonus that works only while away is refused before its kind is looked at, so it never
    // earns an indicator over a building.
    if (bonus.WorkingMode == BonusData::EWorkinMode::WhenAway)
        return false;
    // This one field holds a building template's id for one kind of bonus and a tier's number for
    // the other, so the type must be known before the number is compared. A target of 2 may mean
    // template 2 or tier 2.
    const int target = bonus.WhichBuildingOrMapPickup;
    if (bonus.Type == ofBuilding)
        return target == CurrentModel().GetOrCreateMapPlotData(plotId).buildingTemplateID.Value();
    return bonus.Type == ofTier && target == static_cast<int>(CurrentConfig().GetPlotTier(plotId));
}

// One perk for each bonus acting at a VIP's present level, worked out afresh from the roster on
// each call. Locked VIPs add nothing.
PerkList PerksOf(const VIPManager& vips)
{
    PerkList perks;
    for (const VIPData& vip : vips.UnlockedVips())
        for (const BonusData& bonus : vips.PreparateBonuses(vip))
            perks.push_back(PerkFactory::CreateVipPerk(bonus));
    return perks;
}

} // namespace

std::vector<BonusData> VIPManager::PreparateBonuses(const VIPData& vip) const
{
    const RawVIPData* definition = FindDefinition(vip.ID);
    // The null check also covers a VIP without level rows, which `BonusesAt` could not handle.
    // Such a VIP simply has no bonuses.
    return definition ? VipRules::BonusesAt(*definition, vip.Level) : std::vector<BonusData>();
}

void VIPManager::AddVipPerksToConfig(PerkConfig& perkConfig) const
{
    perkConfig.LoadPerks(PerksOf(*this));
}

void VIPManager::RemoveAllVipsPerks() const
{
    // Removal goes by the shared perk name and not by the roster, so the perks of a VIP who has
    // just been retired go too. Without a current config there is nothing to clear.
    if (PerkConfig* config = PerkConfig::Current())
        config->RemoveAllPerksByName(EPerkName::VipPerk);
}

void VIPManager::ApplyAllVipsPerks() const
{
    PerkConfig::Publish(PerksOf(*this));
}

void VIPManager::RebuildPerks() const
{
    // The order matters: removal by name cannot tell old VIP perks from new ones, so it has to run
    // before the new ones are published.
    RemoveAllVipsPerks();
    ApplyAllVipsPerks();
}

// Gathers a candidate for each matching bonus, not for each VIP, and draws one. A VIP with two
// matching bonuses therefore has two entries against the single entry of a VIP with one.
VIPManager::Indicator VIPManager::PickIndicator(const std::function<bool(const BonusData&)>& matches) const
{
    std::vector<VipIndicatorInfo> candidates;
    for (const VIPData& vip : UnlockedVips())
        for (const BonusData& bonus : PreparateBonuses(vip))
            if (matches(bonus))
                candidates.push_back({vip.ID, bonus.Value, bonus.Type});
    return candidates.empty() ? Indicator() : Random::Pick(candidates);
}

VIPManager::Indicator VIPManager::GetVipIdToShowIndicatorForMapCollectible(ECollectibleType collectible) const
{
    return PickIndicator([=](const BonusData& bonus) {
        return (bonus.Type == MapPickupRewards || bonus.Type == MapPickupCooldown) &&
               bonus.WhichBuildingOrMapPickup == static_cast<int>(collectible);
    });
}

VIPManager::Indicator VIPManager::GetVipIdToShowIndicatorForBuilding(int plotId) const
{
    return PickIndicator([=](const BonusData& bonus) {
        // Each call pairs a kind aimed at one building with its counterpart aimed at a whole tier.
        // Either profits or production time will do.
        return Boosts(bonus, plotId, ProfitsForSpecyficBuilding, ProfitsForSpecyficBuildingCategory) ||
               Boosts(bonus, plotId, ProductionTimeForSpecyficBuilding, ProductionTimeForSpecyficBuildingCategory);
    });
}

VIPManager::Indicator VIPManager::GetVipIdToShowIndicatorForRebuildBuilding(int plotId) const
{
    return PickIndicator([=](const BonusData& bonus) {
        return Boosts(bonus, plotId, MoreFameFromSpecyficBuilding, MoreFameFromSpecyficBuildingCategory);
    });
}

VIPManager::Indicator VIPManager::GetVipIdToShowIndicatorForBuyUpgrade(EVIPBonusType bonusType) const
{
    return PickIndicator([=](const BonusData& bonus) { return bonus.Type == bonusType; });
}

VIPManager::Indicator VIPManager::GetVipIdToShowIndicatorForBuyCashUpgrade() const
{
    return GetVipIdToShowIndicatorForBuyUpgrade(CashUpgrades);
}

VIPManager::Indicator VIPManager::GetVipIdToShowIndicatorForBuyFameUpgrade() const
{
    return GetVipIdToShowIndicatorForBuyUpgrade(FameUpgrades);
}

bool VIPManager::CanShowVipIndicatorForMapCollectible(ECollectibleType collectible) const
{
    // The VIP drawn here is thrown away, so a later call for the indicator draws again and may
    // name another.
    return GetVipIdToShowIndicatorForMapCollectible(collectible).has_value();
}

bool VIPManager::CanShowVipIndicatorForBuilding(int plotId)
{
    // The cooldown is asked last because asking also starts it. A building without a matching
    // bonus must not use up the turn of one that has it.
    return GetVipIdToShowIndicatorForBuilding(plotId) && CheckAndUpdateLastVipIndicatorTime();
}

bool VIPManager::CanShowVipIndicatorForRebuildBuilding(int plotId) const
{
    return GetVipIdToShowIndicatorForRebuildBuilding(plotId).has_value();
}

bool VIPManager::CanShowVipIndicatorForUpgrade(EVIPBonusType bonusType) const
{
    return GetVipIdToShowIndicatorForBuyUpgrade(bonusType).has_value();
}

bool VIPManager::CanShowVipIndicatorForBuyCashUpgrade() const
{
    return CanShowVipIndicatorForUpgrade(CashUpgrades);
}

bool VIPManager::CanShowVipIndicatorForBuyFameUpgrade() const
{
    return CanShowVipIndicatorForUpgrade(FameUpgrades);
}

bool VIPManager::CheckAndUpdateLastVipIndicatorTime()
{
    const DateTime now = DeviceClock::Now();
    // One moment is shared by all buildings, and reaching it exactly is enough. With a cooldown of
    // 0.5 minutes, a yes at 12:00:00 refuses every building until 12:00:30.
    if (now < LastVipIndicatotorForCashCollectedFromBuildingTime)
        return false;
    const float cooldown = CurrentConfig().VipIndicatorForCollectCashFromBuildingCooldownInMinutes();
    LastVipIndicatotorForCashCollectedFromBuildingTime = now + TimeSpan::FromMinutes(cooldown);
    return true;
}

} // namespace vantor
