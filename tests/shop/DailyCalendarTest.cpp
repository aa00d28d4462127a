/*
 * Places the game clock around the turn of a game day and checks what the daily calendar then
 * counts as taken and unlocked. Each row stores a number of taken days and a claim time in the
 * model, runs one frame, and reads the results from the calendar's properties.
 */
#include "core/definition/IConfig.h"
#include "model/ModelManager.h"
#include "shop/daily/DailyRewardsManager.h"
#include "support/GameTest.h"

namespace vantor {
namespace {

constexpr TimeSpan Tick = TimeSpan::FromSeconds(1);

using DailyCalendarTest = GameTest;

// A claimed day unlocks the next at the turn of the following game day; a whole game day more and it is lost.
TEST_F(DailyCalendarTest, ADayOpensAtTheTurnOfTheNextGameDayAndIsLostAWholeDayLater)
{
    struct Case {
        const char* when;
        int stored;
        double claimHour;
        TimeSpan afterTurn;
        int taken, unlocked;
    };
    // With 3 days taken, nothing new is open exactly at the turn, and day 4 is a second later.
    // Exactly 24 hours on, the row still expects 3 and 3; one second more gives 0 and 1.
    const Case cases[] = {
        {"just before the turn", 3, 0.5, -Tick, 3, 3},
        {"at the turn", 3, 0.5, {}, 3, 3},
        {"just after the turn", 3, 0.5, Tick, 3, 4},
        {"a claim late on the same day", 3, 23.99, Tick, 3, 4},
        {"a whole game day later", 3, 0.5, TimeSpan::FromHours(24), 3, 3},
        {"just after that", 3, 0.5, TimeSpan::FromHours(24) + Tick, 0, 1},
        {"a new calendar at the turn", 0, 0.5, {}, 0, 1},
        {"after the super reward", 14, 0.5, Tick, 0, 1},
        {"after the super reward, before the turn", 14, 0.5, -Tick, 0, 0},
    };
    IModel& model = CurrentModel();
    const DailyRewardsManager& calendar = DailyRewardsManager::Instance();
    for (const Case& c : cases) {
        const DateTime claimed = DateTime::Of(2030, 1, 7).AddHours(c.claimHour);
        // The turn follows from the date of the claim, not its hour, so claims at 0:30 and 23:59
        // lead to the same one.
        const DateTime turn = DateTime::Of(2030, 1, 8).AddHours(CurrentConfig().GetDailyRewardHour24());
        model.dailiesTaken.Set(c.stored);
        model.lastTimeDailyTaken.Set(claimed);
        // The frame moves the clock on before it looks.
        now = (turn + c.afterTurn).AddSeconds(-FrameTime);
        Step();

        EXPECT_EQ(calendar.CalculateNextUnlock.Value(), turn) << c.when;
        EXPECT_EQ(calendar.CalculatedTaken.Value(), c.taken) << c.when;
        EXPECT_EQ(calendar.CalculatedUnlocked.Value(), c.unlocked) << c.when;
        EXPECT_EQ(calendar.DoShowDailyIndicator.Value(), c.unlocked > c.taken) << c.when;
    }
}

} // namespace
} // namespace vantor
