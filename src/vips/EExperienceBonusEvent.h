/*
 * Declares, through the engine's enum macro, the kinds of game event listed for experience
 * bonuses, with None as the first value.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vantor {

VANTOR_ENUM(EExperienceBonusEvent, None, ShootingDayEnabling, ShootingDayExtending, PartyTimeStarting,
            BrandDealEnabling, OpenFreeVanityCase, PurchaseVanityCase, ReplaceBuildingForFame, MakeoverLevelUp,
            StaffLevelUp, SCUpgrade, FameUpgrade, CityMultiplier, TimeSkip_4h, TimeSkip_24h, TimeSkip_7d, TutorialStep);

} // namespace vantor
