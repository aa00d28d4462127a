#pragma once

#include "core/definition/records/LootRecords.h"
#include "core/startup/ManagerBase.h"
#include "map/ECollectibleType.h"
#include "shop/loot/LootTableItemInstance.h"

namespace vantor {

/// The player's cash, fame or platinum cards.
Property<BigNumberModel>& HoldingOf(ELootTableItemType scaledType);

/// Draws from the definition's loot tables. An entry's chance is its weight times its item's default weight.
/// The items that it hands out belong to the definition.
class LootTablesManager final : public ManagerBase, public SceneInstance<LootTablesManager> {
public:
    using Item = const SingleLootTableItemData*;

    void Init(bool retry) override;

    /// These two grant nothing, and give null when there is no such table or nothing in it.
    Item ObtainItemDataFromTable(std::string_view lootTableId) const;
    Item RandomItemFromLootTable(const LootTableData& table) const;
    /// One for each entry, null where its item is missing.
    std::vector<Item> GetLootTableItems(std::string_view lootTableId) const;

    /// The running sums of the chances, from pairs of weight and default weight; empty when nothing has a chance.
    static std::vector<float>
    CalculateProbabilityRangeRandomOfLootTableItems(const std::vector<std::pair<int, float>>& pairs);
    /// The entry that a number from 0 to 1 draws. One without a chance is never drawn.
    static std::size_t PickRange(const std::vector<float>& ranges, float draw);

    /// These grant at once, with icons that fly from the position. Blueprints and VIPs are not granted this way.
    void CollectLootTableItemBonus(std::string_view lootTableId, Vec2 position = {}, float bonusMultiplier = 1,
                                   std::optional<ECollectibleType> collectibleType = {}) const;
    void CollectLootTableItemBonusForMapCollectible(std::string_view lootTableId, Vec2 position,
                                                    ECollectibleType collectibleType) const;
    void CollectOneOfEachFromLootTable(std::string_view lootTableId, Vec2 position = {}, float bonusMultiplier = 1,
                                       std::optional<ECollectibleType> collectibleType = {}) const;
};

} // namespace vantor
