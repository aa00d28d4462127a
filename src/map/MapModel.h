#pragma once

#include "engine/reactive/Property.h"
#include "map/EBuildingUpgradeMode.h"

namespace vantor {

/// What a touch on the city does. The flags are independent, and watchers see them change one after another.
/// It is not saved, and it outlives the scene.
class MapModel {
public:
    static MapModel& Instance();

    Property<EBuildingUpgradeMode> CurrentUpgradeMode;
    Property<bool> IsInBuildMode;
    Property<bool> IsPartyTime;
    Property<bool> IsNormalMode{true};

    /// Leaves the build and party flags as they are.
    void ChangeUpgradeMode(EBuildingUpgradeMode upgradeMode);
    /// Toggles.
    void ChangeToBuildMode();
    void BackToNormalMode();
    void ChangeToPartyMode();

    bool IsInUpgradeMode() const { return CurrentUpgradeMode.Value() != EBuildingUpgradeMode::None; }
};

} // namespace vantor
