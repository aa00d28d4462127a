/*
 * Builds perks by feeding its inputs to a `PerkBuilder` and returning what `Build` gives. A VIP
 * bonus passes through three helpers, which settle when the perk works, what it changes and which
 * buildings it touches. The last two both switch on the bonus type, so a new type has to be placed
 * in each. The other creators make their choices inline, and nothing is kept between calls.
 */
#include "model/perks/PerkFactory.h"

#include "core/definition/records/VipRecords.h"
#include "model/perks/PerkBuilder.h"

namespace vantor::PerkFactory {
namespace {

using enum EVIPBonusType;

void SetWorkingMode(PerkBuilder& perk, BonusData::EWorkinMode mode)
{
    switch (mode) {
    case BonusData::EWorkinMode::Always: perk.WorksAlways(); break;
    case BonusData::EWorkinMode::WhenPlaying: perk.WorksWhilePlaying(); break;
    case BonusData::EWorkinMode::WhenAway: perk.WorksWhileAway(); break;
    }
}

// The value goes to the builder unscaled, unlike in `CreateUpgradePerk`, which turns per cent into
// fractions first.
void SetPerkValue(PerkBuilder& perk, const BonusData& bonus)
{
    // One field holds a building, a category or a collectible, depending on the type. The cast is
    // done up front, but its result is read only by the two map pickup cases.
    const auto collectible = static_cast<ECollectibleType>(bonus.WhichBuildingOrMapPickup);
    switch (bonus.Type) {
    case none: break;
    case CashUpgrades: perk.SetSCBonusPriceMultiplier(bonus.Value); break;
    case FameUpgrades: perk.SetFameBonusPriceMultiplier(bonus.Value); break;
    case ProductionTimeForAll:
    case ProductionTimeForSpecyficBuilding:
    case ProductionTimeForSpecyficBuildingCategory: perk.TimeReduce(bonus.Value); break;
    case ProfitsForAll:
    case ProfitsForSpecyficBuilding:
    case ProfitsForSpecyficBuildingCategory: perk.IncomeMultiplier(bonus.Value); break;
    case MoreFameFromAll:
    case MoreFameFromSpecyficBuilding:
    case MoreFameFromSpecyficBuildingCategory: perk.FameIncrease(bonus.Value); break;
    case MapPickupRewards: perk.SetCollectibleRewardsIncrease(collectible, bonus.Value); break;
    case MapPickupCooldown: perk.SetCollectibleCooldownReduce(collectible, bonus.Value); break;
    case RemoveStaffRequirementForSpecyficBuilding: perk.RemoveStaffRequirement(); break;
    case MoreXP: perk.ExperienceMultiplier(bonus.Value); break;
    }
}

void SetPerkConcerningType(PerkBuilder& perk, const BonusData& bonus)
{
    const int target = bonus.WhichBuildingOrMapPickup;
    switch (bonus.Type) {
    case ProductionTimeForSpecyficBuilding:
    case ProfitsForSpecyficBuilding:
    case MoreFameFromSpecyficBuilding:
    case RemoveStaffRequirementForSpecyficBuilding: perk.SpecyficBuildings({target}); break;
    case ProductionTimeForSpecyficBuildingCategory:
    case ProfitsForSpecyficBuildingCategory:
    case MoreFameFromSpecyficBuildingCategory: perk.Concerning(static_cast<EConcerningType>(target)); break;
    // Bonuses for everything land here, and so do those in which the target is not a building. The
    // number of a collectible must not be taken for a template.
    default: perk.AllBuildings();
    }
}

} // namespace

PerkPtr CreateIncomePerk(float incomeMultiplier, TimeSpan duration)
{
    return PerkBuilder().ExpireTimeDuration(duration).IncomeMultiplier(incomeMultiplier).WorksAlways().Build();
}

PerkPtr CreateVipPerk(const BonusData& bonusData)
{
    PerkBuilder perk;
    SetWorkingMode(perk, bonusData.WorkingMode);
    SetPerkValue(perk, bonusData);
    SetPerkConcerningType(perk, bonusData);
    return perk.InfinityExpireTime().SetPerkAsVIP().Build();
}

PerkPtr CreateUpgradePerk(Rule::EBonusType upgradeType, float value)
{
    PerkBuilder perk;
    switch (upgradeType) {
    case Rule::EBonusType::Income: perk.IncomeMultiplier(value); break;
    // The perk stores time and fame as fractions, so 15 becomes 0.15. Income is already a factor
    // and stays as it is.
    case Rule::EBonusType::TimeReduce: perk.TimeReduce(value / 100); break;
    case Rule::EBonusType::Fame: perk.FameIncrease(value / 100); break;
    }
    return perk.Named(EPerkName::UpgradeToResetMap).WorksAlways().InfinityExpireTime().AllBuildings().Build();
}

PerkPtr CreateDebugConsolePerk(int type, float incomeMultiplier, float timeReduce, float fameIncrease,
                               EConcerningType concerningType, std::optional<TimeSpan> duration,
                               std::vector<int> buildingsConcerned, bool infinity)
{
    PerkBuilder perk;
    // The flags are tested one by one, so they combine: 5 sets income and fame, and `timeReduce`
    // is then ignored. Flags other than these three have no effect here.
    if (type & static_cast<int>(EPerkType::Income))
        perk.IncomeMultiplier(incomeMultiplier);
    if (type & static_cast<int>(EPerkType::Time))
        perk.TimeReduce(timeReduce);
    if (type & static_cast<int>(EPerkType::Fame))
        perk.FameIncrease(fameIncrease);

    // Values 1 to 5, the four tiers and `All`, are used directly. Anything else,
    // `SpecificBuildings` included, makes the perk depend on the list of templates.
    if (concerningType >= EConcerningType::TierI && concerningType <= EConcerningType::All)
        perk.Concerning(concerningType);
    else
        perk.SpecyficBuildings(std::move(buildingsConcerned));
    // `infinity` wins over a given duration. The test for a missing one comes first, so the
    // optional is read only when it holds a value.
    return (infinity || !duration ? perk.InfinityExpireTime() : perk.ExpireTimeDuration(*duration))
        .WorksAlways()
        .Build();
}

} // namespace vantor::PerkFactory
