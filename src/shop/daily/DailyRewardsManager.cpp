/*
 * Turns two stored values, the number of days taken and the time of the last claim, into the state
 * of the calendar at the present moment. Recalculate is the one place that derives it, and runs
 * whenever either value or the clock changes; popups and cards watch the published properties and
 * never judge the stored values themselves. StoreClaim writes both values as one step. The rest
 * picks the super reward, remembers the rewards shown and counts the pick-ups.
 */
#include "shop/daily/DailyRewardsManager.h"

#include "core/definition/IConfig.h"
#include "core/startup/InitGameBehaviour.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "model/ModelManager.h"
#include "ui/UIBasicActions.h"

#include <algorithm>

namespace vantor {
namespace {

// Clamps to the rows that exist: with 3 rows, 5 becomes 2 and -1 becomes 0. With no rows it still
// answers 0, so a caller must rule out an empty list before indexing.
int SuperRewardIndex(int wanted)
{
    return std::max(std::min(wanted, static_cast<int>(CurrentConfig().GetDailyFFWDs().size()) - 1), 0);
}

} // namespace

VANTOR_COMPONENT(DailyRewardsManager);

void DailyRewardsManager::Init(bool)
{
    const auto recalculate = [this] { Recalculate(); };
    Watch(CurrentModel().dailiesTaken, recalculate);
    Watch(CurrentModel().lastTimeDailyTaken, recalculate);
    Watch(TimeManager::Instance().Now, recalculate);
    Watch(InitGameBehaviour::WhenReady(), [this] {
        Watch(DoShowDailyIndicator,
              [](bool claimable) { UIBasicActions::Instance().ChangeDailyRewardAvailableIndicator(claimable); });
    });
    initializationState.Set(EManagerInitState::Initialized);
}

void DailyRewardsManager::Recalculate()
{
    // StoreClaim is between its two writes, and the stored values do not belong together yet.
    if (Lock)
        return;
    const IModel& model = CurrentModel();
    const DateTime now = TimeManager::Instance().Now.Value();
    // Only the date of the last claim counts. With the reward hour at 6, a claim on Monday at
    // 15:00 unlocks on Tuesday at 06:00 and is missed after Wednesday at 06:00.
    const DateTime unlock =
        model.lastTimeDailyTaken.Value().Date().AddHours(CurrentConfig().GetDailyRewardHour24() + 24.0);
    const DateTime missed = unlock.AddHours(24);

    const int stored = std::max(model.dailiesTaken.Value(), 0);
    // A finished calendar and a missed day both restart at 0; the model keeps its old count until
    // the next claim.
    const int taken = stored >= DaysInACalendar || now > missed ? 0 : stored;
    // The first day has no closing time, as there is no progress to lose. After a finished
    // calendar it still waits for the unlock, so two claims cannot fall together.
    const bool claimable = taken == 0 ? now >= unlock : now > unlock && now < missed;
    // Compared before the properties are set, while they still hold the previous calendar. A
    // claimable day adds 1 to the days taken.
    const bool changed = taken != CalculatedTaken.Value() || taken + claimable != CalculatedUnlocked.Value();
    CalculateNextUnlock.Set(unlock);
    CalculatedTaken.Set(taken);
    CalculatedUnlocked.Set(taken + claimable);
    DoShowDailyIndicator.Set(claimable);
    if (changed)
        DaysChanged.Raise();
}

void DailyRewardsManager::StoreClaim(int taken)
{
    // Each write would otherwise recalculate by itself. Claiming with 3 days taken, the new time
    // alone would lock day 3 again, and its card would play the refresh in place of the take.
    Lock = true;
    CurrentModel().lastTimeDailyTaken.Set(TimeManager::GetNow());
    CurrentModel().dailiesTaken.Set(taken);
    Lock = false;
    Recalculate();
}

const std::vector<SingleDailyRewardData>& DailyRewardsManager::RewardsList()
{
    return CurrentConfig().GetDailyRewards();
}

std::optional<FFWDDailyDataRaw> DailyRewardsManager::FFWDDailyReward()
{
    const std::vector<FFWDDailyDataRaw>& rows = CurrentConfig().GetDailyFFWDs();
    return rows.empty() ? std::nullopt : std::optional(rows[SuperRewardIndex(CurrentModel().fFWDDailyIndex.Value())]);
}

void DailyRewardsManager::IncreaseFastForwardData()
{
    Property<int>& index = CurrentModel().fFWDDailyIndex;
    // Stops at the last row: with 3 rows the index goes 0, 1, 2, 2. The inner clamp lets a
    // negative stored index move on from 0.
    index.Set(SuperRewardIndex(SuperRewardIndex(index.Value()) + 1));
}

EDailyRewardStatus DailyRewardsManager::CurrentRewardStatus(int day) const
{
    // The order of the tests matters. With 3 taken and 4 unlocked, days 0 to 2 are taken, day 3 is
    // available and day 4 onwards is not.
    return day >= CalculatedUnlocked.Value() ? EDailyRewardStatus::NotAvailableYet
           : day >= CalculatedTaken.Value()  ? EDailyRewardStatus::AvailableToTake
                                             : EDailyRewardStatus::AlreadyTaken;
}

FixedReward DailyRewardsManager::InitializeAt(int day)
{
    const SingleDailyRewardData& row = RewardsList().at(day);
    return shown[day] = FixedReward::Derive(row.RewardTypeRaw, row.RewardAmountRaw,
                                            CurrentConfig().GetDailyRewardMinimalCashAmount());
}

FixedReward DailyRewardsManager::RewardOf(int day)
{
    return shown.contains(day) ? shown.at(day) : InitializeAt(day);
}

int DailyRewardsManager::PickUpTimes(int day)
{
    const auto& counts = CurrentModel().DeltaDNAParam.DailyRewardPickUpTimes;
    // Looked up with find, so that merely asking adds no entry to the saved counts.
    const auto found = counts.find(std::to_string(day));
    return found == counts.end() ? 0 : found->second;
}

int DailyRewardsManager::CountPickUp(int day)
{
    return ++CurrentModel().DeltaDNAParam.DailyRewardPickUpTimes[std::to_string(day)];
}

void DailyRewardsManager::SetToLast()
{
    TestNextDaily();
    CurrentModel().dailiesTaken.Set(DaysInACalendar - 1);
}

void DailyRewardsManager::TestNextDaily()
{
    CurrentModel().lastTimeDailyTaken.Set(DeviceClock::Now().AddHours(-23));
}

} // namespace vantor
