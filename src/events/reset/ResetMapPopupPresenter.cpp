/*
 * Runs a popup of two pages: the first compares the player's fame with the price of a reset, the
 * second asks for confirmation. Confirming takes a screenshot, and its callback hides this popup
 * and opens the summary with the picture and a fresh record of the model. The reset itself does
 * not happen here.
 */
#include "events/reset/ResetMapPopupPresenter.h"

#include "core/definition/IConfig.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "events/reset/MapReset.h"
#include "events/reset/ResetMapData.h"
#include "map/MapModel.h"
#include "model/ModelManager.h"
#include "ui/UIBasicActions.h"
#include "ui/camera/CameraScreenShot.h"
#include "ui/sound/SoundManager.h"

#include <fmt/core.h>

#include <cmath>

namespace vantor {

VANTOR_COMPONENT(ResetMapPopupPresenter);

void ResetMapPopupPresenter::Expose(Bindings& bindings)
{
    BasePopupPresenter::Expose(bindings);
    EXPOSE_FIELDS(PCReward, TotalBoost, BoostPerPoint, Fame, FameFill, EnoughPoints, MustPlay, First, Second);
    EXPOSE_METHODS(ShowConfirm, ResetMap);
}

void ResetMapPopupPresenter::FillPopup()
{
    if (!TryOpen())
        return;
    CurrentModel().WasFameOpened.Set(true);
    ShowFame();
    ShowPage(false);
}

void ResetMapPopupPresenter::ShowFame()
{
    const BigNumberModel fame = CurrentModel().Clients.Value();
    const BigNumberModel needed = FameNeededForReset(CurrentModel());
    // Rounds before the cast because the product can fall just short of a whole number: 0.29 times
    // 100 may come to slightly less than 29, and must still read as 29%.
    const int percentPerPoint = SaturatingCast<int>(std::nearbyint(CurrentConfig().GetFameMultiplerForIncome() * 100));

    PCReward->Set(CurrentConfig().GetPlatinumCardReward(fame).ToString());
    Fame->Set(fmt::format("{} / {}", fame.ToString(), needed.ToString()));
    // Clamped, since fame may exceed the price: 150 of 100 fills the bar to 1 and not to 1.5.
    FameFill->fillAmount = Clamp01(static_cast<float>(fame.DivideByValue(needed)));
    BoostPerPoint->Set(fmt::format("{}%", percentPerPoint));
    TotalBoost->Set(fmt::format("{}%", (fame * BigNumberModel(percentPerPoint, 0)).ToString()));
    // The two panels exclude each other, and fame equal to the price is already enough.
    EnoughPoints->SetActive(fame >= needed);
    MustPlay->SetActive(fame < needed);
}

void ResetMapPopupPresenter::ShowPage(bool confirmation)
{
    First->SetActive(!confirmation);
    Second->SetActive(confirmation);
    PlaySound(ECommonSounds::OpenSectionOfMenuSound);
}

void ResetMapPopupPresenter::ShowConfirm()
{
    ShowPage(true);
}

void ResetMapPopupPresenter::ResetMap()
{
    // A second tap while the picture is being taken does nothing.
    if (std::exchange(confirmed, true))
        return;
    GetNode().Require<CameraScreenShot>().TakeScreenshot(
        Guard([this](const Sprite& picture) { ShowSummaryPopup(picture); }));
}

void ResetMapPopupPresenter::ShowSummaryPopup(const Sprite& picture)
{
    HidePopup();
    UIBasicActions::Instance().ShowResetMapSummaryPopup(ResetMapData::Of(CurrentModel(), picture));
}

void ResetMapPopupPresenter::OnHide()
{
    Close();
    MapModel::Instance().BackToNormalMode();
}

void UIBasicActions::ShowResetMapPopup()
{
    Queue<ResetMapPopupPresenter>();
}

} // namespace vantor
