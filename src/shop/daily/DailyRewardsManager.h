#pragma once

#include "core/definition/records/DailyRewardRecords.h"
#include "core/startup/ManagerBase.h"
#include "engine/reactive/Event.h"
#include "shop/loot/FixedReward.h"

namespace vantor {

VANTOR_ENUM(EDailyRewardStatus, AlreadyTaken, AvailableToTake, NotAvailableYet);

/// The calendar: one reward for each game day, and the super reward after the last. A claim unlocks the next day at
/// the turn of the game day; letting that whole day pass starts the calendar again.
class DailyRewardsManager final : public ManagerBase, public SceneInstance<DailyRewardsManager> {
public:
    static constexpr int DaysInACalendar = 14;

    /// Days of the current calendar, which may have restarted since the player's count was stored.
    Property<int> CalculatedTaken;
    Property<int> CalculatedUnlocked;
    Property<DateTime> CalculateNextUnlock;
    Property<bool> DoShowDailyIndicator;
    /// Raised when the days taken or unlocked change, once all the values above agree on the new calendar.
    Event<> DaysChanged;

    void Init(bool retry) override;

    static const std::vector<SingleDailyRewardData>& RewardsList();
    /// The current super reward; nothing when the definition has none.
    static std::optional<FFWDDailyDataRaw> FFWDDailyReward();
    void IncreaseFastForwardData();

    /// Days count from 0.
    EDailyRewardStatus CurrentRewardStatus(int day) const;
    /// Works a day's reward out afresh, to be shown. `RewardOf` gives what was shown last, so that this is paid.
    FixedReward InitializeAt(int day);
    FixedReward RewardOf(int day);

    /// Stores a claim made now. Watchers see the old calendar and then the new, never a mix of them.
    void StoreClaim(int taken);
    /// How often a day has been claimed, over all calendars.
    static int PickUpTimes(int day);
    static int CountPickUp(int day);

    /// For the developer console.
    void SetToLast();
    void TestNextDaily();

private:
    void Recalculate();

    std::map<int, FixedReward> shown;
    bool Lock = false;
};

} // namespace vantor
