/*
 * Works out VIP prices and bonuses from the definition's tables, and brings the roster into line
 * with the definition. Levels inside the table are read from their row, while those beyond it are
 * carried on from the last row. Prices missing from a table fall back on the nearest row. Apart
 * from logging, the functions keep no state, and only `Repair` changes what it is given.
 */
#include "vips/VipRules.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace vantor::VipRules {
namespace {

/// Only among so many first bonuses of a level does a production-time bonus act.
constexpr int ProductionTimePlaces = 3;

bool ShortensProduction(const BonusData& bonus)
{
    // Relies on the enum's order: a kind placed between these two counts as a production-time
    // bonus.
    return bonus.Type >= EVIPBonusType::ProductionTimeForAll &&
           bonus.Type <= EVIPBonusType::ProductionTimeForSpecyficBuildingCategory;
}

const VIPLevel& LastKnownRow(const RawVIPData& definition, int level)
{
    // With 5 rows, level 0 reads the first, level 3 the third and level 9 the fifth. Raising the
    // level to 1 comes first, since a negative one would turn into a huge unsigned number. An
    // empty table would give the clamp bounds in the wrong order.
    return definition.Levels.at(std::clamp<std::size_t>(std::max(level, 1), 1, definition.Levels.size()) - 1);
}

/// Adds level by level, since a product would round differently.
BonusData Grown(BonusData bonus, int levels)
{
    for (int i = 0; i < levels; ++i)
        bonus.Value += bonus.PerLevelValueIncrease;
    return bonus;
}

template <class Row>
const Row* Nearest(std::span<const Row> rows, int Row::*key, int wanted)
{
    // Widened to 64 bits so that the subtraction cannot overflow. On a tie the earlier row wins.
    const auto distance = [&](const Row& row) { return std::abs(std::int64_t{row.*key} - wanted); };
    return rows.empty() ? nullptr : &*std::ranges::min_element(rows, {}, distance);
}

} // namespace

BigNumberModel Amount(const std::string& text)
{
    return text.empty() ? BigNumberModel::Zero : BigNumberModel(text);
}

BigNumberModel UnlockCost(std::span<const UnlockVIPCost> prices, int vipCount)
{
    const UnlockVIPCost* row = Nearest(prices, &UnlockVIPCost::VipCount, vipCount);
    if (!row || row->VipCount != vipCount)
        Log::Error("No unlock price for {} vips", vipCount);
    return row ? Amount(row->Cost) : BigNumberModel::Zero;
}

int CapacityCost(std::span<const VIPIncreaseMaxCapacityCost> prices, int capacity)
{
    // Searching from the end needs the rows in ascending order of capacity. With rows for 5, 10
    // and 20, a capacity of 12 takes the row for 10.
    for (auto row = prices.rbegin(); row != prices.rend(); ++row)
        if (row->capacity <= capacity)
            return row->cost;
    Log::Error("No price for a vip capacity of {}", capacity);
    const auto* nearest = Nearest(prices, &VIPIncreaseMaxCapacityCost::capacity, capacity);
    return nearest ? nearest->cost : 0;
}

VIPLevel Extrapolate(const VIPLevel& lastKnown, int level)
{
    VIPLevel row = lastKnown;
    const BigNumberModel step = Amount(lastKnown.Cost);
    BigNumberModel cost = step;
    // A flat cost of 100 at level 5 becomes 300 at level 7. If the cost is a multiplier, each
    // level adds the running cost times the step, so 2 becomes 6 and then 18.
    for (int reached = lastKnown.Level; reached < level; ++reached)
        cost += lastKnown.CostIsMultiplierBeforeLevelCost ? cost * step : step;
    for (BonusData& bonus : row.Bonuses)
        bonus = Grown(bonus, level - lastKnown.Level);
    row.Level = level;
    row.Cost = cost.ToString();
    return row;
}

VIPLevel LevelOf(const RawVIPData& definition, int level)
{
    const VIPLevel& row = LastKnownRow(definition, level);
    return level <= std::ssize(definition.Levels) ? row : Extrapolate(row, level);
}

BigNumberModel LevelUpCost(const RawVIPData& definition, const VIPData& vip, const VIPLevel& nextLevel)
{
    const BigNumberModel lastCost = Amount(vip.LastLevelUpCost);
    const BigNumberModel rowCost = Amount(nextLevel.Cost);
    // The VIP's present level is compared, so with 10 rows the step from 9 to 10 still uses the
    // table. A multiplier row of 1.5 after a last cost of 200 gives 300.
    if (vip.Level < std::ssize(definition.Levels))
        return nextLevel.CostIsMultiplierBeforeLevelCost ? lastCost * rowCost : rowCost;
    if (!definition.UseParamCalculationFormula)
        return rowCost;
    return lastCost * definition.PriceCalculationParam1 + BigNumberModel(1, 0) * definition.PriceCalculationParam2;
}

std::vector<BonusData> BonusesAt(const RawVIPData& definition, int level)
{
    const std::vector<BonusData>& listed = LastKnownRow(definition, level).Bonuses;
    // Level 12 with 10 rows gives 2 rounds of growth. Level 4 gives -6, for which `Grown` leaves
    // the listed value as it is.
    const int levelsPastTable = level - static_cast<int>(definition.Levels.size());
    std::vector<BonusData> bonuses;
    // The place counts bonuses of all kinds, so a production-time bonus listed fourth is dropped
    // even if it is the only one.
    for (int place = 0; place < std::ssize(listed); ++place)
        if (!ShortensProduction(listed[place]) || place < ProductionTimePlaces)
            bonuses.push_back(Grown(listed[place], levelsPastTable));
    return bonuses;
}

void Repair(std::vector<VIPData>& roster, std::span<const RawVIPData> definitions)
{
    // A definition without VIPs is a broken one, and must not cost the player the roster.
    if (definitions.empty())
        return;
    // Only missing ids are added, so existing entries keep their progress.
    for (const RawVIPData& definition : definitions)
        if (std::ranges::find(roster, definition.ID, &VIPData::ID) == roster.end())
            roster.push_back({.ID = definition.ID});
    std::erase_if(roster, [&](const VIPData& vip) {
        return std::ranges::find(definitions, vip.ID, &RawVIPData::ID) == definitions.end();
    });
}

} // namespace vantor::VipRules
