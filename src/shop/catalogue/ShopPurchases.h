#pragma once

#include "shop/catalogue/Shop.h"

namespace vantor {

class Node;

/// What buying each kind of item does. A shortage of gems opens the offer of a pack, and one of cash a notice.
/// `card` is where experience and badges fly from.
namespace ShopPurchases {

void ProcessUpgradeClick(const ShopItem& item, const Node& card);
void ProcessUpgradeGlobalMultiplier(const Shop& shop, const ShopItem& item, const Node& card);
void SkipTime(const Shop& shop, const ShopItem& item, const Node& card);
void BuyGemPack(const ShopItem& item);
/// Opens a case that the player holds, or else buys one.
void DecideWhatToDoWithVanityCasesOnClick(const ShopItem& item);

} // namespace ShopPurchases
} // namespace vantor
