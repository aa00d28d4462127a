#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// Takes its button away while a popup is registered, and pops it back in afterwards.
class WatchOpenPopupShowButton final : public Component {
public:
    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnResume() override;

    void HidePanel(bool hide);
    Routine PopIn();

    /// In these modes the button refuses to come back.
    bool HideInUpgradeMode = true;
    bool HideInRebuildingMode = true;

    RoutineHandle anim;
    bool isHided = false;
    /// A button that has never been shown is not shown by a popup's closing.
    bool ActiveInHierarchy = false;
    bool isUpgradeMode = false;
    bool isRebuildingMode = false;
};

} // namespace vantor
