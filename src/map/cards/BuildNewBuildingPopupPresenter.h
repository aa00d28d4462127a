#pragma once

#include "core/numbers/BigNumberModel.h"
#include "engine/scene/Prefab.h"
#include "ui/BasePopupPresenter.h"

namespace vantor {

class Text;

/// Offers the buildings of a plot's tier that stand nowhere in the city, the unlocked ones first.
class BuildNewBuildingPopupPresenter final : public PopupOf<EPopupsType::BuildNewBuildingPopup> {
public:
    struct InputData {
        int PlotID = 0;
        /// The plot's price, or nothing for a replacement.
        BigNumberModel Price;
    };

    void FillPopup(const InputData& input);

    void Expose(Bindings& bindings) override;

private:
    void OnHide() override;

    Prefab buildingCard;
    Ref<Node> Content;
    Ref<Text> unlockLabel;
};

} // namespace vantor
