// The hub's switches of the map's mode.

#include "map/MapModel.h"
#include "map/upgrades/ModeInfoPopup.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"
#include "ui/art/ResourcesManager.h"

namespace vantor {

void UIBasicActions::ChangeMapUpgradeModeAction(EBuildingUpgradeMode mode)
{
    MapModel& map = MapModel::Instance();
    // The mode is read when the panel arrives, not when it was asked for: a player who has left
    // gets no panel, and one who has switched sees the new mode's information.
    const auto showInfo = Guard([this, &map](const Prefab& panel) {
        if (panel && map.IsInUpgradeMode())
            panel.Instantiate<ModeInfoPopup>(*parentForModePanels).ShowPopup(map.CurrentUpgradeMode.Value());
    });
    const bool leaving = map.CurrentUpgradeMode.Value() == mode;
    // The panel is loaded only on entry from the normal map; a switch between two upgrade modes
    // loads no second one.
    if (!leaving && !map.IsInUpgradeMode())
        ResourcesManager::Instance().LoadArtObject(EArtResource::HUD_InfoMode, showInfo);
    map.ChangeUpgradeMode(leaving ? EBuildingUpgradeMode::None : mode);
}

void UIBasicActions::ChangeUpgradeModeToStaff()
{
    // The modes cannot be switched while the map is changing.
    if (UIManager::Instance().IsMapTransitionActive.Value())
        return;
    ChangeMapUpgradeModeAction(EBuildingUpgradeMode::Stuff);
    // The call above may just have left the mode, and then no offer is due. Coming from
    // Construction does load it, unlike the information panel.
    if (MapModel::Instance().CurrentUpgradeMode.Value() == EBuildingUpgradeMode::Stuff)
        ResourcesManager::Instance().LoadArtObject(EArtResource::HUD_StaffForHC, Guard([this](const Prefab& offer) {
                                                       offer.Instantiate(*parentForModePanels);
                                                   }));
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
