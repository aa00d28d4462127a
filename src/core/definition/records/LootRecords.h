#pragma once

#include "engine/serial/Record.h"
#include "shop/ELootTableItemType.h"

#include <string>
#include <vector>

namespace vantor {

class LootTableItemInstance;

/// One entry of a table.
struct SingleLootTableData {
    std::string ItemID;
    int Weight = 0;
    bool IsInDB = false;
    VANTOR_FIELDS(ItemID, Weight, IsInDB)

    bool operator==(const SingleLootTableData&) const = default;
};

struct LootTableData {
    std::string ID;
    std::vector<SingleLootTableData> Items;
    bool IsInDB = false;
    VANTOR_FIELDS(ID, Items, IsInDB)

    /// Every table has a list of its own, so a table equals only itself.
    bool operator==(const LootTableData& other) const { return this == &other; }
};

/// One thing to win, which any number of tables may list.
struct SingleLootTableItemData {
    std::string ID;
    /// The building of a blueprint, or the id of a VIP.
    std::string BuildingName;
    ELootTableItemType Type{};
    float Min = 0;
    float Max = 0;
    float DefaultWeight = 0;
    bool IsInDB = false;
    VANTOR_FIELDS(ID, BuildingName, Type, Min, Max, DefaultWeight, IsInDB)

    ELootTableItemType GetItemType() const { return Type; }
    /// Cash, fame and platinum cards are drawn anew at each call. Everything else is `Min`.
    float Amount() const;
    LootTableItemInstance CreateInstanceFromItemData() const;
    bool operator==(const SingleLootTableItemData&) const = default;
};

struct VanityCaseToLootTableMappingRaw {
    /// "VC_2_1" is the first slot of a case of level 2.
    std::string SlotName;
    std::string TableName;
    VANTOR_FIELDS(SlotName, TableName)

    bool operator==(const VanityCaseToLootTableMappingRaw&) const = default;
};

struct LootTableParameters {
    std::vector<LootTableData> LootTables;
    std::vector<SingleLootTableItemData> LootTablesItems;
    std::vector<VanityCaseToLootTableMappingRaw> VanityCaseToLootTableMapping;
    VANTOR_FIELDS(LootTables, LootTablesItems, VanityCaseToLootTableMapping)
};

struct RandomBonusParameters {
    std::string CashCollectedLootTable;
    std::string UpgradeLootTable;
    int WaitingTime = 0;
    VANTOR_FIELDS(CashCollectedLootTable, UpgradeLootTable, WaitingTime)
};

} // namespace vantor
