/*
 * Turns a bonus record into the sentence shown to the player and into the short text for its
 * next-level gain. GetBonusText finds the row of Wordings for the bonus type; the row gives the
 * text key for the working mode and the one or two functions that make the arguments.
 * GetIncreaseText does not use the table and picks sign and unit from the type itself.
 */
#include "vips/screens/VipBonusText.h"

#include "core/definition/IConfig.h"
#include "core/definition/records/VipRecords.h"
#include "ui/localization/Texts.h"

#include <array>
#include <cmath>

namespace vantor {
namespace {

using enum EVIPBonusType;

/// Stands for the target of a bonus when the definition names one that does not exist.
constexpr const char* UnknownTarget = "?";

constexpr std::array MapCollectiblesKeys{"NAME_MAP_COLLECTIBLE1", "NAME_MAP_COLLECTIBLE2", "NAME_MAP_COLLECTIBLE3",
                                         "NAME_MAP_COLLECTIBLE4"};
constexpr std::array BuildingCategoryKeys{"NAME_TIER0", "NAME_TIER1", "NAME_TIER2", "NAME_TIER3"};

std::string NameAt(const std::array<const char*, 4>& keys, std::int64_t index)
{
    return index >= 0 && index < std::ssize(keys) ? GetTextFromLockit(keys[index]) : UnknownTarget;
}

std::string Building(const BonusData& bonus)
{
    const IConfig& config = CurrentConfig();
    const int templateID = bonus.WhichBuildingOrMapPickup;
    return config.BuildingExists(templateID) ? GetTextFromLockit(config.GetBuildingNameLockitByTemplateId(templateID))
                                             : UnknownTarget;
}

std::string Tier(const BonusData& bonus)
{
    // Tiers count from 1, so 1 reads NAME_TIER0 and 0 falls to the unknown target. Widening before
    // the subtraction keeps the lowest int from overflowing.
    return NameAt(BuildingCategoryKeys, std::int64_t{bonus.WhichBuildingOrMapPickup} - 1);
}

std::string Pickup(const BonusData& bonus)
{
    // Pickups count from 0: 3 is the last name, and 4 gives the unknown target.
    return NameAt(MapCollectiblesKeys, bonus.WhichBuildingOrMapPickup);
}

/// Seven digits hide the error of the last bit: 0.15 makes 15, not 15.000001.
std::string Decimal(float value)
{
    return fmt::format("{:.7g}", value);
}

std::string Percent(const BonusData& bonus)
{
    // Rounded rather than cut, so a float just below a whole percent still shows it; 0.15 gives
    // 15.
    return fmt::format("{}", SaturatingCast<int>(std::nearbyint(bonus.Value * 100)));
}

/// Profit values are factors.
std::string PercentMore(const BonusData& bonus)
{
    // A factor of 1.5 gives 150 - 100, shown as 50; a factor of 1 gives 0.
    return fmt::format("{}", SaturatingCast<int>(std::nearbyint(bonus.Value * 100) - 100));
}

std::string SecondsOff(const BonusData& bonus)
{
    return Decimal(bonus.Value);
}

struct Wording {
    using Argument = std::string (*)(const BonusData&);

    EVIPBonusType type;
    std::array<Argument, 2> arguments;
    // Must stay declared before the two keys below, whose defaults copy it; a row with no separate
    // wording for the modes then uses one key.
    const char* key;
    const char* awayKey = key;
    const char* playingKey = key;

    const char* KeyFor(BonusData::EWorkinMode mode) const
    {
        using enum BonusData::EWorkinMode;
        return mode == Always ? key : mode == WhenAway ? awayKey : playingKey;
    }
};

// clang-format off
constexpr Wording Wordings[] = {
    {CashUpgrades, {Percent}, "DES_VIP_BONUS_CASH_UPGRADE_DISCOUNT"},
    {FameUpgrades, {Percent}, "DES_VIP_BONUS_FAME_UPGRADE_DISCOUNT"},
    {ProductionTimeForAll, {Percent}, "DES_VIP_BONUS_ALL_PRODUCTION"},
    {ProductionTimeForSpecyficBuilding, {Building, Percent}, "DES_VIP_BONUS_PRODUCTION_BUILDING"},
    {ProductionTimeForSpecyficBuildingCategory, {Tier, Percent}, "DES_VIP_BONUS_PRODUCTION_TYPE"},
    {ProfitsForAll, {PercentMore}, "DES_VIP_BONUS_ALL_PROFITS",
     "DES_VIP_BONUS_PROFITS_AWAY", "DES_VIP_BONUS_PROFITS_PLAYING"},
    {ProfitsForSpecyficBuilding, {Building, PercentMore}, "DES_VIP_BONUS_PROFIT_BUILDING",
     "DES_VIP_BONUS_PROFIT_AWAY_BUILDING", "DES_VIP_BONUS_PROFIT_PLAYING_BUILDING"},
    {ProfitsForSpecyficBuildingCategory, {Tier, PercentMore}, "DES_VIP_BONUS_PROFIT_TYPE",
     "DES_VIP_BONUS_PROFIT_AWAY_TYPE", "DES_VIP_BONUS_PROFIT_PLAYING_TYPE"},
    {MoreFameFromAll, {Percent}, "DES_VIP_BONUS_FAME_ALL_BUILDINGS"},
    {MoreFameFromSpecyficBuilding, {Building, Percent}, "DES_VIP_BONUS_FAME_BUILDING"},
    {MoreFameFromSpecyficBuildingCategory, {Tier, Percent}, "DES_VIP_BONUS_FAME_TYPE"},
    {MapPickupRewards, {Pickup, Percent}, "DES_VIP_BONUS_PICKUP_REWARD"},
    {MapPickupCooldown, {Pickup, SecondsOff}, "DES_VIP_BONUS_PICKUP_COOLDOWN"},
    {RemoveStaffRequirementForSpecyficBuilding, {Building}, "DES_VIP_BONUS_STAFF_SHORTAGES"},
    {MoreXP, {Percent}, "DES_VIP_BONUS_XP"},
};
// clang-format on

} // namespace

std::string GetBonusText(const BonusData& bonus)
{
    for (const Wording& wording : Wordings) {
        if (wording.type != bonus.Type)
            continue;
        const auto [first, second] = wording.arguments;
        // A row with one argument leaves the second pointer null, and the text gets an empty
        // string for it. The first is called unchecked, so each row needs one.
        return GetFormattedTextOrReturnKeyFromLockit(wording.KeyFor(bonus.WorkingMode), first(bonus),
                                                     second ? second(bonus) : "");
    }
    return "";
}

std::string GetIncreaseText(const BonusData& bonus)
{
    const float increase = bonus.PerLevelValueIncrease;
    if (increase == 0 || bonus.Type == RemoveStaffRequirementForSpecyficBuilding)
        return "";
    if (bonus.Type == MapPickupCooldown)
        return "-" + Decimal(increase) + "s";
    // This depends on the order of the enum: kinds from CashUpgrades to the last production time
    // get a minus. An increase of 0.05 reads "-5%" there and "+5%" for profits, where no 100 is
    // taken off because it is a difference, not a factor.
    const bool reduces = bonus.Type >= CashUpgrades && bonus.Type <= ProductionTimeForSpecyficBuildingCategory;
    return (reduces ? "-" : "+") + Decimal(increase * 100) + "%";
}

} // namespace vantor
