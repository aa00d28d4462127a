/*
 * Declares the kinds of VIP bonus through the engine's enum macro; production time, profits and
 * added fame each come for everything, one building or one category.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vantor {

VANTOR_ENUM(EVIPBonusType, none, CashUpgrades, FameUpgrades, ProductionTimeForAll, ProductionTimeForSpecyficBuilding,
            ProductionTimeForSpecyficBuildingCategory, ProfitsForAll, ProfitsForSpecyficBuilding,
            ProfitsForSpecyficBuildingCategory, MoreFameFromAll, MoreFameFromSpecyficBuilding,
            MoreFameFromSpecyficBuildingCategory, MapPickupRewards, MapPickupCooldown,
            RemoveStaffRequirementForSpecyficBuilding, MoreXP);

} // namespace vantor
