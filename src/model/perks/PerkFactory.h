#pragma once

#include "model/perks/PerkModel.h"
#include "model/rules/Rule.h"

namespace vantor {

struct BonusData;

/// A perk acts once it is handed to `UpgradesHelper::ApplyPerk`.
namespace PerkFactory {

/// The caller names the perk and says which buildings it concerns.
PerkPtr CreateIncomePerk(float incomeMultiplier, TimeSpan duration);
PerkPtr CreateVipPerk(const BonusData& bonusData);
/// Time and fame are given in per cent, income as a factor.
PerkPtr CreateUpgradePerk(Rule::EBonusType upgradeType, float value);
/// `type` holds flags of `EPerkType`. Without a duration the perk never expires.
PerkPtr CreateDebugConsolePerk(int type, float incomeMultiplier, float timeReduce, float fameIncrease,
                               EConcerningType concerningType, std::optional<TimeSpan> duration,
                               std::vector<int> buildingsConcerned, bool infinity = false);

} // namespace PerkFactory

} // namespace vantor
