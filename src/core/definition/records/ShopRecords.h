#pragma once

#include "engine/serial/Record.h"
#include "model/rules/Price.h"
#include "shop/EShopCategory.h"
#include "shop/EShopItemType.h"

#include <string>

namespace vantor {

struct ShopItemRaw {
    EShopCategory shopCategory{};
    EShopItemType itemType{};
    /// What the item grants, such as the hours of a time skip.
    int amount = 0;
    Price price;
    std::string skinName;
    bool isBestValue = false;
    bool isPopular = false;
    VANTOR_FIELDS(shopCategory, itemType, amount, price, skinName, isBestValue, isPopular)
};

} // namespace vantor
