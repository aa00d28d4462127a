// The queries about templates, plots, staff, makeovers and blueprints.
#include "core/definition/IConfig.h"

#include "core/definition/ConfigData.h"
#include "core/definition/DefinitionIndex.h"
#include "core/definition/Rows.h"
#include "engine/base/Log.h"

#include <cmath>

namespace vantor {
namespace {

// IsCommandCentre compares this with the ID text of the template, so renaming the building in the
// data would switch off the special makeover steps in MakeoverRung.
constexpr std::string_view CommandCentreName = "command_centre";

/// Where a number of points stands between two thresholds.
struct Rung {
    int level;
    int previous;
    int next;
};

// The level is the number of thresholds at or below the points, which holds only while the list
// ascends. With thresholds 10, 25 and 50, 25 points give level 2, previous 25 and next 50. From 50
// points on, or with an empty list, all three fields hold BeyondLastLevel, so callers must test
// for it before they calculate with a bound.
Rung RungOf(const std::vector<int>& thresholds, int points)
{
    const auto next = std::ranges::find_if(thresholds, [&](int threshold) { return threshold > points; });
    if (next == thresholds.end())
        return {IConfig::BeyondLastLevel, IConfig::BeyondLastLevel, IConfig::BeyondLastLevel};
    const int level = static_cast<int>(next - thresholds.begin());
    // At level 0 no threshold comes before the found one, and next[-1] would read ahead of the
    // list.
    return {level, level == 0 ? 0 : next[-1], *next};
}

/// In the first city the command centre reaches its second level sooner.
Rung MakeoverRung(const IConfig& config, int templateID, int points, bool isTutorial)
{
    const Rung listed = RungOf(config.Data().staffAndMakeoverParameters.MakeoverLevelPointsRequired, points);
    // Below 5 points and from 100 points the listed thresholds apply, as they do for other
    // buildings and outside the tutorial.
    if (!isTutorial || !config.IsCommandCentre(templateID) || points < 5 || points >= 100)
        return listed;
    // At 24 points this gives level 1 with 25 as the next bound, and at 25 points level 2 between
    // 25 and 100.
    return points < 25 ? Rung{1, listed.previous, 25} : Rung{2, 25, 100};
}

/// In the first city every building gains a staff level each twenty points.
Rung StaffRung(const IConfig& config, int points, bool isTutorial)
{
    constexpr int TutorialStep = 20;
    const Rung listed = RungOf(config.Data().staffAndMakeoverParameters.StaffLevelPointsRequired, points);
    // Zero points mean level 0 even if the list begins with a threshold of 0, which RungOf would
    // count as reached. This holds outside the tutorial too.
    if (points == 0)
        return {0, listed.previous, listed.next};
    if (!isTutorial || points < 2 || points >= 100)
        return listed;
    // The level stays at 4 from 60 to 99 points, while both bounds come from the list again.
    if (points >= 60)
        return {4, listed.previous, listed.next};
    const int steps = points / TutorialStep;
    // 45 points make 2 steps, which gives level 3, previous 40 and next 60. From 2 to 19 points
    // there are 0 steps, and the lower bound is held at 1.
    return {steps + 1, std::max(1, steps * TutorialStep), (steps + 1) * TutorialStep};
}

// The price of one more level, either grown from the last price or worked out from the base.
// freeSteps is taken off the exponent, so it delays the growth.
struct PriceCurve {
    BigNumberModel base;
    float growth;
    float freeSteps;

    BigNumberModel After(const std::optional<BigNumberModel>& lastPrice) const
    {
        return lastPrice ? *lastPrice * growth : base;
    }

