/*
 * Starts rewarded videos and turns what the network reports into the static events that
 * transactions listen to, recording analytics on the way. IronSourceManager calls the OnRewardedAd
 * handlers. The reward and the closing arrive separately, so a flag carries the first over to the
 * second, where success or cancellation is decided.
 */
#include "shop/ads/AdsManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "platform/ads/RewardedVideoAgent.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/device/Device.h"
#include "shop/ads/IronSourceManager.h"
#include "ui/sound/OptionsManager.h"

namespace vantor {
namespace {

/// Adds what every event of the network carries; `timed` is for those of a request.
void RecordAdEvent(std::string_view name, std::vector<Json::Member> parameters, bool timed)
{
    if (timed)
        parameters.emplace_back("adRequestTimeMs", 1);
    // The fixed values go between the two request fields, so a timed event carries both of those
    // and an untimed one neither.
    parameters.insert(parameters.end(), {{"adProvider", "ADMOB"},
                                         {"adProviderVersion", "1"},
                                         {"adSdkVersion", "1"},
                                         {"adStatus", "1"},
                                         {"adType", "VIDEO"}});
    if (timed)
        parameters.emplace_back("adWaterfallIndex", 0);
    parameters.emplace_back("platform", Device::Platform() == EPlatform::Android ? "ANDROID_MOBILE" : "IOS_MOBILE");

    Json event = Json::Object();
    event.Members() = std::move(parameters);
    AnalyticsClient::RecordEvent(name, event);
}

} // namespace

VANTOR_COMPONENT(AdsManager);

Routine AdsManager::UntilVideoIsReady()
{
    while (!isRewardeVideoReady())
        co_await Seconds(0.5f);
}

void AdsManager::ShowRewardedAd()
{
    // Cleared before each attempt, so that a reward earned in an earlier video cannot count for
    // this one.
    onCloseRaiseSuccess = false;
    if (RewardedVideoAgent& agent = IronSourceManager::Instance().Agent(); agent.isRewardedVideoAvailable()) {
        agent.showRewardedVideo();
        Log::Info("<color=green>IronSource Rewarded Ad shown.</color>");
    } else {
        Log::Info("<color=green>IronSource Rewarded Ad inavailable.</color>");
        // No closing callback will follow here, so the end of the ad and the error are both
        // signalled at once, before this method returns.
        OptionsManager::Instance().HandleAdFinished();
        RaiseError.Raise();
    }
    Log::Info("<color=green> ShowRewardedAd</color>");
}

void AdsManager::WatchAd(std::string_view name, std::function<void(bool)> onResult)
{
    // Replacing the pointer destroys the previous transaction, so only the latest one is kept. The
    // result is watched before the start because an unavailable video fails during Start itself.
    lastWatched = std::make_unique<WatchAdTransaction>(name);
    Watch(lastWatched->Outcome(), std::move(onResult));
    lastWatched->Start();
}

void AdsManager::OnRewardedAdLoadSuccess()
{
    OnVideoAdReady.Raise();
    RecordAdEvent("adRequest", {{"adProviderError", ""}}, true);
}

void AdsManager::OnRewardedAdLoadFail(const std::string& error)
{
    // A failure also raises the ready event, so that whoever waits for it is told to look again.
    OnVideoAdReady.Raise();
    RecordAdEvent("adRequest", {{"adProviderError", error}}, true);
    RaiseError.Raise();
}

void AdsManager::OnRewardedAdStarted()
{
    onCloseRaiseSuccess = false;
    AdStarted.Raise();
    RecordAdEvent("adShow", {{"adPoint", "0"}}, true);
}

void AdsManager::OnRewardedAdRewardedSuccess()
{
    // Only remembered here: success is raised when the video closes, while RaiseFinished tells
    // listeners of the reward straight away.
    onCloseRaiseSuccess = true;
    RaiseFinished.Raise();
}

void AdsManager::OnRewardedAdClosed()
{
    RecordAdEvent("adClosed", {{"adClicked", onCloseRaiseSuccess}, {"adEcpm", 1}, {"adLeftApplication", false}}, false);
    // Success needs both an earned reward and a listener. With the reward earned but nobody
    // subscribed to RaiseSuccess, RaiseCancelled is raised instead.
    OptionsManager::Instance().HandleAdFinished();
    (onCloseRaiseSuccess && RaiseSuccess.HasSubscribers() ? RaiseSuccess : RaiseCancelled).Raise();
}

} // namespace vantor
