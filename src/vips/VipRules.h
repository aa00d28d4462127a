#pragma once

#include "core/definition/records/VipRecords.h"
#include "core/numbers/BigNumberModel.h"
#include "vips/VIPData.h"

#include <span>

/// What VIPs cost and what they give. A definition that is passed in has at least one level row.
namespace vantor::VipRules {

/// Reads a stored amount; an empty one is zero.
BigNumberModel Amount(const std::string& text);

/// A count without a row is logged, and takes the nearest row.
BigNumberModel UnlockCost(std::span<const UnlockVIPCost> prices, int vipCount);
/// In gems: that of the last row that the capacity has reached. Below them all, it is logged and takes the lowest.
int CapacityCost(std::span<const VIPIncreaseMaxCapacityCost> prices, int capacity);

/// Carries a row on to a higher level, each bonus growing by its increase for every level past the row.
VIPLevel Extrapolate(const VIPLevel& lastKnown, int level);
/// A row of the table, or the last one carried on.
VIPLevel LevelOf(const RawVIPData& definition, int level);
BigNumberModel LevelUpCost(const RawVIPData& definition, const VIPData& vip, const VIPLevel& nextLevel);
/// The bonuses that act at a level.
std::vector<BonusData> BonusesAt(const RawVIPData& definition, int level);

/// Gives every VIP of the definition an entry, and drops the entries of those that it no longer has.
void Repair(std::vector<VIPData>& roster, std::span<const RawVIPData> definitions);

} // namespace vantor::VipRules
