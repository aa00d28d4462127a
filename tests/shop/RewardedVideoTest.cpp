/*
 * Plays the ad network's part by calling its callbacks by hand, and checks which transaction takes
 * each outcome and what it pays. The order of the callbacks decides: a close after a reward is a
 * success, a close without one a cancellation.
 */
#include "model/ModelManager.h"
#include "shop/ads/AdsManager.h"
#include "support/GameTest.h"

namespace vantor {
namespace {

using RewardedVideo = GameTest;

void Reward()
{
    AdsManager::Instance().OnRewardedAdStarted();
    AdsManager::Instance().OnRewardedAdRewardedSuccess();
    AdsManager::Instance().OnRewardedAdClosed();
}

TEST_F(RewardedVideo, PaysItsCasesOnceThoughTheNetworkReportsTheEndTwice)
{
    IModel& model = CurrentModel();
    model.VanityCaseLv1Amount.Set(0);
    model.SpecialOfferChestAfterAdsActive.Set(true);
    model.TimeBrandDealActiveTo.Set(DateTime::Max());
    model.ActiveBrandDealType.Set(EBrandDealType::WeekendDeal);

    WatchAdTransaction video("TEST");
    video.Start();
    Reward();
    // The second close must not pay again: with the offer and the deal on, one video is worth 3
    // cases in all.
    AdsManager::Instance().OnRewardedAdClosed();
    EXPECT_EQ(video.Result.Value(), ETransactionResult::Success);
    EXPECT_EQ(model.VanityCaseLv1Amount.Value(), 3);
}

TEST_F(RewardedVideo, AnOutcomeReachesOnlyItsOwnTransaction)
{
    WatchAdTransaction disposed("TEST"), watched("TEST"), closedUnseen("TEST");
    disposed.Start();
    disposed.Dispose();
    watched.Start();
    Reward();
    closedUnseen.Start();
    AdsManager::Instance().OnRewardedAdClosed();
    // A disposed transaction stays ongoing, though a reward came in after it.
    EXPECT_EQ(disposed.Result.Value(), ETransactionResult::Ongoing);
    EXPECT_EQ(watched.Result.Value(), ETransactionResult::Success);
    EXPECT_EQ(closedUnseen.Result.Value(), ETransactionResult::Cancelled);
}

} // namespace
} // namespace vantor
