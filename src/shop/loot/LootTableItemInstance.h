#pragma once

#include "core/numbers/BigNumberModel.h"
#include "shop/ELootTableItemType.h"

namespace vantor {

/// Cash, fame and platinum cards are won as a share of what the player holds.
constexpr bool IsScaled(ELootTableItemType type)
{
    using enum ELootTableItemType;
    return type == SC || type == Fame || type == PlatinumCards;
}

/// 1 to 4, and 0 for what is no case.
constexpr int CaseLevelOf(ELootTableItemType type)
{
    const int level = static_cast<int>(type) - static_cast<int>(ELootTableItemType::VanityCase_Lvl_1) + 1;
    return level >= 1 && level <= 4 ? level : 0;
}

/// One won item. A scaled amount is fixed as it is made, from what the player holds then.
class LootTableItemInstance {
public:
    LootTableItemInstance(ELootTableItemType type, std::string buildingName, float amount, std::string fromID);

    ELootTableItemType ItemType;
    /// The building of a blueprint, or the id of a VIP.
    std::string BuildingName;
    std::string FromID;
    float AmountAsFloat;
    int AmountAsInt = 0;
    BigNumberModel AmountAsBigNumber;

    /// False for blueprints of a building that the definition does not have.
    bool CanBeGranted() const;
    std::string AmountAsString() const;
    /// For analytics, which get a big amount as its number of digits.
    int AmoutToAnal() const;
};

} // namespace vantor
