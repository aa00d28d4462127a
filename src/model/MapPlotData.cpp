/*
 * Ties a plot's saved numbers to the definition, which holds the income worked out from them.
 * Building a plot or calling Revitalize marks that income as outdated, and IsAutomated compares
 * the staff with what the definition requires.
 */
#include "model/MapPlotData.h"

#include "core/definition/ConfigProviderManager.h"
#include "core/definition/IConfig.h"
#include "model/ModelManager.h"

namespace vantor {

MapPlotData::MapPlotData(int plotID, int buildingTemplateID, int constructionLevel, int staffLevel,
                         BigNumberModel collectedCash, BigNumberModel cashSpentOnFamePoints)
    : plotID(plotID),
      buildingTemplateID(buildingTemplateID),
      constructionLevel(constructionLevel),
      staffLevel(staffLevel),
      collectedCash(collectedCash),
      cashSpentOnFamePoints(cashSpentOnFamePoints)
{
    Revitalize();
}

void MapPlotData::Revitalize() const
{
    // Plots can be made before a provider exists; the step is then skipped.
    if (ConfigProviderManager::FindInstance())
        CurrentConfig().DirtyBuildingIncome(plotID);
}

Property<int>& MapPlotData::GetPoints(EBuildingUpgradeMode mode)
{
    static Property<int> none;
    none.Set(0);
    return mode == EBuildingUpgradeMode::Stuff          ? staffLevel
           : mode == EBuildingUpgradeMode::Construction ? constructionLevel
                                                        : none;
}

bool MapPlotData::IsAutomated() const
{
    // Reaching the requirement is enough. It is asked for at the current construction level, so it
    // can change without any change in staff.
    return staffLevel.Value() >=
           CurrentConfig().GetStaffRequiredForBuildingAutoIncome(buildingTemplateID.Value(), constructionLevel.Value(),
                                                                 !CurrentModel().IsAfterTutorial.Value());
}

} // namespace vantor
