/*
 * Checks how game events reach the outside services: reminders, advertising and attribution
 * reports, and gifts between players. The fixture records the name of each local service call, so
 * a test can count reports without knowing who sent them. Gift errands end in the background, and
 * GiftsWaitingFor steps the game until its own has been answered. Reminders are read from the
 * notifier's pending alarms.
 */
#include "events/deals/BrandDealManager.h"
#include "model/ModelManager.h"
#include "platform/notifications/Notifier.h"
#include "platform/services/LocalService.h"
#include "platform/storage/Preferences.h"
#include "services/attribution/TenjinManager.h"
#include "services/notifications/LocalNotificationBackend.h"
#include "services/social/FacebookManager.h"
#include "shop/ads/AdsManager.h"
#include "support/GameTest.h"

#include <thread>

namespace vantor {
namespace {

using Names = std::vector<std::string>;
using enum ELocalNotificationType;

class ServicesTest : public GameTest {
protected:
    ServicesTest()
    {
        owner.Watch(LocalService::Called,
                    [this](std::string_view, std::string_view call, const Json&) { calls.emplace_back(call); });
    }

    // Alarms are told apart by their localised text, so a type is found through the body that
    // GetLocale gives for it.
    static std::vector<DateTime> DueTimesOf(ELocalNotificationType type)
    {
        std::vector<DateTime> times;
        for (const Notifier::Alarm& alarm : Notifier::Pending())
            if (alarm.notification.body == GetLocale(type))
                times.push_back(alarm.due);
        return times;
    }

    /// What the cloud holds once every errand given so far has ended.
    Names GiftsWaitingFor(const std::string& recipient, GiftPost& post)
    {
        std::optional<Names> found;
        post.Visit(recipient, [&](GiftPost::Record& record) { found = record ? record->GiftsSendToMe : Names{}; });
        // Gives the errand up to 300 frames of 10 ms, about three seconds. If it has not ended by
        // then, value() throws and the test fails instead of hanging.
        for (int frame = 0; frame < 300 && !found; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Step();
        }
        return found.value();
    }

    // Members are destroyed in reverse order, so owner, which holds the watch, goes before the
    // list its callback fills.
    Names calls;
    Owner owner;
};

TEST_F(ServicesTest, LeavingSchedulesRemindersAndComingBackCancelsItsOwn)
{
    // The deal begins at 03:20 the next day. Its reminder is expected four hours later, at 07:20,
    // and not in the night.
    const DateTime night = DeviceClock::Now().Date().AddDays(1).AddMinutes(200);
    BrandDealData deal = BrandDealManager::Instance().NextOrActiveBrandDeal.Value().value();
    deal.NextOccurence = night;
    BrandDealManager::Instance().NextOrActiveBrandDeal.Set(deal);
    CurrentModel().GetOrCreateMapPlotData(0).constructionLevel.Set(500);

    scene->Pause();
    EXPECT_EQ(Notifier::Pending().size(), 8u);
    EXPECT_EQ(Preferences::GetInt("NotificationsLastIDKey"), 8);
    EXPECT_NEAR((DueTimesOf(BrandDeal).at(0) - night).TotalHours(), 4, 0.01);
    EXPECT_NEAR((DueTimesOf(GameLeave).at(0) - DeviceClock::Now()).TotalMinutes(), 30, 0.1);

    scene->Resume();
    // Three of the eight reminders are cancelled on return, and the five types listed below stay.
    EXPECT_EQ(Notifier::Pending().size(), 5u);
    for (const auto kept : {DailyRewards24, DailyRewards72, PartyTime48, PartyTime96, BrandDeal})
        EXPECT_EQ(DueTimesOf(kept).size(), 1u) << NameOf(kept);

    // Four more pauses add four deal reminders to the one that stayed, which makes five.
    for (int pause = 0; pause < 8; ++pause)
        pause % 2 == 0 ? scene->Pause() : scene->Resume();
    // Each pause adds a reminder of the next deal, and the earlier ones stay.
    EXPECT_EQ(DueTimesOf(BrandDeal).size(), 5u);
    const Json cache = Json::Parse(Preferences::GetText("NotificationsIDKey"));
    // Five pauses of eight reminders use more ids than the 15 kept here. The counter holds the
    // next free id, so the newest kept one is one lower.
    EXPECT_EQ(cache.Members().size(), 15u);
    EXPECT_TRUE(cache.Has(std::to_string(Preferences::GetInt("NotificationsLastIDKey") - 1)));
}

TEST_F(ServicesTest, APaidVideoIsReportedOnceToEachServiceAfterAReload)
{
    // The reload sets the managers up a second time. A subscription left over from the first scene
    // would make an event count twice.
    scene->Reload();
    for (int frame = 0; frame < 120; ++frame)
        Step();
    calls.clear();
    AdsManager::RaiseSuccess.Raise();
    for (const char* event : {"fb_ad_view", "af_ad_view", "success_video_ad"})
        EXPECT_EQ(std::ranges::count(calls, event), 1) << event;
}

TEST_F(ServicesTest, RunsAndLevelsAreReportedEverMoreThinly)
{
    // The gaps grow with the count: 5 is reported but 105 is not, and likewise level 45 but not
    // 50.
    for (const int count : {3, 4, 5, 6, 10, 100, 105})
        TenjinManager::Instance().TrySendGamesRunsCountEvent(count);
    for (const int level : {10, 11, 15, 45, 50})
        TenjinManager::Instance().TrySendLevelUpEvent(level);
    EXPECT_EQ(calls, (Names{"3_games_completed", "5_games_completed", "10_games_completed", "100_games_completed",
                            "level_10", "level_15", "level_45"}));
}

TEST_F(ServicesTest, GiftsAreStoredOnceAndChangesGivenTogetherAllLast)
{
    GiftPost post;
    for (const char* sender : {"a", "b", "a", "c"})
        post.Deliver(sender, "me");
    EXPECT_EQ(GiftsWaitingFor("me", post), (Names{"a", "b", "c"}));

    for (const char* sender : {"a", "c"})
        post.Visit("me", [=](GiftPost::Record& record) { std::erase(record.value().GiftsSendToMe, sender); });
    EXPECT_EQ(GiftsWaitingFor("me", post), Names{"b"});
}

} // namespace
} // namespace vantor
