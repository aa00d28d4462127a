/*
 * Drives the popup that offers a start or an extension of the boost. FillPopup stores the action
 * for the confirmation and follows the game's clock; each tick chooses between the start and
 * extend areas, and between the free and the video buttons. The video buttons stay locked until a
 * video is ready, while the free ones do not wait for it. Confirming runs the stored action and
 * then hides the popup.
 */
#include "events/shooting/ShootingDayPopupPresenter.h"

#include "core/definition/IConfig.h"
#include "core/time/TimeManager.h"
#include "core/time/TranslatedTimeFormat.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "events/shooting/ShootingDayManager.h"
#include "map/MapModel.h"
#include "model/ModelManager.h"
#include "shop/ads/AdsManager.h"
#include "ui/UIBasicActions.h"
#include "ui/localization/Texts.h"

namespace vantor {

VANTOR_COMPONENT(ShootingDayPopupPresenter);

void ShootingDayPopupPresenter::Expose(Bindings& bindings)
{
    BasePopupPresenter::Expose(bindings);
    EXPOSE_FIELDS(boostLabel, timeLabel, timeLeftLabel, extendedLabel, freeTimer, freeTimerLabel, startArea, extendArea,
                  startButton, extendButton, freeStartButton, freeExtendButton, characterImage, maleSprite,
                  femaleSprite);
    EXPOSE_METHODS(OnOkButtonClick);
}

void ShootingDayPopupPresenter::FillPopup(std::function<void()> onOk)
{
    characterImage->sprite = CurrentModel().IsPlayerFemale.Value() ? femaleSprite : maleSprite;
    if (!TryOpen())
        return;
    okAction = std::move(onOk);
    boostLabel->Set(fmt::format("{}x", ShootingDayManager::BoostMultiplier()));
    // The configuration counts in minutes and the label in hours, so 240 is shown as 4.
    timeLabel->Set(fmt::format("{}{}", CurrentConfig().GetShootingDayActivationTime() / 60,
                               GetTextOrReturnKeyFromLockit(TranslatedTimeFormat::HOURS)));
    StartRoutine(EnableAdButtons());
    Watch(TimeManager::Instance().Now, [this](DateTime now) { OnTimeChanged(now); });
}

// Handles both buttons together, because the boost can run out while the popup is open and bring
// up the other area.
Routine ShootingDayPopupPresenter::EnableAdButtons()
{
    startButton->SetInteractable(false);
    extendButton->SetInteractable(false);
    co_await AdsManager::UntilVideoIsReady();
    startButton->SetInteractable(true);
    extendButton->SetInteractable(true);
}

void ShootingDayPopupPresenter::OnTimeChanged(DateTime now)
{
    // Exactly zero time left counts as ended, so the popup then turns from the extension to the
    // start.
    const TimeSpan left = CurrentModel().ShootingDayExpiredTime - now;
    const bool runs = left > TimeSpan();
    startArea->SetActive(!runs);
    extendArea->SetActive(runs);
    ShowFreeBoost(now);
    if (!runs)
        return;
    extendedLabel->Set(GetFormattedTextFromLockit("DES_MOVIE_SET_ACTIVE",
                                                  CurrentConfig().GetShootingDayExtensionTime() / 60,
                                                  static_cast<int>(ShootingDayManager::TimeCap().TotalHours())));
    timeLeftLabel->Set(TranslatedTimeFormat::HMS(left));
}

void ShootingDayPopupPresenter::ShowFreeBoost(DateTime now)
{
    // A free boost replaces the video buttons in both areas, so the player never sees both kinds
    // at once.
    const bool isFree = ShootingDayManager::CheckForFreeMovies();
    freeStartButton->SetActive(isFree);
    freeExtendButton->SetActive(isFree);
    startButton->GetNode().SetActive(!isFree);
    extendButton->GetNode().SetActive(!isFree);

    // The field holds the time when the next boost is free: if that is 18:00 and it is now 15:30,
    // the wait is 2 hours 30 minutes. The countdown is hidden unless the wait is above zero.
    const TimeSpan wait = CurrentModel().ShootingDayLastFreeBoost - now;
    freeTimerLabel->SetActive(!isFree && wait > TimeSpan());
    if (freeTimerLabel->IsActive())
        freeTimer->Set(TranslatedTimeFormat::HMS(wait));
}

void ShootingDayPopupPresenter::OnOkButtonClick()
{
    ShootingDayManager::Instance().IsTutotiral.Set(false);
    okAction();
    HidePopup();
}

void ShootingDayPopupPresenter::OnHide()
{
    // Cleared here as well as on confirmation, since the popup can also be closed without
    // confirming.
    ShootingDayManager::Instance().IsTutotiral.Set(false);
    Close();
    MapModel::Instance().BackToNormalMode();
}

void UIBasicActions::ShowShootingDayPopup()
{
    Queue<ShootingDayPopupPresenter>([] { ShootingDayManager::Instance().WatchAdToActivateShootingDay(); });
}

} // namespace vantor
