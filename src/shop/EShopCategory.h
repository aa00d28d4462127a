/*
 * Lists the categories of the shop, with None as the last entry.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vantor {

VANTOR_ENUM(EShopCategory, Upgrades, HardCurrency, Chests, HardCurrency_SaleBrandDeal, Upgrades_BoostPromotions, None);

} // namespace vantor
