#pragma once

#include "engine/base/DateTime.h"
#include "engine/serial/Record.h"
#include "map/ECollectibleType.h"

#include <memory>

namespace vantor {

/// Flags.
VANTOR_ENUM(EPerkType, None = 0, Income = 1, Time = 2, Fame = 4, PickupCooldown = 8, PickupReward = 16,
            RemoveStaffRequirement = 32, PriceSCReduce = 64, PriceFameReduce = 128, PriceHCReduce = 256,
            PricePCReduce = 512, Experience = 1024);
/// Flags.
VANTOR_ENUM(EPerksWorkingMode, None = 0, WhileAway = 1, WhilePlaying = 2);
/// Where a perk came from.
VANTOR_ENUM(EPerkName, Default, ShootingDay, VipPerk, UpgradeToResetMap, GlobalMultiplier);
/// The tiers have the numbers of the building categories.
VANTOR_ENUM(EConcerningType, TierI = 1, TierII, TierIII, TierIV, All, SpecificBuildings);

struct CollectibleBonus {
    ECollectibleType Key{};
    /// Seconds off the cooldown, or an addition to the reward multiplier.
    float Value = 0;
    VANTOR_FIELDS(Key, Value)
};

/// One change to the definition's answers, saved with the player. Perks are shared and told apart by their address.
struct PerkModel {
    EPerkType PerkType = EPerkType::None;
    EPerkName PerkName = EPerkName::Default;
    DateTime ExpireTime;
    /// A factor: 2 doubles the income. The other values are fractions: 0.1 is ten per cent more, or less.
    float IncomeValueMultiplier = 0;
    float ProductionTimeReduce = 0;
    float FameValueMultiplier = 0;
    float ExperienceValueMultiplier = 0;
    std::vector<int> BuildingsConcerned;
    EConcerningType ConcerningType{};
    EPerksWorkingMode PerkWorkingMode = EPerksWorkingMode::None;
    CollectibleBonus CollectibleCooldownOrRewardMultiplier;
    float BonusPriceMultiplier = 0;
    VANTOR_FIELDS(PerkType, PerkName, ExpireTime, IncomeValueMultiplier, ProductionTimeReduce, FameValueMultiplier,
                  ExperienceValueMultiplier, BuildingsConcerned, ConcerningType, PerkWorkingMode,
                  CollectibleCooldownOrRewardMultiplier, BonusPriceMultiplier)

    bool Has(EPerkType effect) const { return (static_cast<int>(PerkType) & static_cast<int>(effect)) != 0; }
    bool Works(EPerksWorkingMode mode) const
    {
        return (static_cast<int>(PerkWorkingMode) & static_cast<int>(mode)) != 0;
    }

    /// For the log.
    std::string ToString() const;
    /// What a shop upgrade does, in the player's language.
    std::string ToGentleString() const;
};

using PerkPtr = std::shared_ptr<PerkModel>;
using PerkList = std::vector<PerkPtr>;

} // namespace vantor
