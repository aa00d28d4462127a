#pragma once

#include "ui/BasePopupPresenter.h"

#include <string>

namespace vantor {

class Image;
class Text;
class VipBonusesList;

/// Announces a VIP that a reward has just unlocked or levelled. It lives in the box-opening scene, and leaves the
/// hub's flags alone.
class NewVipPopupPresenter final : public PopupOf<EPopupsType::NewVipPopup> {
public:
    /// Closes, with an error, for a VIP that the roster lacks.
    void FillPopup(const std::string& vipID);
    void OnOkButtonClick() { HidePopup(); }

    void Expose(Bindings& bindings) override;

private:
    void OnHide() override;

    std::string UnlockTextLockit = "HEADER_VIP_UNLOCKED";
    std::string LevelupTextLockit = "HEADER_VIP_LEVELUP";
    Ref<Node> newVipPopup;
    Ref<Text> headerLabel;
    Ref<Text> popupVipNameLabel;
    Ref<VipBonusesList> popupBonusesList;
    Ref<Image> popupVipPortraitImage;
};

} // namespace vantor
