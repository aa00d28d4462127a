#pragma once

#include "shop/EShopCategory.h"

namespace vantor {

/// The tab on which a category shows.
constexpr EShopCategory MapExtendedShopCategoryToBasicShopCategory(EShopCategory category)
{
    if (category == EShopCategory::Upgrades_BoostPromotions)
        return EShopCategory::Upgrades;
    return category == EShopCategory::HardCurrency_SaleBrandDeal ? EShopCategory::HardCurrency : category;
}

} // namespace vantor
