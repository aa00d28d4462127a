#pragma once

#include "core/numbers/BigNumberModel.h"
#include "engine/reactive/Property.h"
#include "map/EBuildingUpgradeMode.h"

namespace vantor {

/// What is saved of one plot of the current city.
struct MapPlotData {
    static constexpr int NoBuilding = std::numeric_limits<int>::min();

    MapPlotData() = default;
    explicit MapPlotData(int plotID, int buildingTemplateID = NoBuilding, int constructionLevel = 0, int staffLevel = 0,
                         BigNumberModel collectedCash = {}, BigNumberModel cashSpentOnFamePoints = {});

    int plotID = 0;
    Property<int> buildingTemplateID{NoBuilding};
    /// Makeover points, and staff points.
    Property<int> constructionLevel;
    Property<int> staffLevel;
    Property<BigNumberModel> collectedCash;
    /// The part of the collected cash that has been turned into fame.
    Property<BigNumberModel> cashSpentOnFamePoints;
    /// The last prices paid for a point.
    std::optional<BigNumberModel> lastUpdateCostForStuff;
    std::optional<BigNumberModel> lastUpdateCostForMakeover;
    VANTOR_FIELDS(plotID, buildingTemplateID, constructionLevel, staffLevel, collectedCash, cashSpentOnFamePoints,
                  lastUpdateCostForStuff, lastUpdateCostForMakeover)

    bool HasBuilding() const { return buildingTemplateID.Value() >= 0; }
    /// Has the definition forget the plot's income.
    void Revitalize() const;
    /// Outside the two upgrade modes, a 0 that belongs to no plot.
    Property<int>& GetPoints(EBuildingUpgradeMode mode);
    bool IsAutomated() const;
    void SetCashCollected(const BigNumberModel& cash) { collectedCash.Set(cash); }
    void ResetCashSpentOnFame() { cashSpentOnFamePoints.Set({}); }
};

} // namespace vantor
