/*
 * Checks what pressing OK on the shooting day popup does to the time left and to building income.
 * The tests write the player's model directly, call the manager singleton, and read back the
 * remaining minutes or the configured income.
 */
#include "events/shooting/ShootingDayManager.h"
#include "model/ModelManager.h"
#include "model/perks/PerkConfig.h"
#include "support/GameTest.h"

namespace vantor {
namespace {

using ShootingDay = GameTest;

TEST_F(ShootingDay, AnExtensionStopsAtTheCapAndNeverShortens)
{
    // An ended day starts afresh with 240 minutes. A running one gains 120 up to 720, so 650 gives
    // 720 and not 770; LongerBonus lifts that cap to 1440.
    const struct {
        int before;
        bool longerBonus;
        int after;
    } cases[] = {{-1, false, 240}, {100, false, 220}, {650, false, 720}, {800, false, 800}, {1400, true, 1440}};
    for (const auto& row : cases) {
        CurrentModel().TimeBrandDealActiveTo.Set(DateTime::Max());
        CurrentModel().ActiveBrandDealType.Set(row.longerBonus ? EBrandDealType::LongerBonus : EBrandDealType::None);
        CurrentModel().ShootingDayExpiredTime = DeviceClock::Now().AddMinutes(row.before);
        ShootingDayManager::Instance().OkPopupClickAction();
        EXPECT_NEAR(ShootingDayManager::TimeLeft().TotalMinutes(), row.after, 0.1) << row.before;
    }
}

TEST_F(ShootingDay, AnExtensionRestoresALostPerkAndTakesUpTheBoughtOffer)
{
    ShootingDayManager& day = ShootingDayManager::Instance();
    const auto income = [] { return CurrentConfig().GetBuildingIncome(2, 1, 1, {}, 0, false, false).ToInt(); };
    const int plain = income();
    // Only the end time is set, so the day runs with no perk behind it and the click has to bring
    // one.
    CurrentModel().ShootingDayExpiredTime = DeviceClock::Now().AddHours(1);
    day.OkPopupClickAction();
    EXPECT_EQ(income(), 2 * plain);

    CurrentModel().SpecialOfferDeliveriesProfitsActive.Set(true);
    day.OkPopupClickAction();
    EXPECT_EQ(income(), 4 * plain);
    EXPECT_EQ(day.CurrentBonus.Value(), 4);

    day.ForceMoviesEnd();
    EXPECT_EQ(income(), plain);
}

} // namespace
} // namespace vantor
