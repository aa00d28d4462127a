#pragma once

#include "events/reset/ResetMapData.h"
#include "events/reset/ResetSummaryFields.h"
#include "ui/BasePopupPresenter.h"

namespace vantor {

class ShareOverlay;

/// Looks back on the city that is being left. Nothing is reset until the VIPs' popup that follows has opened.
class ResetMapSummaryPopupPresenter final : public PopupOf<EPopupsType::ResetMapSummaryPopup> {
public:
    /// Without a record it shows the player as they are now, and has nothing to share.
    void FillPopup(std::optional<ResetMapData> record);
    /// Pays once for each reset, whatever becomes of the picture, and also after a restart.
    void Share();
    void VipUpgrade();

    void Expose(Bindings& bindings) override;

private:
    void Start() override;
    void OnHide() override;

    ResetSummaryFields fields;
    Ref<Text> shareButtonLabel;
    Ref<Node> shareButton;
    Ref<ShareOverlay> shareOverlay;
    std::optional<ResetMapData> resetMapData;
};

} // namespace vantor
