/*
 * Settles what a won item is worth and reads it back. The constructor sorts the type into scaled,
 * counted or neither, and fills the big number, the whole number or just the float to match. The
 * text and analytics getters branch on the same tests, so a change to either test moves all of
 * them together.
 */
#include "shop/loot/LootTableItemInstance.h"

#include "core/definition/IConfig.h"
#include "core/definition/records/LootRecords.h"
#include "shop/loot/LootTablesManager.h"

#include <fmt/core.h>

namespace vantor {
namespace {

// Rests on the order of the enum: a type placed after VIP keeps only its float amount.
bool IsCounted(ELootTableItemType type)
{
    return !IsScaled(type) && type > ELootTableItemType::None && type <= ELootTableItemType::VIP;
}

} // namespace

LootTableItemInstance SingleLootTableItemData::CreateInstanceFromItemData() const
{
    return {Type, BuildingName, Amount(), ID};
}

LootTableItemInstance::LootTableItemInstance(ELootTableItemType type, std::string buildingName, float amount,
                                             std::string fromID)
    : ItemType(type), BuildingName(std::move(buildingName)), FromID(std::move(fromID)), AmountAsFloat(amount)
{
    // A share of an empty holding is 0, so this floor makes sure that something is won.
    const BigNumberModel least(type == ELootTableItemType::PlatinumCards ? 1 : 2, 0);
    if (IsScaled(type))
        AmountAsBigNumber = BigNumberModel::Max(HoldingOf(type).Value() * amount, least);
    else if (IsCounted(type))
        AmountAsInt = SaturatingCast<int>(amount);
}

bool LootTableItemInstance::CanBeGranted() const
{
    return ItemType != ELootTableItemType::BuildingBlueprints || CurrentConfig().BuildingExists(BuildingName);
}

std::string LootTableItemInstance::AmountAsString() const
{
    if (IsScaled(ItemType))
        return AmountAsBigNumber.ToString();
    return IsCounted(ItemType) ? std::to_string(AmountAsInt) : fmt::format("{}", AmountAsFloat);
}

int LootTableItemInstance::AmoutToAnal() const
{
    return SaturatingCast<int>(IsScaled(ItemType) ? static_cast<double>(AmountAsBigNumber.ToAnalytics())
                                                  : AmountAsFloat);
}

} // namespace vantor
