/*
 * Shows one of three states: a deal on offer, a running bonus, or the wait for the next deal.
 * ShowState works the state out from the manager and the model, keeps the deal on offer in a
 * member, and sets up the header, the panels and the redirection from it. It runs on opening and
 * again after an activation. ClickActivate plays a video and executes the activation once that
 * succeeds. The time of opening is kept in the model, for OnHide to report how long the popup was
 * up.
 */
#include "events/deals/BrandDealPopup.h"

#include "core/time/Countdown.h"
#include "core/time/TimeManager.h"
#include "core/time/TranslatedTimeFormat.h"
#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "events/deals/ActivateBrandDealCommand.h"
#include "events/deals/BrandDealManager.h"
#include "model/ModelManager.h"
#include "platform/device/Device.h"
#include "services/analytics/DeltaDNAManager.h"
#include "shop/ads/AdsManager.h"
#include "ui/UIBasicActions.h"
#include "ui/art/ResourcesManager.h"
#include "ui/localization/Texts.h"
#include "ui/sound/SoundManager.h"

namespace vantor {
namespace {

std::string WindowTime(TimeSpan left)
{
    // The hours are the total and the rest are remainders, so 26 hours, 5 minutes and 9 seconds
    // give 26, 5 and 9.
    return GetFormattedTextOrReturnKeyFromLockit("GEN_BRAND_DEAL_TIMER", static_cast<int>(left.TotalHours()),
                                                 left.Minutes(), left.Seconds());
}

/// The wait may be days long, so the hours run on past 24.
std::string ComposedTime(TimeSpan left)
{
    using namespace TranslatedTimeFormat;
    return fmt::format("{}{} {}{} {}{}", static_cast<int>(left.TotalHours()), GetTextOrReturnKeyFromLockit(HOURS),
                       left.Minutes(), GetTextOrReturnKeyFromLockit(MINUTES), left.Seconds(),
                       GetTextOrReturnKeyFromLockit(SECONDS));
}

} // namespace

VANTOR_COMPONENT(BrandDealPopup);

void BrandDealPopup::Expose(Bindings& bindings)
{
    BasePopupPresenter::Expose(bindings);
    EXPOSE_FIELDS(DontMissLabel, DealNameLabel, DealDescriptionLabel, ActivateButtonLabel, RedirectionButtonLabel,
                  TimerBrandDealActive, TimerToNextDeal, TimerToEndActiveDeal, ActivateButton,
                  RightPanel_OverActivateButtonWhenDealActive, RightPanel_OverActivateButtonWhenNoDeal,
                  LeftPanel_BrandDealActive, LeftPanel_BrandDealInactive, Decoration_YouHaveMail, WatchAdLabel,
                  PlaceForIcon, QuestionMarkInsteadIcon, RedirectionButton, RedirectionImage);
    EXPOSE_METHODS(ClickActivate, Redirect);
}

void BrandDealPopup::FillPopup()
{
    Open();
    PlaySound(ECommonSounds::BrandDealSound);
    CurrentModel().DeltaDNAParam.BrandDealActiveWindowTime = TimeManager::GetNow();
    // Readiness can change while the popup is open; the direct call below sets the button for the
    // present state.
    Watch(AdsManager::OnVideoAdReady, [this] { RefreshActivateButton(); });
    RefreshActivateButton();
    ShowState();
    PlaySound(ECommonSounds::OpenSectionOfMenuSound);
}

void BrandDealPopup::ShowState()
{
    const BrandDealManager& deals = BrandDealManager::Instance();
    const bool bonusRuns = deals.IsActive.Value();
    // An open window is not enough: an earlier activation blocks offers until the time stored in
    // the model, and that very moment is still blocked.
    const bool available =
        deals.IsOngoing.Value() && TimeManager::GetNow() > CurrentModel().TimeBrandDealNotAvailableTill.Value();
    Log::Info("Setup Icon isActive {}, isOngoing {}", bonusRuns, available);

    // Must be set before the setup calls below, as SetupPanels reads it. While a bonus runs
    // nothing is offered, even in an open window.
    offered = available && !bonusRuns ? deals.NextOrActiveBrandDeal.Value() : std::nullopt;
    const EBrandDealType running = bonusRuns ? CurrentModel().ActiveBrandDealType.Value() : EBrandDealType::None;
    // An activated Sale stays on show: it moves from offered to running, and the header keeps its
    // name. With neither there is None, which stands for the wait.
    const EBrandDealType shown = offered ? offered->DealType : running;
    SetupHeader(shown);
    SetupPanels(shown, bonusRuns);
    SetupRedirection(running);
}

void BrandDealPopup::SetupHeader(EBrandDealType shown)
{
    const bool hasDeal = shown != EBrandDealType::None;
    Decoration_YouHaveMail->SetActive(hasDeal);
    DealNameLabel->Set(GetTextOrReturnKeyFromLockit(GetNameLocale(shown)));
    DontMissLabel->Set(GetTextOrReturnKeyFromLockit(hasDeal ? "HEADER_BRAND_DEAL_WINDOW_AVAILABLE"
                                                            : "HEADER_BRAND_DEAL_WINDOW_UNAVAILABLE_1"));
    QuestionMarkInsteadIcon->SetActive(!hasDeal);
    // ShowState runs again after an activation, and the check for children keeps it from adding a
    // second icon to the first.
    if (hasDeal && PlaceForIcon->Children().empty())
        ResourcesManager::Instance().LoadBrandDealIcon(shown, Guard([this](const Prefab& icon) {
                                                           if (icon)
                                                               icon.Instantiate(*PlaceForIcon);
                                                       }));
}

void BrandDealPopup::SetupPanels(EBrandDealType shown, bool bonusRuns)
{
    const bool hasDeal = shown != EBrandDealType::None;
    LeftPanel_BrandDealActive->SetActive(hasDeal);
    LeftPanel_BrandDealInactive->SetActive(!hasDeal);
    DealDescriptionLabel->Set(GetTextOrReturnKeyFromLockit(GetDescriptionLocale(shown)));
    // These three belong to the offer alone, and go once it has been taken.
    for (Node* forOffer : {WatchAdLabel.Get(), &TimerBrandDealActive->GetNode(), &ActivateButton->GetNode()})
        forOffer->SetActive(offered.has_value());
    // At most one of these two panels shows, and neither does during an offer, which has the
    // activate button instead.
    RightPanel_OverActivateButtonWhenDealActive->SetActive(bonusRuns);
    RightPanel_OverActivateButtonWhenNoDeal->SetActive(!bonusRuns && !offered);

    const IModel& model = CurrentModel();
    const DateTime blockedTill = model.TimeBrandDealNotAvailableTill.Value();
    if (offered)
        ShowCountdown("BD_DEAL_DEACTIVATE", offered->WindowEnd(), TimerBrandDealActive, WindowTime);
    else if (bonusRuns)
        ShowCountdown("BD_BONUS_DEACTIVATE", model.TimeBrandDealActiveTo.Value(), TimerToEndActiveDeal, ComposedTime);
    else if (const auto& deal = BrandDealManager::Instance().NextOrActiveBrandDeal.Value())
        ShowCountdown("BD_NEXT", TimeManager::GetNow() > blockedTill ? deal->NextOccurence : blockedTill,
                      TimerToNextDeal, ComposedTime);
}

void BrandDealPopup::ShowCountdown(const std::string& key, DateTime to, Ref<Text> label, TimeFormat format)
{
    TimeManager& time = TimeManager::Instance();
    // ShowState may come back with the same key and another end, so the earlier countdown is
    // released before a new one is made.
    time.ReleaseCountdown(key);
    // The label and the format are captured by value, since both are gone from this call when the
    // time changes. A remaining time below zero shows as zero.
    Watch(time.CreateCountdown(key, to)->RemainingTime,
          [=](TimeSpan left) { label->Set(format(std::max(left, TimeSpan()))); });
}

void BrandDealPopup::SetupRedirection(EBrandDealType running)
{
    const bool sale = running == EBrandDealType::Sale;
    redirection = sale ? EShopCategory::HardCurrency : EShopCategory::Upgrades;
    // The type is None unless a bonus runs, so the button does not appear for a deal that is
    // merely on offer. For types other than these two the button is hidden, and the category and
    // text chosen here go unseen.
    RedirectionButton->SetActive(sale || running == EBrandDealType::BoostPromotion);
    RedirectionButtonLabel->Set(GetTextOrReturnKeyFromLockit(sale ? "BUT_BRAND_DEAL_05" : "BUT_BRAND_DEAL_09"));
    RedirectionImage->SetActive(sale);
}

void BrandDealPopup::Redirect()
{
    UIBasicActions::Instance().ShopShopPopup(redirection);
}

void BrandDealPopup::RefreshActivateButton()
{
    const bool ready = AdsManager::isRewardeVideoReady();
    // The reason is worked out in any case but shown only when no video is ready: a missing
    // network is named first, and otherwise the lack of a video.
    const char* problem = Device::IsNetworkReachable() ? "ERROR_NO_AD_COMMON" : "ERROR_NO_INTERNET";
    ActivateButton->SetInteractable(ready);
    ActivateButtonLabel->Set(GetTextOrReturnKeyFromLockit(ready ? "BUT_BRAND_DEAL_ACTIVATE" : problem));
}

void BrandDealPopup::ClickActivate()
{
    // Nothing is offered during a bonus or the wait, and a click then does nothing.
    if (!offered)
        return;
    // The command and the id are taken from the offer now, because ShowState can replace the offer
    // before the video ends. The callback shares the command and so keeps it alive.
    const auto command = std::make_shared<ActivateBrandDealCommand>(*offered);
    const int dealID = static_cast<int>(offered->DealType);
    AdsManager::Instance().WatchAd("AD_BRAND_DEAL", [=, popup = Ref(this)](bool success) {
        // A failed video is recorded too, with its result, before the callback gives up.
        DeltaDNAManager::RecordEvent("vq_BrandDealActivate", {{"vq_BrandDealId", dealID}, {"vq_AdResult", success}});
        if (!success)
            return;
        // The activation does not depend on the popup, which may be gone by now; only the
        // redrawing does.
        command->Execute();
        if (popup)
            popup->ShowState();
    });
}

void BrandDealPopup::OnHide()
{
    const BrandDealManager& deals = BrandDealManager::Instance();
    const TimeSpan open = TimeManager::GetNow() - CurrentModel().DeltaDNAParam.BrandDealActiveWindowTime;
    // The activation result says whether a bonus runs at closing, so it is also true for one that
    // was started before this popup was opened.
    DeltaDNAManager::RecordEvent("vq_BrandDealClosed",
                                 {{"vq_AvailableBrandDealID", static_cast<int>(deals.CurrentDealType())},
                                  {"vq_BrandDealWindowDeltaTime", SaturatingCast<int>(open.TotalSeconds())},
                                  {"vq_BrandDealActivatedResult", deals.IsActive.Value()}});
    Close();
}

void UIBasicActions::ShowBrandDealPopup()
{
    Queue<BrandDealPopup>();
}

} // namespace vantor
