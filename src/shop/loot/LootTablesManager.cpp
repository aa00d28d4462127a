/*
 * Draws items from the definition's loot tables by weighted chance and pays them into the player's
 * model. A collecting call looks its table up, takes one drawn item or each entry's item, and
 * passes it to Collect, which grants it, sends the icons flying and, for a map collectible,
 * reports the pick-up. The obtaining methods use the same draw but stop before the grant. A
 * missing table or item is logged and grants nothing.
 */
#include "shop/loot/LootTablesManager.h"

#include "core/definition/IConfig.h"
#include "core/time/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"
#include "map/flyouts/CollectedResourcesManager.h"
#include "model/ModelManager.h"
#include "services/analytics/DeltaDNAManager.h"

#include <algorithm>
#include <limits>

namespace vantor {
namespace {

using Item = LootTablesManager::Item;
using enum ELootTableItemType;

/// An amount text that asks for the most icons.
constexpr std::string_view ManyIcons = "5";

// The result points into the given vector, so it holds only while that vector stays in place and
// unchanged. The first of several equal ids wins.
template <class Record>
const Record* FindByID(const std::vector<Record>& records, std::string_view id)
{
    const auto found = std::ranges::find(records, id, &Record::ID);
    return found == records.end() ? nullptr : &*found;
}

const LootTableData* FindTableOrWarn(std::string_view name)
{
    const LootTableData* table = FindByID(CurrentConfig().GetLootTables(), name);
    if (!table)
        Log::Warning("Not found loot table '{}'", name);
    return table;
}

Item ItemOf(const SingleLootTableData& entry)
{
    return FindByID(CurrentConfig().GetLootTablesItems(), entry.ItemID);
}

void Fly(ELootTableItemType type, std::string_view icons, std::string_view label, Vec2 position)
{
    auto& flyOuts = CollectedResourcesManager::Instance();
    // Cases come with an empty label, so for them only the icons fly.
    if (!label.empty())
        flyOuts.CollectLabel(label, position);
    flyOuts.Collect(CollectedResourcesManager::GetCollectedResourceFromLootTableItemType(type), icons, position);
}

// Each of these gives the amount as analytics want it.

std::int64_t GrantShare(ELootTableItemType type, float share, Vec2 position)
{
    Property<BigNumberModel>& holding = HoldingOf(type);
    // The gain is worked out before the holding changes. A share of 0.1 of 500 gives 50, while any
    // share of 0 gives 0, which the floor lifts to 1.
    const BigNumberModel gain = BigNumberModel::Max(share * holding.Value(), {1, 0});
    holding += gain;
    const std::string icons = type == SC     ? std::to_string(gain.actualValue)
                              : type == Fame ? std::string(ManyIcons)
                                             : std::string(CollectedResourcesManager::OneIcon);
    Fly(type, icons, gain.ToString(), position);
    return gain.ToAnalytics();
}

std::int64_t GrantCount(ELootTableItemType type, float amount, Vec2 position)
{
    IModel& model = CurrentModel();
    const bool doubled = type == XP && model.GetActiveBrandDeal() == EBrandDealType::DoubleXP;
    // Doubling comes before the cast so that the fraction counts: 1.5 doubled is 3. The lower
    // bound of 1 means that an amount of 0 still pays out.
    const int count = std::max(SaturatingCast<int>(doubled ? amount * 2 : amount), 1);
    (type == XP ? model.Experience : model.HardCurrency) += count;
    Fly(type, type == XP ? std::string(ManyIcons) : std::to_string(count), std::to_string(count), position);
    return count;
}

// Scaled types read the amount as a share, cash and experience types as a count. Cases ignore the
// multiplier and return 0 to analytics, as does a type that matches no branch and so grants
// nothing.
std::int64_t Grant(const SingleLootTableItemData& item, float multiplier, Vec2 position)
{
    const float amount = item.Amount();
    if (IsScaled(item.Type))
        return GrantShare(item.Type, amount * multiplier, position);
    if (item.Type == HC || item.Type == XP)
        return GrantCount(item.Type, amount * multiplier, position);
    if (CaseLevelOf(item.Type)) {
        const LootTableItemInstance cases(item.Type, "", amount, item.ID);
        CurrentModel().ConsumeLootTableItem(cases);
        Fly(item.Type, cases.AmountAsString(), "", position);
    }
    return 0;
}

void ReportPickUp(ECollectibleType type, const std::string& itemID, std::int64_t amount)
{
    DeltaDNAParameters& record = CurrentModel().DeltaDNAParam;
    const std::string name = NameOf(type);
    const DateTime now = TimeManager::GetNow();
    // Stores the new time and hands back the old one in one step. For a name not yet in the
    // record, operator[] first puts in a default DateTime, and the span is counted from that.
    const DateTime lastPickUp = std::exchange(record.CollectibleLastPickUpTime[name], now);
    // Without a recorded spawn the current time stands in, which makes the span 0 seconds.
    const DateTime spawned = record.CollectibleSpawnTime.contains(name) ? record.CollectibleSpawnTime[name] : now;
    const auto secondsSince = [now](DateTime then) { return SaturatingCast<int>((now - then).TotalSeconds()); };
    DeltaDNAManager::RecordEvent("vq_MapCollectiblePickUp",
                                 {{"vq_MapCollectibleId", name},
                                  {"vq_MapCollectibleDeltaTimeLastPickUp", secondsSince(lastPickUp)},
                                  {"vq_MapCollectibleDeltaTimeFromSpawnToPickUp", secondsSince(spawned)},
                                  {"vq_DropId", itemID},
                                  {"vq_Amount", amount}});
}

void Collect(Item item, std::string_view table, Vec2 position, float multiplier, std::optional<ECollectibleType> from)
{
    if (!item) {
        Log::Error("Not found item in loot table '{}'", table);
        return;
    }
    // The grant must come first, since the report needs the amount that was really given after
    // floors and doubling.
    const std::int64_t amount = Grant(*item, multiplier, position);
    if (from)
        ReportPickUp(*from, item->ID, amount);
}

} // namespace

VANTOR_COMPONENT(LootTablesManager);

// Whatever is neither SC nor Fame ends up at the platinum cards, so callers test IsScaled first.
Property<BigNumberModel>& HoldingOf(ELootTableItemType scaledType)
{
    IModel& model = CurrentModel();
    return scaledType == SC ? model.SoftCurrency : scaledType == Fame ? model.Clients : model.PlatinumCards;
}

void LootTablesManager::Init(bool)
{
    initializationState.Set(EManagerInitState::Initialized);
}

Item LootTablesManager::ObtainItemDataFromTable(std::string_view lootTableId) const
{
    const LootTableData* table = FindTableOrWarn(lootTableId);
    return table ? RandomItemFromLootTable(*table) : nullptr;
}

Item LootTablesManager::RandomItemFromLootTable(const LootTableData& table) const
{
    // Both lists grow together and skip entries whose item is missing, so an index into the ranges
    // is also an index into the candidates.
    std::vector<Item> candidates;
    std::vector<std::pair<int, float>> weights;
    for (const SingleLootTableData& entry : table.Items) {
        if (const Item item = ItemOf(entry)) {
            candidates.push_back(item);
            weights.emplace_back(entry.Weight, item->DefaultWeight);
        }
    }
    // Empty ranges mean that no entry has a usable chance. The draw then falls back to an even
    // pick among the candidates, or to null when there are none.
    if (const std::vector<float> ranges = CalculateProbabilityRangeRandomOfLootTableItems(weights); !ranges.empty())
        return candidates[PickRange(ranges, Random::Value())];
    Log::Warning("Wrong calculating probability, I return totally random element from loot table {}", table.ID);
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

std::vector<float>
LootTablesManager::CalculateProbabilityRangeRandomOfLootTableItems(const std::vector<std::pair<int, float>>& pairs)
{
    // Summed in 64 bits, as several large int weights could overflow an int.
    std::int64_t weightSum = 0;
    for (const auto& pair : pairs)
        weightSum += pair.first;
    if (weightSum == 0)
        return {};

    std::vector<float> ranges;
    float total = 0;
    // emplace_back returns the new element, so each chance is stored and added to the total at
    // once. For the pairs (1, 1.0) and (3, 0.5) the weights sum to 4, the chances are 0.25 and
    // 0.375, and the total is 0.625.
    for (const auto& [weight, defaultWeight] : pairs)
        total += ranges.emplace_back(static_cast<float>(weight) / static_cast<float>(weightSum) * defaultWeight);
    // A total of about 0, as when each default weight is 0, cannot be divided by below.
    if (std::abs(total) < 8 * std::numeric_limits<float>::denorm_min())
        return {};

    // Dividing by the total makes the sums climb to about 1: 0.25 and 0.375 over 0.625 become 0.4
    // and 1.0.
    float runningSum = 0;
    for (float& range : ranges)
        range = runningSum += range / total;
    return ranges;
}

// Rounding can leave the last sum short of the draw, which then falls to the first entry that has a chance.
std::size_t LootTablesManager::PickRange(const std::vector<float>& ranges, float draw)
{
    // The ranges must not be empty, because back() is read here.
    const float reach = draw <= ranges.back() ? draw : 0;
    // With sums of 0, 0.4 and 1.0, a draw of 0.5 gives index 2, and a draw of 0 gives index 1,
    // because the test for a sum above 0 passes over the leading entry without a chance. A later
    // entry without a chance repeats the sum before it, so the earlier one is found first.
    const auto found = std::ranges::find_if(ranges, [reach](float sum) { return sum > 0 && sum >= reach; });
    return found == ranges.end() ? 0 : found - ranges.begin();
}

// Looks the table up without a warning, and an unknown id gives an empty list.
std::vector<Item> LootTablesManager::GetLootTableItems(std::string_view lootTableId) const
{
    std::vector<Item> items;
    if (const LootTableData* table = FindByID(CurrentConfig().GetLootTables(), lootTableId))
        std::ranges::transform(table->Items, std::back_inserter(items), ItemOf);
    return items;
}

void LootTablesManager::CollectLootTableItemBonus(std::string_view lootTableId, Vec2 position, float bonusMultiplier,
                                                  std::optional<ECollectibleType> collectibleType) const
{
    if (const LootTableData* table = FindTableOrWarn(lootTableId))
        Collect(RandomItemFromLootTable(*table), lootTableId, position, bonusMultiplier, collectibleType);
}

void LootTablesManager::CollectLootTableItemBonusForMapCollectible(std::string_view lootTableId, Vec2 position,
                                                                   ECollectibleType collectibleType) const
{
    CollectLootTableItemBonus(lootTableId, position,
                              CurrentConfig().GetMapCollectibleRewardsMultiplier(collectibleType), collectibleType);
}

void LootTablesManager::CollectOneOfEachFromLootTable(std::string_view lootTableId, Vec2 position,
                                                      float bonusMultiplier,
                                                      std::optional<ECollectibleType> collectibleType) const
{
    // Weights play no part here. Entries are paid in order and each share is taken from the
    // holding as it then stands: two cash shares of 0.1 on 100 give 10 and then 11. A missing item
    // is logged and the rest still go through.
    if (const LootTableData* table = FindTableOrWarn(lootTableId))
        for (const SingleLootTableData& entry : table->Items)
            Collect(ItemOf(entry), lootTableId, position, bonusMultiplier, collectibleType);
}

} // namespace vantor
