/*
 * Joins the player's current levels in the model to the formulas in the config. No result is kept
 * between calls, so a caller that needs a fixed price or fame must hold its own copy.
 */
#include "map/plots/PlotRules.h"

#include "core/definition/IConfig.h"
#include "map/buildings/BuildingLevelData.h"
#include "model/ModelManager.h"

namespace vantor {

int LevelOfBuilding(int templateID)
{
    return CurrentModel().GetOrCreateBuildingLevelData(templateID, false).Level.Value();
}

BigNumberModel FameOfCash(int templateID, const BigNumberModel& cash)
{
    return CurrentConfig().GetFameMultiplerForNewBuilding(templateID, LevelOfBuilding(templateID), cash);
}

int StaffRequiredOn(const MapPlotData& plot)
{
    // The model says whether the tutorial is over and the config asks whether it is still running,
    // hence the negation.
    return CurrentConfig().GetStaffRequiredForBuildingAutoIncome(
        plot.buildingTemplateID.Value(), plot.constructionLevel.Value(), !CurrentModel().IsAfterTutorial.Value());
}

BigNumberModel PriceOfNextPoint(const MapPlotData& plot, EBuildingUpgradeMode mode)
{
    // A mode other than Stuff is priced as a makeover.
    const bool staff = mode == EBuildingUpgradeMode::Stuff;
    return CurrentConfig().GetPriceForBuildingUpgrade(
        mode, plot.buildingTemplateID.Value(), (staff ? plot.staffLevel : plot.constructionLevel).Value(),
        staff ? plot.lastUpdateCostForStuff : plot.lastUpdateCostForMakeover);
}

} // namespace vantor
