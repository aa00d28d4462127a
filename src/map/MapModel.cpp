/*
 * Moves the city between normal, upgrade, build and party modes by writing shared properties that
 * presenters watch.
 */
#include "map/MapModel.h"

namespace vantor {

MapModel& MapModel::Instance()
{
    static MapModel instance;
    return instance;
}

void MapModel::ChangeUpgradeMode(EBuildingUpgradeMode upgradeMode)
{
    CurrentUpgradeMode.Set(upgradeMode);
    IsNormalMode.Set(upgradeMode == EBuildingUpgradeMode::None);
}

void MapModel::ChangeToBuildMode()
{
    if (IsInBuildMode.Value()) {
        BackToNormalMode();
        return;
    }
    // The upgrade ends before building begins, because MapPresenter hides its tint on the first
    // change and shows it on the second; reversed, the tint would stay hidden.
    CurrentUpgradeMode.Set(EBuildingUpgradeMode::None);
    IsInBuildMode.Set(true);
    IsNormalMode.Set(false);
}

void MapModel::BackToNormalMode()
{
    IsNormalMode.Set(true);
    IsInBuildMode.Set(false);
    IsPartyTime.Set(false);
    CurrentUpgradeMode.Set(EBuildingUpgradeMode::None);
}

void MapModel::ChangeToPartyMode()
{
    IsNormalMode.Set(false);
    IsPartyTime.Set(true);
    IsInBuildMode.Set(false);
    CurrentUpgradeMode.Set(EBuildingUpgradeMode::None);
}

} // namespace vantor
