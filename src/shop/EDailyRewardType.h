/*
 * Lists the kinds of daily reward, with None as the last entry.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vantor {

VANTOR_ENUM(EDailyRewardType, SoftCurrency, HardCurrency, VanityCase_Lv1, VanityCase_Lv2, VanityCase_Lv3,
            VanityCase_Lv4, Time_In_Hours, Fame, None);

} // namespace vantor
