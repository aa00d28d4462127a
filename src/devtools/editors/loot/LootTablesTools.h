#pragma once

#include "core/definition/records/LootRecords.h"
#include "devtools/editors/frame/Validate.h"

namespace vantor {

class LootTablesTools {
public:
    static LootTablesTools& Instance()
    {
        static LootTablesTools tools;
        return tools;
    }

    /// The table whose entries are open. It lies in the list of tables, which is hidden and at rest meanwhile.
    LootTableData* ChosenLootTable = nullptr;

    static LootTableData CreateEmptyLootTable() { return {.ID = NullText}; }
    static SingleLootTableData CreateEmptyLootTableItem() { return {.ItemID = NullText, .Weight = 1}; }
    static LootTableData CloneLootTable(const LootTableData& table) { return {table.ID + "_CLONE", table.Items}; }
};

} // namespace vantor
