/*
 * Shows the cash that AwayManager has summed, and doubles it after a rewarded video. FillPopup
 * opens the popup and starts a routine that keeps the button's state current. A click plays the
 * video, whose callback doubles the cash in the model first and then has the popup, if it still
 * exists, celebrate and count up to the new sum. ShowWelcomePopup is the way in, and decides
 * whether the popup may appear at all.
 */
#include "events/away/WelcomePopupPresenter.h"

#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "events/away/AwayManager.h"
#include "map/MapModel.h"
#include "model/ModelManager.h"
#include "platform/device/Device.h"
#include "services/analytics/DeltaDNAManager.h"
#include "shop/ads/AdsManager.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"
#include "ui/sound/SoundManager.h"

namespace vantor {
namespace {

constexpr std::string_view WATCH_AD_TRANS_NAME = "AD_WELCOME_POPUP";
constexpr int CountingSteps = 15;

void RecordDoubleProfit(bool triggered, bool success)
{
    DeltaDNAManager::RecordEvent("vq_DoubleProfit",
                                 {{"vq_DoubleProfitAmount", AwayManager::Instance().AcumulatedCash().ToAnalytics()},
                                  {"vq_DoubleProfitTrigger", triggered},
                                  {"vq_AdResult", success}});
}

} // namespace

VANTOR_COMPONENT(WelcomePopupPresenter);

void WelcomePopupPresenter::Expose(Bindings& bindings)
{
    BasePopupPresenter::Expose(bindings);
    EXPOSE_FIELDS(collectedCashLabel, characterImage, maleSprite, femaleSprite, doubleUpBtn, celebration);
    EXPOSE_METHODS(OnDoubleButtonClick, OnContButtonClick);
}

void WelcomePopupPresenter::FillPopup()
{
    characterImage->sprite = CurrentModel().IsPlayerFemale.Value() ? femaleSprite : maleSprite;
    const BigNumberModel& cash = AwayManager::Instance().AcumulatedCash();
    // With no cash there is nothing to offer, so the popup goes away without having been opened or
    // having started its routine.
    if (cash <= 0)
        return HidePopup();
    Open();
    ShowCash(cash);
    PlaySound(ECommonSounds::DoubleUpWindowEntry);
    StartRoutine(FollowDoubleUpOffer());
}

bool WelcomePopupPresenter::MayDoubleUp() const
{
    return AdsManager::isRewardeVideoReady() && !doubleUpped && AwayManager::Instance().CanDoubleUp();
}

Routine WelcomePopupPresenter::FollowDoubleUpOffer()
{
    // The video, the network and the cooldown can all change while the popup is up, so they are
    // asked again every half second. After a doubling, doubleUpped keeps the button off here.
    for (;;) {
        doubleUpBtn->SetInteractable(Device::IsNetworkReachable() && MayDoubleUp());
        co_await Seconds(0.5f);
    }
}

void WelcomePopupPresenter::OnDoubleButtonClick()
{
    // The button's state can be half a second old, so the offer is checked again on the click.
    if (!MayDoubleUp())
        return;
    // The video pays even if the popup has been closed behind it.
    AdsManager::Instance().WatchAd(WATCH_AD_TRANS_NAME, [popup = Ref(this)](bool success) {
        // Recorded before the doubling, so the amount sent is the sum as it was offered.
        RecordDoubleProfit(true, success);
        if (success) {
            AwayManager::Instance().DoubleUpAcumulatedCash();
            // Starts the cooldown that CanDoubleUp measures.
            CurrentModel().LastDoubleUpped = DeviceClock::Now();
        }
        if (popup)
            popup->OnVideoResult(success);
    });
}

void WelcomePopupPresenter::OnVideoResult(bool success)
{
    if (!success)
        return;
    // Besides blocking a second doubling, this keeps OnHide from recording the offer as not taken.
    doubleUpped = true;
    doubleUpBtn->SetInteractable(false);
    celebration->SetActive(true);
    // The manager has already doubled its sum by now, so this is the new total.
    StartRoutine(CountUpTo(AwayManager::Instance().AcumulatedCash()));
}

Routine WelcomePopupPresenter::CountUpTo(BigNumberModel target)
{
    co_await EndOfFrame();
    PlaySound(ECommonSounds::DoubleUpBonusActivation);
    co_await Seconds(0.1f);
    // Counting starts from the number that the label shows, read back from its text. When the
    // target is not above that, the counting is skipped.
    if (BigNumberModel shown(collectedCashLabel->Value()); target > shown) {
        co_await Seconds(0.05f);
        // From 150 to 300 each step is 10, and the 15 steps take about a second and a half.
        const BigNumberModel step = (target - shown) * (1.0 / CountingSteps);
        for (int i = 0; i < CountingSteps; ++i) {
            ShowCash(shown += step);
            co_await Seconds(0.1f);
        }
    }
    // Sets the exact sum, as the steps started from a formatted number and may have gathered
    // rounding errors.
    ShowCash(target);
}

void WelcomePopupPresenter::ShowCash(const BigNumberModel& cash)
{
    collectedCashLabel->Set(cash.ToString());
}

void WelcomePopupPresenter::OnHide()
{
    Close();
    UIManager::Instance().SetPopupsOrder();
    if (!doubleUpped)
        RecordDoubleProfit(false, false);
}

void UIBasicActions::ShowWelcomePopup()
{
    UIManager& ui = UIManager::Instance();
    // Before the tutorial is over no popup comes, and the special offer is released at once
    // instead.
    if (!CurrentModel().IsAfterTutorial.Value())
        return ui.SpecialOfferReleased.Raise();
    if (ui.IsActiveAnyPopup.Value() || MapModel::Instance().IsPartyTime.Value())
        return;
    Load<WelcomePopupPresenter>([](WelcomePopupPresenter& popup) {
        UIManager::Instance().HideAllPopups();
        popup.FillPopup();
    });
}

} // namespace vantor
