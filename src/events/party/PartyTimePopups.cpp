/*
 * Fills and closes the two popups around a party. The start popup quotes the possible rewards, and
 * its button runs the action that FillPopup was given, which starts the video; when it is hidden
 * instead, the map returns to its normal mode. The summary shows what was collected, and closing
 * it after a short delay also hides the party.
 */
#include "events/party/PartyTimePopups.h"

#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "events/party/PartyTimeManager.h"
#include "map/MapModel.h"
#include "shop/ads/AdsManager.h"
#include "ui/UIBasicActions.h"
#include "ui/sound/SoundManager.h"

#include <fmt/core.h>

namespace vantor {
namespace {

constexpr float SecondsBeforeClosing = 1.5f;

} // namespace

VANTOR_COMPONENT(PartyTimeStartPopupPresenter);

void PartyTimeStartPopupPresenter::Expose(Bindings& bindings)
{
    BasePopupPresenter::Expose(bindings);
    EXPOSE_FIELDS(scBonus, hcBonus, startBtn);
    EXPOSE_METHODS(OnOkButtonClick);
}

void PartyTimeStartPopupPresenter::FillPopup(std::function<void()> OkAction)
{
    // When the popup cannot open, the map's mode and okAction stay as they were.
    if (!TryOpen())
        return;
    okAction = std::move(OkAction);
    MapModel::Instance().ChangeToPartyMode();
    const auto [leastMultiplier, mostMultiplier] = PartyTimeManager::Instance().GetMinMaxSCMultiplierReward();
    const auto [firstGems, allGems] = PartyTimeManager::Instance().GetMinMaxHCReward();
    // Multipliers from 1.5 to 2.5 read as "1.5 - 2.5x".
    scBonus->Set(fmt::format("{} - {}x", leastMultiplier, mostMultiplier));
    hcBonus->Set(fmt::format("{} - {}", firstGems, allGems));
    MapModel::Instance().IsPartyTime.Set(false);
    StartRoutine(EnableAdButton());
}

Routine PartyTimeStartPopupPresenter::EnableAdButton()
{
    startBtn->SetInteractable(false);
    // The routine rests here until there is a video, so the button cannot ask for one too early.
    co_await AdsManager::UntilVideoIsReady();
    startBtn->SetInteractable(true);
}

void PartyTimeStartPopupPresenter::OnOkButtonClick()
{
    okAction();
    // Calls Close and not OnHide, which would also take the map out of party mode.
    Close();
}

void PartyTimeStartPopupPresenter::OnHide()
{
    Close();
    MapModel::Instance().BackToNormalMode();
}

VANTOR_COMPONENT(PartyTimeSummaryPopupPresenter);

void PartyTimeSummaryPopupPresenter::Expose(Bindings& bindings)
{
    BasePopupPresenter::Expose(bindings);
    EXPOSE_FIELDS(sc, hc, closeButton);
}

void PartyTimeSummaryPopupPresenter::FillPopup()
{
    Open();
    sc->Set(PartyTimeManager::Instance().CollectedSoftCurency.Value().ToString());
    hc->Set(std::to_string(PartyTimeManager::Instance().CollectedHardCurency.Value()));
    PlaySound(ECommonSounds::PartyTimePopupSound);
    closeButton->SetInteractable(false);
    Invoke(SecondsBeforeClosing, [this] {
        AllowClose = true;
        closeButton->SetInteractable(true);
    });
}

void PartyTimeSummaryPopupPresenter::OnHide()
{
    // For the first 1.5 seconds a request to hide changes nothing: the popup, the map's mode and
    // the party's layer all stay.
    if (!AllowClose)
        return;
    Close();
    MapModel::Instance().BackToNormalMode();
    // This also pays the experience that was earned during the party.
    PartyTimeManager::Instance().HidePartyTime();
}

void UIBasicActions::ShowPartytimeStartPopup()
{
    Queue<PartyTimeStartPopupPresenter>([] { PartyTimeManager::Instance().WatchRewardToStartPartyTime(); });
}

// Only the summary ends the party screen, so it gives way to no other popup.
void UIBasicActions::ShowPartytimeSummaryPopup()
{
    OpenAlone<PartyTimeSummaryPopupPresenter>();
}

} // namespace vantor