    /// Truncation would keep a small price from ever growing, so those are worked out from the base.
    BigNumberModel At(int fromLevel, const std::optional<BigNumberModel>& lastPrice) const
    {
        constexpr int SmallestGrowingPrice = 100;
        const BigNumberModel grown = After(lastPrice);
        // With a growth of 1.2, a last price of 80 gives 96, which is under 100, so the power
        // below is used instead. Without a last price, grown is the base itself, and a base of 100
        // or more is returned whatever the level.
        if (grown >= SmallestGrowingPrice)
            return grown;
        // With base 10, growth 2 and one free step, going up from level 2 costs 10 * 2^(3 - 1) =
        // 40.
        return base * std::pow(growth, static_cast<float>(fromLevel + 1) - freeSteps);
    }
};

// The pointer leads into the map and is null for an unlisted key, which callers either test or
// hand to FieldOr with a fallback.
template <class Row>
const Row* FindIn(const std::map<int, Row>& rows, int key)
{
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : &found->second;
}

} // namespace

bool IConfig::BuildingExists(int templateID) const
{
    return index->buildings.contains(templateID);
}

bool IConfig::BuildingExists(std::string_view buildingName) const
{
    return index->templateIDsByName.contains(buildingName);
}

bool IConfig::IsCommandCentre(int templateID) const
{
    // The existence test has to come first, so that an unknown ID gives false and the name is
    // asked only of a listed template.
    return BuildingExists(templateID) && GetNameForNewBuilding(templateID) == CommandCentreName;
}

EBuildingCategory IConfig::GetBuildingCategory(int templateID) const
{
    return index->Template(templateID).Category;
}

EBuildingQuality IConfig::GetRarityForNewBuilding(int templateID) const
{
    return index->Template(templateID).Quality;
}

const std::string& IConfig::GetNameForNewBuilding(int templateID) const
{
    return index->Template(templateID).ID;
}

const std::string& IConfig::GetLockitNameForBuilding(int templateID) const
{
    return index->Template(templateID).Name;
}

const std::string& IConfig::GetBuildingNameLockitByTemplateId(int templateID) const
{
    return GetLockitNameForBuilding(templateID);
}

int IConfig::GetTemplateIDForName(std::string_view buildingName) const
{
    const auto found = index->templateIDsByName.find(buildingName);
    // An unknown name throws instead of returning a marker value, so callers that are unsure of a
    // name should ask BuildingExists first.
    if (found == index->templateIDsByName.end())
        ThrowUndefined(fmt::format("building named '{}'", buildingName));
    return found->second;
}

const std::vector<BuildingTemplateRaw>& IConfig::GetTemplateBuildingIDForTier(EBuildingCategory tier) const
{
    // at() throws for a tier without an entry, so a missing category does not come back as an
    // empty list.
    return index->buildingsByCategory.at(tier);
}

std::vector<int> IConfig::GetTemplateBuildingIDForRarity(EBuildingQuality rarity) const
{
    std::vector<int> templateIDs;
    // The index is grouped by category, not by quality, so this walks all categories. The IDs come
    // out in that grouping, and the result is empty if no template matches.
    for (const auto& [category, templates] : index->buildingsByCategory)
        for (const BuildingTemplateRaw& building : templates)
            if (building.Quality == rarity)
                templateIDs.push_back(building.TemplateID);
    return templateIDs;
}

BigNumberModel IConfig::GetPriceForBuildNewBuilding(int templateID) const
{
    return BigNumberModel(index->Template(templateID).ExchangeCost);
}

int IConfig::PlotCount() const
{
    return ConfigData::PLOT_COUNT;
}

BigNumberModel IConfig::GetPriceForPlotUnlock(int mapSpotID) const
{
    const MapPlotDataRaw* plot = FindIn(index->plots, mapSpotID);
    if (!plot)
        Log::Warning("Cannot find plot data for plot id : {}", mapSpotID);
    // An unknown plot is logged and priced at 999, so the query still answers, whereas
    // GetDefaultBuildingIdForPlot throws for the same ID.
    return BigNumberModel(FieldOr(plot, &MapPlotDataRaw::BasePlotCost, "999"));
}

EBuildingCategory IConfig::GetPlotTier(int mapSpotID) const
{
    const MapPlotDataRaw* plot = FindIn(index->plots, mapSpotID);
    if (!plot)
        Log::Warning("Cannot find plot data for id {}", mapSpotID);
    return FieldOr(plot, &MapPlotDataRaw::Category, EBuildingCategory::None);
}

int IConfig::GetDefaultBuildingIdForPlot(int mapSpotID) const
{
    const MapPlotDataRaw* plot = FindIn(index->plots, mapSpotID);
    if (!plot)
        ThrowUndefined(fmt::format("plot {}", mapSpotID));
    return plot->DefaultBuildingTemplateID;
}

// The three makeover queries read the same rung, so the level and its two bounds agree as long as
// they are asked with the same arguments.
int IConfig::GetBuildingMakeoverLevelForMakeoverPoints(int templateID, int points, bool isTutorial) const
{
    return MakeoverRung(*this, templateID, points, isTutorial).level;
}

int IConfig::GetPointForNextMakeoverLevel(int templateID, int points, bool isTutorial) const
{
    return MakeoverRung(*this, templateID, points, isTutorial).next;
}

int IConfig::GetPointForPreviousMakeoverLevel(int templateID, int points, bool isTutorial) const
{
    return MakeoverRung(*this, templateID, points, isTutorial).previous;
}

int IConfig::GetBuildingStaffLevelForStaffPoints(int points, bool isTutorial) const
{
    return StaffRung(*this, points, isTutorial).level;
}

int IConfig::GetPointForNextStaffLevel(int points, bool isTutorial) const
{
    return StaffRung(*this, points, isTutorial).next;
}

int IConfig::GetPointForPreviousStaffLevel(int points, bool isTutorial) const
{
    return StaffRung(*this, points, isTutorial).previous;
}

// Each mode has its own start. Construction costs the plain base from level 1, whatever the last
// price, and Stuff costs the activation price from level 0. Their other levels follow the curve.
// Any other mode costs Zero, though the template is still looked up first.
BigNumberModel IConfig::GetPriceForBuildingUpgrade(EBuildingUpgradeMode mode, int templateID, int fromLevel,
                                                   const std::optional<BigNumberModel>& lastPrice) const
{
    constexpr int StaffAlwaysGrowsFrom = 50;
    const DefinitionIndex::Building& building = index->Template(templateID);
    const BuildingsConstValues& constants = data->buildingsConstValues;

    if (mode == EBuildingUpgradeMode::Construction) {
        const PriceCurve curve{building.makeoverCost, constants.BUILDING_MAKEOVER_COST_MUL_CONST,
                               constants.BUILDING_MAKEOVER_COST_SUB_CONST};
        return fromLevel == 1 ? curve.base : curve.At(fromLevel, lastPrice);
    }
    if (mode == EBuildingUpgradeMode::Stuff) {
        if (fromLevel == 0)
            return building.staffActivationCost;
        const PriceCurve curve{building.staffCost, constants.BUILDING_STAFF_COST_MUL_CONST,
                               constants.BUILDING_STAFF_COST_SUB_CONST};
        // From level 50 the last price is multiplied even when the result is under 100, so the
        // formula from the base no longer steps in.
        return fromLevel >= StaffAlwaysGrowsFrom ? curve.After(lastPrice) : curve.At(fromLevel, lastPrice);
    }
    return BigNumberModel::Zero;
}

int IConfig::GetStaffLevelShortage(int, int makeoverPoints, int staffPoints, bool isTutorial) const
{
    // The first city teaches the shortage on the way to the third makeover level.
    if (isTutorial && staffPoints <= 34 && makeoverPoints >= 25 && makeoverPoints <= 49)
        return 1;
    const std::map<int, int>& rows = index->staffRequirements;
    const auto isUnmet = [&](const auto& row) { return row.second > staffPoints; };
    // lower_bound leaves out a row whose key equals the makeover points. With rows 10:5, 20:15 and
    // 30:25, 30 makeover points and 12 staff points look at the first two rows. Only 15 is above
    // 12, so the shortage is 1.
    return static_cast<int>(std::count_if(rows.begin(), rows.lower_bound(makeoverPoints), isUnmet));
}

int IConfig::GetPriceForStaffDiffHC(int diff, int playerHC) const
{
    const StaffAndMakeoverParameters& staff = data->staffAndMakeoverParameters;
    const std::vector<float>& shares = staff.AdditionalHCPerStaffLevelUpgrade;
    if (diff <= 0)
        return 0;
    // An empty list must be caught here, because shares.size() - 1 would wrap around to a huge
    // index.
    if (diff == 1 || shares.empty())
        return staff.BaseHCPerStaffLevelUpgrade;
    // The list starts at a difference of 2, and its last share serves for all larger ones. With
    // shares 0.1 and 0.25, a difference of 5 uses 0.25, so a playerHC of 202 costs ceil(50.5) =
    // 51, unless the base is higher.
    const float share = shares[std::min<std::size_t>(diff - 2, shares.size() - 1)];
    return std::max(staff.BaseHCPerStaffLevelUpgrade,
                    SaturatingCast<int>(std::ceil(share * static_cast<float>(playerHC))));
}

int IConfig::GetBlueprintsRequiredForBuildingLevel(int level) const
{
    // An unlisted level needs 500 blueprints here, while GetBlueprintsCountForLevel answers 0 for
    // it, so the two are not interchangeable.
    return FieldOr(FindIn(index->blueprintsByLevel, level), &BlueprintsDataRaw::BlueprintsRequired, 500);
}

int IConfig::GetBlueprintsCountForLevel(int level) const
{
    return FieldOr(FindIn(index->blueprintsByLevel, level), &BlueprintsDataRaw::BlueprintsRequired, 0);
}

int IConfig::GetIncomeBonusFromBuildingLevel(int level) const
{
    constexpr double BonusPerUnlistedLevel = 20000;
    if (const BlueprintsDataRaw* row = FindIn(index->blueprintsByLevel, level))
        return row->IncomeBonus;
    if (index->blueprintsByLevel.empty())
        ThrowUndefined("blueprint levels");
    // The map is ordered by level, so its last row is the highest one.
    const BlueprintsDataRaw& highest = index->blueprintsByLevel.rbegin()->second;
    // If the highest row is level 10 with a bonus of 50000, level 12 gives 50000 + 2 * 20000 =
    // 90000. The sum is done in double, so it cannot overflow int before the cast.
    return SaturatingCast<int>(highest.IncomeBonus +
                               (static_cast<double>(level) - highest.ForLevel) * BonusPerUnlistedLevel);
}

} // namespace vantor
