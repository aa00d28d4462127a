#pragma once

#include "core/numbers/BigNumberModel.h"
#include "map/EBuildingUpgradeMode.h"

// What the definition answers about the player's plots and buildings as they stand.
namespace vantor {

struct MapPlotData;

/// 0 while the building is locked.
int LevelOfBuilding(int templateID);
/// The fame that this much collected cash is worth to a building, at its level.
BigNumberModel FameOfCash(int templateID, const BigNumberModel& cash);
/// The staff with which the plot's building produces on its own.
int StaffRequiredOn(const MapPlotData& plot);
BigNumberModel PriceOfNextPoint(const MapPlotData& plot, EBuildingUpgradeMode mode);

} // namespace vantor
