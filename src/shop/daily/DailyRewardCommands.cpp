/*
 * Claims days of the reward calendar, one at a time or all that are left, then stores the
 * progress. Days count from zero, so the index equal to RegularDays() is the one after the last
 * regular reward. On reaching it, the single claim hands over to the fast-forward command, whose
 * loop then finds no regular day left and goes on to the super reward.
 */
#include "shop/daily/DailyRewardCommands.h"

#include "core/definition/IConfig.h"
#include "core/time/TimeManager.h"
#include "model/ModelManager.h"
#include "services/analytics/DeltaDNAManager.h"
#include "shop/daily/DailyRewardsManager.h"
#include "ui/sound/SoundManager.h"

namespace vantor {
namespace {

int RegularDays()
{
    return static_cast<int>(DailyRewardsManager::RewardsList().size());
}

void GrantSuperReward(const FFWDDailyDataRaw& reward)
{
    // The levels are added to those the building has: level 3 with a reward of 5 becomes 8.
    if (reward.IsValidBuilding())
        CurrentModel().GetOrCreateBuildingLevelData(reward.buildingTemplateID).Level += reward.buildingLevel;
    else
        FixedReward::Derive(reward.alternativeReward, "1", CurrentConfig().GetDailyRewardMinimalCashAmount()).Claim();
}

} // namespace

CommandRequirement::Ptr CommandRequirement::ForClaimDailyReward()
{
    const DailyRewardsManager& calendar = DailyRewardsManager::Instance();
    // With 2 days taken and 3 unlocked a claim is allowed; with 3 and 3 it is not.
    const auto claimable = [](int taken, int unlocked) {
        return taken < unlocked && taken < DailyRewardsManager::DaysInACalendar;
    };
    return std::make_unique<CommandRequirement>(
        "ClaimDailyRewardRequirements",
        CombineLatest(claimable, calendar.CalculatedTaken, calendar.CalculatedUnlocked));
}

void ReportDailyReward(std::string_view eventName, int day, int pickUpTimes)
{
    DeltaDNAManager::RecordEvent(eventName, {{"vq_DailyRewardDay", day}, {"vq_DailyRewardsPickUpTimes", pickUpTimes}});
}

void ClaimDailyRewardCommand::_Execute()
{
    DailyRewardsManager& calendar = DailyRewardsManager::Instance();
    Property<int>& stored = CurrentModel().dailiesTaken;
    PlaySound(ECommonSounds::GenericMechanicSound);
    // A count past the regular days belongs to a finished calendar. It is reset before the event
    // below, which then reports day 1.
    if (stored.Value() > RegularDays())
        stored.Set(0);
    DeltaDNAManager::RecordEvent("vq_DailyRewardClaim",
                                 {{"vq_DailyRewardDay", stored.Value() + 1},
                                  {"vq_DailyRewardsPickUpTimes", DailyRewardsManager::CountPickUp(stored.Value())},
                                  {"vq_EventTime", TimeManager::GetNow().TimeOfDay().Hours()}});

    const int day = calendar.CalculatedTaken.Value();
    if (day == RegularDays()) {
        // That command stores the claim itself, hence the return.
        FastForwardClaimDailyRewardsCommand().Execute();
        return;
    }
    calendar.RewardOf(day).Claim(position);
    // Claiming index 0 stores 1, the number of days taken.
    calendar.StoreClaim(day + 1);
}

// Every amount is settled before any is paid, so that one day's cash does not raise the next day's.
void FastForwardClaimDailyRewardsCommand::_Execute()
{
    DailyRewardsManager& calendar = DailyRewardsManager::Instance();
    std::vector<FixedReward> left;
    for (int day = calendar.CalculatedTaken.Value(); day < RegularDays(); ++day)
        left.push_back(calendar.RewardOf(day));
    for (const FixedReward& reward : left)
        reward.Claim();
    if (const auto superReward = DailyRewardsManager::FFWDDailyReward())
        GrantSuperReward(*superReward);

    IModel& model = CurrentModel();
    model.dailiesBought += 1;
    // Sent before StoreClaim, so the day reported is the one reached before the purchase, while
    // the pick-up count already includes it.
    ReportDailyReward("vq_DailyRewardFastForwardBought", model.dailiesTaken.Value(), model.dailiesBought.Value());
    calendar.StoreClaim(DailyRewardsManager::DaysInACalendar);
    calendar.IncreaseFastForwardData();
}

} // namespace vantor
