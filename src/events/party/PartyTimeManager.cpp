/*
 * Runs the party from its offer to its payout. CheckPartyTime makes a party available, withdraws
 * it or waits out the rest of the interval; a watched video then sets flags that Update turns into
 * StartPartyTime. From there, swiped cards feed the score, and the score feeds the collected
 * amounts and the bar, until the timer's routine reaches EndPartyTime, which pays the currencies.
 * Experience gathers in earnExp and is paid only by HidePartyTime. The party presenter must have
 * registered before a party starts, since those steps use it without a check.
 */
#include "events/party/PartyTimeManager.h"

#include "core/definition/IConfig.h"
#include "core/startup/InitGameBehaviour.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "events/party/ClubPresenter.h"
#include "events/party/PartyTimePresenter.h"
#include "map/MapModel.h"
#include "model/ModelManager.h"
#include "services/analytics/DeltaDNAManager.h"
#include "shop/ads/AdsManager.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"
#include "ui/camera/CameraLayerTool.h"

#include <cmath>

namespace vantor {
namespace {

constexpr std::string_view WATCH_AD_TRANS_NAME = "PARTY_TIME";
/// What the bought offer does to the rewards.
constexpr float OfferGemFactor = 2;
constexpr float OfferMultiplierFactor = 4;

/// Only the very first party is held offline.
bool CanHostParty()
{
    // A video must be ready in either case. LastPartyTime leaves its minimum when CountParty
    // stamps it, so from the second party on the last remote save must have succeeded as well.
    return AdsManager::isRewardeVideoReady() &&
           (ModelManager::Instance().LastRemoteSaveSucceed.Value() || CurrentModel().LastPartyTime == DateTime::Min());
}

void RecordPartyEnter()
{
    IModel& model = CurrentModel();
    model.DeltaDNAParam.TotalPT += 1;
    const TimeSpan lit = TimeManager::GetNow() - model.DeltaDNAParam.PartyTimeActivationTime;
    DeltaDNAManager::RecordEvent("vq_PartyTimeEnter",
                                 {{"vq_DeltaTimePartyTimeAvailableToActive", SaturatingCast<int>(lit.TotalSeconds())},
                                  {"vq_HcBalance", model.HardCurrency.Value()},
                                  {"vq_ScBalance", model.SoftCurrency.Value().ToAnalytics()}});
}

} // namespace

VANTOR_COMPONENT(PartyTimeManager);

void PartyTimeManager::Init(bool)
{
    initializationState.Set(EManagerInitState::Initialized);
    Watch(InitGameBehaviour::WhenReady(), [this] { ManagersReady(); });
}

void PartyTimeManager::ManagersReady()
{
    // The interval depends on how many parties have been held, so CountParty reads it again at
    // each start.
    waitingTime = CurrentConfig().GetPartyTimeWaitingTime(CurrentModel().AllPartyTimesCounter.Value());
    durationTime = CurrentConfig().GetPartyTimeDurationTime();
    // The save and the video both feed CanHostParty, so news of either has the availability worked
    // out again.
    Watch(ModelManager::Instance().LastRemoteSaveSucceed, [this] { CheckPartyTime(); });
    Watch(AdsManager::OnVideoAdReady, [this] { CheckPartyTime(); });
    Watch(CurrentModel().SpecialOfferPartyTimeActive, [this] { UpdateRewards(); });
}

void PartyTimeManager::RegisterPresenter(PartyTimePresenter& presenter)
{
    partyPresenter = presenter;
    presenter.CardCollectedAction = Guard([this](int id, bool accepted) { OnCardCollected(id, accepted); });
    // UpdateRewards skips the icons while there is no presenter, so it runs again here to fill
    // them.
    UpdateRewards();
}

void PartyTimeManager::RegisterClubPresenter(ClubPresenter& club)
{
    clubPresenter = club;
}

void PartyTimeManager::UpdateRewards()
{
    // Starts from the config's values each time, so the offer's factors do not stack: 5 gems
    // become 10 and a multiplier of 1.5 becomes 6, however often this runs.
    rewards = CurrentConfig().GetPartyTimeRewards();
    if (CurrentModel().SpecialOfferPartyTimeActive.Value())
        for (PartyTimeReward& reward : rewards)
            reward.Reward *= reward.Type == EPartyTimeReward::HardCurrency ? OfferGemFactor : OfferMultiplierFactor;
    if (partyPresenter)
        partyPresenter->SetupIcons(rewards);
}

std::pair<int, int> PartyTimeManager::GetMinMaxHCReward() const
{
    std::optional<float> first;
    float total = 0;
    for (const PartyTimeReward& reward : rewards)
        if (reward.Type == EPartyTimeReward::HardCurrency) {
            // Holds on to the first reward found, not the smallest: gems of 5, 3 and 10 give {5,
            // 18}.
            first = first.value_or(reward.Reward);
            total += reward.Reward;
        }
    return {SaturatingCast<int>(first.value_or(0)), SaturatingCast<int>(total)};
}

std::pair<float, float> PartyTimeManager::GetMinMaxSCMultiplierReward() const
{
    std::vector<float> multipliers;
    for (const PartyTimeReward& reward : rewards)
        if (reward.Type == EPartyTimeReward::SoftCurrency)
            multipliers.push_back(reward.Reward);
    // std::ranges::min and max need at least one element, and a factor of 1 changes nothing.
    if (multipliers.empty())
        return {1, 1};
    return {std::ranges::min(multipliers), std::ranges::max(multipliers)};
}

void PartyTimeManager::CheckPartyTime()
{
    // While LastPartyTime is still at its minimum, this is enormous, so the first party has no
    // wait.
    const double elapsed = (TimeManager::GetNow() - CurrentModel().LastPartyTime).TotalSeconds();
    // The last branch waits for what remains, rounded up to the second: with a wait of 600 and
    // 125.7 gone, 475. It leaves the property alone, so a party that ActivatePartyTimeNOW has
    // opened stays open there.
    if (!CanHostParty())
        IsPartyTimeAvaiable.Set(false);
    else if (elapsed > waitingTime)
        IsPartyTimeAvaiable.Set(true);
    else
        WaitForPartyTime(waitingTime - std::trunc(elapsed));
}

// The wait counts frames, and there are none in the background.
void PartyTimeManager::OnResume()
{
    if (InitGameBehaviour::AllManagersInitialized.Value())
        CheckPartyTime();
}

void PartyTimeManager::WaitForPartyTime(double seconds)
{
    Invoke(static_cast<float>(seconds), [this] {
        // Asks again at the end of the wait, since the video or the save may have been lost
        // meanwhile. If so, nothing is set, and it is left to the watchers from ManagersReady to
        // check again.
        if (CanHostParty())
            IsPartyTimeAvaiable.Set(true);
    });
}

void PartyTimeManager::WatchRewardToStartPartyTime()
{
    _watchAdTransaction = std::make_unique<WatchAdTransaction>(WATCH_AD_TRANS_NAME);
    Watch(_watchAdTransaction->Outcome(), [this](bool success) { HandleFinishTransaction(success); });
    Watch(_watchAdTransaction->MovieFinished, [this](bool finished) { showPTBackground = finished; });
    // Comes last, so that both watchers are in place even for an outcome that arrives at once.
    _watchAdTransaction->Start();
}

void PartyTimeManager::HandleFinishTransaction(bool success)
{
    startPartyTime = success;
    if (success)
        return;
    // MovieFinished may already have asked for the background. Without this, the next Update would
    // bring the party layer back after HidePartyTime has taken it away.
    showPTBackground = false;
    HidePartyTime();
    // The start popup left the map in party mode, and after a failed video no summary follows to
    // undo that.
    MapModel::Instance().BackToNormalMode();
}

void PartyTimeManager::Update()
{
    // The exchange lowers the flag as it reads it, so one video starts one party.
    if (std::exchange(startPartyTime, false))
        StartPartyTime();
    // The club stands behind the video by the time that it closes.
    if (std::exchange(showPTBackground, false)) {
        CameraLayerTool::Instance().EnableLayer(ECameraLayer::PartyTime);
        partyPresenter->ActivateBackground();
    }
}

void PartyTimeManager::StartPartyTime()
{
    // Has to be read before CountParty raises the counter, or no party would count as the first.
    const bool first = CurrentModel().AllPartyTimesCounter.Value() == 0;
    earnExp = 0;
    UIManager::Instance().HideAllPopups();
    CountParty();

    BackgroundIsVisible.Set(true);
    Cards = DrawDeck(GetDataForParty());
    score = PartyScore(CurrentConfig().GetMaxCardForPTBar(CurrentModel().ExperienceLevel.Value()));
    // Must be set before ShowPartyTime, which copies the value to the clock's label.
    TimeCounter.Set(durationTime);
    ShowScore();

    MapModel::Instance().IsPartyTime.Set(true);
    const CameraLayerTool& camera = CameraLayerTool::Instance();
    camera.DisableLayer(ECameraLayer::HUD);
    camera.DisableLayer(ECameraLayer::Map);
    camera.EnableLayer(ECameraLayer::PartyTime);

    // The very first party's clock waits for the first swipe.
    const auto startClock = Guard([this] { StartRoutine(StartTimerDown()); });
    if (!first)
        startClock();
    // The presenter gets startClock in either case but keeps it only when `first` is true, so the
    // routine is not started twice.
    partyPresenter->ShowPartyTime(Cards, first, startClock);
    RecordPartyEnter();
}

void PartyTimeManager::CountParty()
{
    IModel& model = CurrentModel();
    IsPartyTimeAvaiable.Set(false);
    model.LastPartyTime = TimeManager::GetNow();
    model.PartyTimeCounterFromLastReset += 1;
    model.AllPartyTimesCounter += 1;
    waitingTime = CurrentConfig().GetPartyTimeWaitingTime(model.AllPartyTimesCounter.Value());
    // Drops the waits that CheckPartyTime left behind. They were measured from the party before,
    // and would open the next one too early.
    CancelInvokes();
    WaitForPartyTime(waitingTime);
}

void PartyTimeManager::OnCardCollected(int id, bool accepted)
{
    // The card's ID serves as its index, so IDs must run from 0 in the order of the deck; at()
    // throws for one outside it.
    score.Add(Cards.at(id), accepted, rewards);
    ShowScore();
}

void PartyTimeManager::ShowScore()
{
    CollectedSoftCurency.Set(score.Cash());
    CollectedHardCurency.Set(score.hardCurrency);
    partyPresenter->UpdateProgressBar(score.Progress());
}

// Counts by the game's clock, so a pause does not stop it.
Routine PartyTimeManager::StartTimerDown()
{
    const DateTime start = TimeManager::GetNow();
    // The wait is the loop's step, so it also runs after `remaining` has reached 0, and
    // EndPartyTime comes only after that end of frame.
    for (int remaining = durationTime; remaining > 0; co_await EndOfFrame()) {
        // Measured from the start and not summed up, so the errors of single frames do not add up.
        // With 60 seconds and 12.7 gone it gives 48, and 0 comes only once the full 60 have
        // passed.
        remaining = SaturatingCast<int>(durationTime - std::trunc((TimeManager::GetNow() - start).TotalSeconds()));
        TimeCounter.Set(remaining);
    }
    EndPartyTime();
}

void PartyTimeManager::EndPartyTime()
{
    // The party's layer and background stay up for now; they go in HidePartyTime, when the summary
    // is closed.
    CameraLayerTool::Instance().EnableLayer(ECameraLayer::Map);
    partyPresenter->DisableContainer();
    MapModel::Instance().IsPartyTime.Set(false);
    UIBasicActions::Instance().EndParty();
    CollectRewards();
}

void PartyTimeManager::CollectRewards() const
{
    // Both properties keep their values after the payout, because the summary popup reads them.
    CurrentModel().SoftCurrency += CollectedSoftCurency.Value();
    CurrentModel().HardCurrency += CollectedHardCurency.Value();
    DeltaDNAManager::RecordEvent("vq_PartyTimeSummary",
                                 {{"vq_PartyTimeDuration", durationTime},
                                  {"vq_CardSwipeRight", score.rightCounter},
                                  {"vq_CardSwipeLeft", score.leftCounter},
                                  {"vq_PartyTimeHcReward", CollectedHardCurency.Value()},
                                  {"vq_PartyTimeScReward", CollectedSoftCurency.Value().ToAnalytics()}});
}

void PartyTimeManager::HidePartyTime()
{
    partyPresenter->HidePartyTime();
    CameraLayerTool::Instance().DisableLayer(ECameraLayer::PartyTime);
    CameraLayerTool::Instance().EnableLayer(ECameraLayer::HUD);
    // The exchange empties earnExp as it pays it, so hiding the party twice does not pay twice.
    CurrentModel().Experience += std::exchange(earnExp, 0);
    BackgroundIsVisible.Set(false);
}

} // namespace vantor
