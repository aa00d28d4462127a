/*
 * Fills and shows the popup for one VIP, looked up by id in VIPManager. The stored level picks the
 * header, and the name, portrait and bonus lines follow from the same id and record. Hiding
 * destroys the node, so an instance is not used again.
 */
#include "vips/screens/NewVipPopupPresenter.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "ui/UIBasicActions.h"
#include "ui/localization/Texts.h"
#include "vips/VIPManager.h"
#include "vips/screens/VipBonusesList.h"
#include "vips/screens/VipPresentation.h"

namespace vantor {

VANTOR_COMPONENT(NewVipPopupPresenter);

void NewVipPopupPresenter::Expose(Bindings& bindings)
{
    BasePopupPresenter::Expose(bindings);
    EXPOSE_FIELDS(UnlockTextLockit, LevelupTextLockit, newVipPopup, headerLabel, popupVipNameLabel, popupBonusesList,
                  popupVipPortraitImage);
    EXPOSE_METHODS(OnOkButtonClick);
}

void NewVipPopupPresenter::FillPopup(const std::string& vipID)
{
    const VIPData* vip = VIPManager::Instance().FindVip(vipID);
    if (!vip) {
        Log::Error("Cannot find vip {} to announce", vipID);
        return HidePopup();
    }
    // The popup raises its own flag and shows its node here, without a call to Open.
    IsActive = true;
    GetNode().SetActive(true);
    newVipPopup->SetActive(true);
    // Level 1 is a VIP just unlocked; from 2 on it has levelled up.
    headerLabel->Set(GetTextFromLockit(vip->Level > 1 ? LevelupTextLockit : UnlockTextLockit));
    popupVipNameLabel->Set(VipName(vipID));
    ShowVipPortrait(*popupVipPortraitImage, vipID, true);
    popupBonusesList->ShowBonusesOf(*vip);
    VIPManager::Instance().RebuildPerks();
}

void NewVipPopupPresenter::OnHide()
{
    IsActive = false;
    GetNode().Destroy();
}

void UIBasicActions::ShowNewVipPopup(std::string vipID)
{
    Open<NewVipPopupPresenter>(std::move(vipID));
}

} // namespace vantor
