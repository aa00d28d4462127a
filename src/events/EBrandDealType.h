/*
 * Names the kinds of brand deal, whose numbers go into text keys and analytics.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vantor {

VANTOR_ENUM(EBrandDealType, None, DoubleXP, PaparazziGathering, ExclusivePromotion, WeekendDeal, Sale, LongerBonus,
            RareDrop, IncreasedIncome, BoostPromotion);

} // namespace vantor
