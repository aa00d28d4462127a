#pragma once

#include "engine/serial/Record.h"
#include "map/EBuildingCategory.h"
#include "map/EBuildingQuality.h"

#include <string>
#include <vector>

namespace vantor {

/// Amounts are display texts, such as "9 K", here and throughout the definition.
struct BuildingTemplateRaw {
    /// The name under which saves and loot know the building.
    std::string ID;
    int TemplateID = 0;
    /// A text key.
    std::string Name;
    EBuildingCategory Category{};
    EBuildingQuality Quality{};
    std::string ExchangeCost = "0";
    /// Per cycle and makeover point.
    std::string Income = "0";
    int ProductionTime = 1;
    std::string MakeoverCost = "1";
    std::string StaffCost = "1";
    std::string StaffActivationCost = "1";
    int BaseHCStaffActivationCost = 15;
    float FameMultiplerWhenRebuild = 150;
    float PowerForFameWhenRebuildBuilding = 12;
    std::string AdditionalHCStaffActivationCost;
    VANTOR_FIELDS(ID, TemplateID, Name, Category, Quality, ExchangeCost, Income, ProductionTime, MakeoverCost,
                  StaffCost, StaffActivationCost, BaseHCStaffActivationCost, FameMultiplerWhenRebuild,
                  PowerForFameWhenRebuildBuilding, AdditionalHCStaffActivationCost)

    /// The editor's mark on a record that the cloud already has. It is not stored.
    bool IsInDB = false;

    /// Leaves out the two fame values.
    bool operator==(const BuildingTemplateRaw& other) const;
};

struct BuildingsConstValues {
    float BUILDING_INCOME_MAKEOVER_POINTS_MULTIPLY = 0;
    float FAME_MULTIPLY_FOR_BUILDING_INCOME = 0;
    float BUILDING_MAKEOVER_COST_MUL_CONST = 0;
    float BUILDING_MAKEOVER_COST_SUB_CONST = 0;
    float BUILDING_STAFF_COST_MUL_CONST = 0;
    float BUILDING_STAFF_COST_SUB_CONST = 0;
    float TIME_BONUS_PER_STAFF_LEVEL = 0;
    VANTOR_FIELDS(BUILDING_INCOME_MAKEOVER_POINTS_MULTIPLY, FAME_MULTIPLY_FOR_BUILDING_INCOME,
                  BUILDING_MAKEOVER_COST_MUL_CONST, BUILDING_MAKEOVER_COST_SUB_CONST, BUILDING_STAFF_COST_MUL_CONST,
                  BUILDING_STAFF_COST_SUB_CONST, TIME_BONUS_PER_STAFF_LEVEL)
};

struct MapPlotDataRaw {
    int Index = 0;
    int DefaultBuildingTemplateID = 0;
    std::string BasePlotCost;
    EBuildingCategory Category{};
    VANTOR_FIELDS(Index, DefaultBuildingTemplateID, BasePlotCost, Category)

    bool operator==(const MapPlotDataRaw&) const = default;
};

struct BlueprintsDataRaw {
    int ForLevel = 0;
    int BlueprintsRequired = 0;
    int IncomeBonus = 0;
    VANTOR_FIELDS(ForLevel, BlueprintsRequired, IncomeBonus)

    bool operator==(const BlueprintsDataRaw&) const = default;
    /// The highest level comes first.
    bool operator<(const BlueprintsDataRaw& other) const { return ForLevel > other.ForLevel; }
};

/// From this many makeover points on, a building needs this much staff to produce on its own.
struct StaffRequirementsRaw {
    int MakeOverPoints = 0;
    int StaffPoints = 0;
    VANTOR_FIELDS(MakeOverPoints, StaffPoints)

    bool operator<(const StaffRequirementsRaw& other) const { return MakeOverPoints < other.MakeOverPoints; }
};

struct StaffAndMakeoverParameters {
    int BaseHCPerStaffLevelUpgrade = 0;
    int UpgradeStaffForHCThreshold = 0;
    int MaxPossiblePriceForHCStaffUpgrade = 0;
    /// Shares of the gems that the player holds, for a shortage of two levels and more.
    std::vector<float> AdditionalHCPerStaffLevelUpgrade;
    std::vector<int> MakeoverLevelPointsRequired;
    std::vector<int> StaffLevelPointsRequired;
    std::vector<StaffRequirementsRaw> StaffRequirementsData;
    VANTOR_FIELDS(BaseHCPerStaffLevelUpgrade, UpgradeStaffForHCThreshold, MaxPossiblePriceForHCStaffUpgrade,
                  AdditionalHCPerStaffLevelUpgrade, MakeoverLevelPointsRequired, StaffLevelPointsRequired,
                  StaffRequirementsData)
};

} // namespace vantor
