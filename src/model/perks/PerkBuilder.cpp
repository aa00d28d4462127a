/*
 * Changes the flags in PerkType and the values that go with them: Gain adds a bit, Lose clears it.
 * Setters that share a value field first clear the flags of the others, so that the value is not
 * read with two meanings.
 */
#include "model/perks/PerkBuilder.h"

#include "core/time/TimeManager.h"

namespace vantor {

PerkBuilder& PerkBuilder::SetCollectibleCooldownReduce(ECollectibleType type, float seconds)
{
    CollectibleCooldownOrRewardMultiplier = {type, seconds};
    return Lose(EPerkType::PickupReward).Gain(EPerkType::PickupCooldown);
}

PerkBuilder& PerkBuilder::SetCollectibleRewardsIncrease(ECollectibleType type, float share)
{
    CollectibleCooldownOrRewardMultiplier = {type, share};
    return Lose(EPerkType::PickupCooldown).Gain(EPerkType::PickupReward);
}

PerkBuilder& PerkBuilder::ExpireTimeDuration(TimeSpan duration)
{
    // Counted from this call, not from Build.
    return Set(ExpireTime, TimeManager::GetNow() + duration);
}

PerkBuilder& PerkBuilder::SpecyficBuildings(std::vector<int> buildingsTemplateID)
{
    BuildingsConcerned = std::move(buildingsTemplateID);
    return Concerning(EConcerningType::SpecificBuildings);
}

PerkBuilder& PerkBuilder::Gain(EPerkType effect)
{
    return Set(PerkType, EPerkType(int(PerkType) | int(effect)));
}

PerkBuilder& PerkBuilder::Lose(EPerkType effect)
{
    return Set(PerkType, EPerkType(int(PerkType) & ~int(effect)));
}

PerkBuilder& PerkBuilder::Discount(EPerkType currency, float share)
{
    using enum EPerkType;
    // After an SC discount of 0.1, an HC discount of 0.2 leaves HC alone with 0.2.
    Lose(PriceSCReduce).Lose(PriceFameReduce).Lose(PriceHCReduce).Lose(PricePCReduce);
    return Gain(currency, BonusPriceMultiplier, share);
}

PerkBuilder& PerkBuilder::WorksAlso(EPerksWorkingMode mode)
{
    // Modes add up; nothing here takes one back.
    return Set(PerkWorkingMode, EPerksWorkingMode(int(PerkWorkingMode) | int(mode)));
}

} // namespace vantor
