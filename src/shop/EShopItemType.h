/*
 * Lists the shop's items, from bonuses and gem packs to time skips and vanity cases, with None
 * first.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vantor {

VANTOR_ENUM(EShopItemType, None, Cash_Bonus, Fame_Bonus, GemsPack_1, GemsPack_2, GemsPack_3, GemsPack_4, GemsPack_5,
            Global_Multiplier, Time_Skip_4H, Time_Skip_24H, Time_Skip_7D, Vanity_Case_1, Vanity_Case_2, Vanity_Case_3,
            Vanity_Case_4);

} // namespace vantor
