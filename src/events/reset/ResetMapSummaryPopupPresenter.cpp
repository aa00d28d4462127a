/*
 * Shows the record of the city being left, pays for sharing it, and leads on to the VIPs' popup,
 * which receives the reset itself as a callback. Opening the summary also reports the reset, while
 * the model still holds the figures from before it. Whether a share is still to be paid depends on
 * SharedResetNumber in the model, compared with the number in the record.
 */
#include "events/reset/ResetMapSummaryPopupPresenter.h"

#include "core/definition/IConfig.h"
#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "events/reset/MapReset.h"
#include "events/reset/ShareOverlay.h"
#include "map/MapModel.h"
#include "map/flyouts/CollectedResourcesManager.h"
#include "model/ModelManager.h"
#include "services/analytics/DeltaDNAManager.h"
#include "services/attribution/MilestoneReporter.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"
#include "ui/localization/Texts.h"
#include "ui/sound/SoundManager.h"

namespace vantor {
namespace {

// Takes a record of its own, so it also works when the popup was given none. It must run before
// ApplyReset, because it counts the reset to come as the model's counter plus one.
void ReportReset(const IModel& model)
{
    const ResetMapData now = ResetMapData::Of(model);
    DeltaDNAManager::RecordEvent("vq_ResetMap", {{"vq_FameBalance", now.Fame.ToAnalytics()},
                                                 {"vq_ResetFameRequirement", FameNeededForReset(model).ToAnalytics()},
                                                 {"vq_ScBalance", now.SoftCurrency.ToAnalytics()},
                                                 {"vq_HcBalance", model.HardCurrency.Value()},
                                                 {"vq_ResetPartyTimeActivationNumber", now.PartyTimeCounter},
                                                 {"vq_UnlockedVips", now.VipsCounts.first},
                                                 {"vq_ResetNumber", now.ResetMapCounter}});
    ReportMilestone(&MilestoneReporter::SendResetEvent, model.ResetCounter.Value() + 1, now.Fame);
}

// Raises the transition flag before the model is reset, so that whoever looks at the flag during
// the reset finds it set.
void ApplyReset(bool changeMap)
{
    EMap source{};
    EMap target{};
    UIManager::Instance().IsMapTransitionActive.Set(true);
    ModelManager::Instance().ResetMap(changeMap, source, target);
}

} // namespace

VANTOR_COMPONENT(ResetMapSummaryPopupPresenter);

void ResetMapSummaryPopupPresenter::Expose(Bindings& bindings)
{
    BasePopupPresenter::Expose(bindings);
    fields.Expose(bindings);
    EXPOSE_FIELDS(shareButtonLabel, shareButton, shareOverlay);
    EXPOSE_METHODS(Share, VipUpgrade);
}

void ResetMapSummaryPopupPresenter::FillPopup(std::optional<ResetMapData> record)
{
    if (!TryOpen())
        return;
    resetMapData = std::move(record);
    // A missing record does not stop the popup: the share button is hidden, and the fields fall
    // back to a new record with a default screenshot.
    if (!resetMapData)
        Log::Warning("Invalid input data to fill Reset Map Summary popup presenter");
    // A player who quits at the summary comes back to the same reset, and has been paid for it.
    shareButton->SetActive(resetMapData && resetMapData->ResetMapCounter != CurrentModel().SharedResetNumber);
    PlaySound(ECommonSounds::OpenSectionOfMenuSound);
    fields.Show(resetMapData.value_or(ResetMapData::Of(CurrentModel())), "Prefabs/Art/Mentor");
    ReportReset(CurrentModel());
}

void ResetMapSummaryPopupPresenter::Start()
{
    shareButtonLabel->Set(
        fmt::format("{} {} <sprite name=hc>", GetTextFromLockit("RESET_SHARE"), CurrentConfig().GetShareHCReward()));
}

void ResetMapSummaryPopupPresenter::Share()
{
    // After FillPopup the button is active only if there is a record, so the call to value() below
    // has one to return.
    if (!shareButton->IsActive())
        return;
    const int reward = CurrentConfig().GetShareHCReward();
    shareOverlay->PrepareForScreenshot(resetMapData.value());
    CurrentModel().HardCurrency += reward;
    // Makes the payment single: after sharing reset 3 this holds 3, so reopening the summary of
    // reset 3 hides the button, while reset 4 shows it again.
    CurrentModel().SharedResetNumber = resetMapData->ResetMapCounter;
    CollectedResourcesManager::Instance().Collect(ECollectedResource::HARD_CURRENCY, std::to_string(reward),
                                                  shareButton->WorldPosition());
    shareButton->SetActive(false);
}

void ResetMapSummaryPopupPresenter::VipUpgrade()
{
    HidePopup();
    // The tutorial changes the city in a step of its own.
    const IModel& model = CurrentModel();
    // Read now and captured by value: the callback holds nothing of this popup, which is already
    // hidden by then.
    const bool changeMap = model.IsAfterTutorial.Value();
    UIBasicActions::Instance().ShowVipsPopup(
        changeMap, [changeMap] { ApplyReset(changeMap); }, model.CurrentMap, FindNextCity(model).city);
}

void ResetMapSummaryPopupPresenter::OnHide()
{
    Close();
    MapModel::Instance().BackToNormalMode();
}

void UIBasicActions::ShowResetMapSummaryPopup(const ResetMapData& resetMapData)
{
    OpenAlone<ResetMapSummaryPopupPresenter>(resetMapData);
}

} // namespace vantor
