// The hub's switches of the map's mode.

#include "map/MapModel.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"

namespace vantor {

void UIBasicActions::ChangeMapUpgradeModeAction(EBuildingUpgradeMode mode)
{
    MapModel& map = MapModel::Instance();
    const bool leaving = map.CurrentUpgradeMode.Value() == mode;
    map.ChangeUpgradeMode(leaving ? EBuildingUpgradeMode::None : mode);
}

void UIBasicActions::ChangeUpgradeModeToStaff()
{
    if (UIManager::Instance().IsMapTransitionActive.Value())
        return;
    ChangeMapUpgradeModeAction(EBuildingUpgradeMode::Stuff);
}

void UIBasicActions::ChangUpgradeModeToConstruction()
{
    if (!UIManager::Instance().IsMapTransitionActive.Value())
        ChangeMapUpgradeModeAction(EBuildingUpgradeMode::Construction);
}

void UIBasicActions::ChangeMapModeToBuild()
{
    MapModel::Instance().ChangeToBuildMode();
}

void UIBasicActions::BackToNormalMap()
{
    MapModel::Instance().BackToNormalMode();
    UIManager::Instance().HideAllPopups();
}

} // namespace vantor
