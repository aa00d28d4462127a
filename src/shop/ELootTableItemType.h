/*
 * Lists what a loot table can yield; opening a case treats blueprints and fame specially.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vantor {

VANTOR_ENUM(ELootTableItemType, None, SC, HC, Fame, XP, PlatinumCards, BuildingBlueprints, VanityCase_Lvl_1,
            VanityCase_Lvl_2, VanityCase_Lvl_3, VanityCase_Lvl_4, VIP);

} // namespace vantor
