#pragma once

#include "engine/scene/Prefab.h"
#include "map/EBuildingCategory.h"
#include "ui/BasePopupPresenter.h"

namespace vantor {

/// Every building of the game, tier by tier, with its level and its blueprints.
class BuildingsListPopupPresenter final : public PopupOf<EPopupsType::BuildingsListPopup> {
public:
    void FillPopup();
    void OpenWithoutAnimation();

    void Expose(Bindings& bindings) override;

private:
    void AddSection(EBuildingCategory tier, const char* titleKey);

    Prefab sectionLabel;
    Prefab sectionContainer;
    Ref<Node> spawnRoot;
};

} // namespace vantor
