/*
 * Works out incomes, prices, fame and times from a document of constants and its index. A
 * building's income is the base of all income figures: the cached one stores it for a plot, and
 * the daily one multiplies it by the number of production runs. Prices and requirements look up a
 * rule and let it compute the amount, with int versions that wrap the big-number ones.
 */
#include "core/definition/Config.h"

#include "core/definition/ConfigData.h"
#include "core/definition/DefinitionIndex.h"
#include "core/definition/Rows.h"

#include <cmath>

namespace vantor {
namespace {

constexpr double SecondsPerDay = 86400;

/// A large multiplier goes through a big number, where it stops at the largest mantissa instead of overflowing.
BigNumberModel WithMakeoverBonus(const BigNumberModel& income, float multiplier)
{
    constexpr float LargestPlainMultiplier = 1e6f;
    if (multiplier > LargestPlainMultiplier)
        return income * BigNumberModel(SaturatingCast<std::int64_t>(multiplier), 0);
    return income * multiplier;
}

/// Prices in gems stay far below the size at which a big number has an exponent.
int Mantissa(const BigNumberModel& number)
{
    return static_cast<int>(number.actualValue);
}

} // namespace

Config::Config(ConfigData document) : IConfig(std::move(document)) {}

int Config::Version() const
{
    return 0;
}

BigNumberModel Config::GetBuildingIncome(int templateID, int, int buildingConstructionLevel, const BigNumberModel& fame,
                                         int friendsFromFB, bool isTutorial, bool) const
{
    const int level = GetBuildingMakeoverLevelForMakeoverPoints(templateID, buildingConstructionLevel, isTutorial);
    // Grows with the square root of the level: with a constant of 2, level 4 gives 2^2 = 4 and
    // level 9 gives 2^3 = 8.
    const float makeoverBonus = std::pow(Data().buildingsConstValues.BUILDING_INCOME_MAKEOVER_POINTS_MULTIPLY,
                                         std::sqrt(static_cast<float>(level)));
    // Percent become a factor: 5 friends at 2 percent each give 1.1, and no friends give 1.
    const float friendsBonus = GetBoostForOneFriendInPercent() * static_cast<float>(friendsFromFB) / 100 + 1;
    // The one place where a plain rule asks the published config: fame upgrades raise every income.
    const BigNumberModel fameBonus = BigNumberModel(1, 0) + fame * CurrentConfig().GetFameMultiplerForIncome();

    // The construction points also multiply the base directly, apart from the makeover level
    // derived from them, so zero points mean no income.
    const BigNumberModel income = Index().Template(templateID).income * buildingConstructionLevel;
    return WithMakeoverBonus(income, makeoverBonus) * friendsBonus * fameBonus;
}

BigNumberModel Config::GetBuildingIncomeCache(int plotID, int templateID, int buildingLevel,
                                              int buildingConstructionLevel, const BigNumberModel& fame,
                                              int friendsFromFB, bool away) const
{
    // The plot alone is the key. On a hit the other arguments are ignored, so a change of
    // template, points, fame or friends shows only after DirtyBuildingIncome. Income for time away
    // neither reads the cache nor fills it.
    if (!away && BuildingIncomeCache.contains(plotID))
        return BuildingIncomeCache[plotID];
    const BigNumberModel income = Config::GetBuildingIncome(templateID, buildingLevel, buildingConstructionLevel, fame,
                                                            friendsFromFB, false, away);
    if (!away)
        BuildingIncomeCache[plotID] = income;
    return income;
}

BigNumberModel Config::GetIncomePerDayForNewBuilding(int templateID, int lvl, const BigNumberModel& fame,
                                                     int staffLevel, int fbFriendsCount, bool isTutorial) const
{
    // The staff level stands in for the construction points too, so one number drives both the
    // income and the time below.
    const BigNumberModel income =
        Config::GetBuildingIncome(templateID, lvl, staffLevel, fame, fbFriendsCount, isTutorial, false);
    // A production time of 60 seconds means 86400 / 60 = 1440 incomes a day.
    return income * (SecondsPerDay / Config::GetBuildingProductionTime(templateID, staffLevel));
}

float Config::GetBuildingProductionTime(int templateID, int buildingStaffLevel) const
{
    // The argument holds staff points, which are turned into a level first. With a bonus of 0.5
    // and a base of 80 seconds, level 3 gives 0.125 * 80 = 10 seconds.
    const auto level = static_cast<float>(GetBuildingStaffLevelForStaffPoints(buildingStaffLevel, false));
    const auto baseTime = static_cast<float>(Index().Template(templateID).ProductionTime);
    return std::pow(Data().buildingsConstValues.TIME_BONUS_PER_STAFF_LEVEL, level) * baseTime;
}

int Config::GetStaffRequiredForBuildingAutoIncome(int templateID, int buildingConstructionLevel, bool isTutorial) const
{
    const int points = buildingConstructionLevel;
    // In the tutorial the command centre has its own figures: 1 for 1 to 25 points, 20 for 26 to
    // 100. Other points fall through to the table.
    if (isTutorial && IsCommandCentre(templateID) && points >= 1 && points <= 100)
        return points <= 25 ? 1 : 20;

    const std::map<int, int>& rows = Index().staffRequirements;
    // Finds the first row above the points; the row before it applies. With rows 50 and 100, 60
    // points use row 50, and so do exactly 50. Below the first row the answer is 0, and from the
    // last row's key on it is UnreachableStaff.
    const auto next = rows.upper_bound(points);
    if (next == rows.end())
        return UnreachableStaff;
    return next == rows.begin() ? 0 : std::prev(next)->second;
}

BigNumberModel Config::GetFameMultiplerForNewBuilding(int templateID, int lvl,
                                                      const BigNumberModel& collectedCash) const
{
    const BuildingTemplateRaw& building = Index().Template(templateID);
    const BigNumberModel root = building.FameMultiplerWhenRebuild * BigNumberModel::SQRT(collectedCash, 2);
    // A square root halves the zeros of a number, so only half of the template's power is dropped:
    // 12 becomes 6. The level divides the result below and must not be zero.
    const int droppedZeros = SaturatingCast<int>(building.PowerForFameWhenRebuildBuilding * 0.5f);
    return BigNumberModel::SubstituteFromZeroCounter(root, droppedZeros) / lvl * Data().FamePercentage01;
}

float Config::GetFameMultiplerForIncome() const
{
    return Data().buildingsConstValues.FAME_MULTIPLY_FOR_BUILDING_INCOME;
}

BigNumberModel Config::GetBonusPrice(const BigNumberModel& lastPrice, int boughtUpgrades,
                                     Rule::EUpgradeType upgradeType, Rule::EReqCurr& currency) const
{
    const Rule* rule = Index().FindRule(Rule::ERuleType::Price, upgradeType, boughtUpgrades);
    // Without a rule the price is zero and the currency stays as the caller set it, so callers
    // should give it a value first.
    return rule ? rule->ReqResult(lastPrice, currency, boughtUpgrades) : BigNumberModel::Zero;
}

int Config::GetBonusPrice(int lastPrice, int boughtUpgrades, Rule::EUpgradeType upgradeType,
                          Rule::EReqCurr& currency) const
{
    return Mantissa(Config::GetBonusPrice(BigNumberModel(lastPrice, 0), boughtUpgrades, upgradeType, currency));
}

BigNumberModel Config::GetBonusRequirement(const BigNumberModel& lastReqirement, int boughtUpgrades,
                                           Rule::EUpgradeType upgradeType, Rule::EReqCurr& currency) const
{
    const Rule* rule = Index().FindRule(Rule::ERuleType::Req, upgradeType, boughtUpgrades);
    // The price rule then supplies both the amount and the currency, starting from the last
    // requirement instead of the last price.
    if (rule && rule->RequirementIsThatSameAsPrice)
        return Config::GetBonusPrice(lastReqirement, boughtUpgrades, upgradeType, currency);
    return rule ? rule->ReqResult(lastReqirement, currency, boughtUpgrades) : BigNumberModel::Zero;
}

int Config::GetBonusRequirement(int lastReqirement, int boughtUpgrades, Rule::EUpgradeType upgradeType,
                                Rule::EReqCurr& currency) const
{
    return Mantissa(
        Config::GetBonusRequirement(BigNumberModel(lastReqirement, 0), boughtUpgrades, upgradeType, currency));
}

std::vector<MapCollectibleData> Config::GetMapCollectibles() const
{
    return Data().mapCollectibles;
}

float Config::GetMapCollectibleRewardsMultiplier(ECollectibleType) const
{
    // A factor of 1 leaves rewards as they are.
    return 1;
}

int Config::GetExpForEvent(EExperienceBonusEvent eventType) const
{
    const auto& rows = Data().experienceParameters.ExperienceForEvents;
    // An event without a row earns nothing.
    return FieldOr(FindRow(rows, &EExpToValue::ExpEvent, eventType), &EExpToValue::ExpValue, 0);
}

} // namespace vantor
