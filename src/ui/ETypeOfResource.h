/*
 * Lists the kinds of resource, from map items to popups.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vantor {

VANTOR_ENUM(ETypeOfResource, Vip, Building, MapCollectible, ArtResource, ShopItem, Popup, BrandDeal, CashBonusIcon,
            Map);

} // namespace vantor
