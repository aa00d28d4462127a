/*
 * Initialises the video agent on its own node and connects the agent's events to the handlers of
 * AdsManager. Init passes the key and the consent, Start makes the connections, and pausing or
 * resuming the application is passed on to the agent.
 */
#include "shop/ads/IronSourceManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "platform/ads/RewardedVideoAgent.h"
#include "shop/ads/AdsManager.h"

#include <cstdlib>

namespace vantor {
namespace {

/// The environment variable that holds the application's key.
constexpr const char* IRONSOURCE_APP_KEY = "IRONSOURCE_APP_KEY";

void Report(std::string_view what)
{
    Log::Info("<color=green>IronSource {}</color>", what);
}

} // namespace

VANTOR_COMPONENT(IronSourceManager);

RewardedVideoAgent& IronSourceManager::Agent() const
{
    return GetNode().Require<RewardedVideoAgent>();
}

void IronSourceManager::Init(bool)
{
    initializationState.Set(EManagerInitState::Ongoing);
    const char* key = std::getenv(IRONSOURCE_APP_KEY);
    // getenv returns null for an unset variable, and a string cannot be built from null, so an
    // empty key is passed instead.
    Agent().init(key ? key : "", "rewardedvideo");
    Report("Agent initialized properly.");
    Agent().setConsent(true);
    initializationState.Set(EManagerInitState::Initialized);
}

void IronSourceManager::Start()
{
    // Logs an event and forwards it to a handler without arguments. The inner lambda copies the
    // name and the handler, because it outlives this call.
    const auto relay = [this](const Event<>& event, const char* name, void (AdsManager::*handler)()) {
        Watch(event, [=] {
            Report(name);
            (AdsManager::Instance().*handler)();
        });
    };
    relay(Agent().Opened, "RewardedVideoAdOpenedEvent", &AdsManager::OnRewardedAdLoadSuccess);
    relay(Agent().Closed, "RewardedVideoAdClosedEvent", &AdsManager::OnRewardedAdClosed);
    relay(Agent().Started, "RewardedVideoAdStartedEvent", &AdsManager::OnRewardedAdStarted);
    relay(Agent().Ended, "RewardedVideoAdEndedEvent", &AdsManager::OnRewardedAdClosed);
    // Rewarded carries a placement, which does not fit the relay; it is logged and not passed on.
    Watch(Agent().Rewarded, [](const std::string& placement) {
        Report("RewardedVideoAdRewardedEvent");
        Report("placement: " + placement);
        AdsManager::Instance().OnRewardedAdRewardedSuccess();
    });
    // The description and the code are joined into one text, such as "The video could not be
    // played 509" from the built-in agent.
    Watch(Agent().ShowFailed, [](const std::string& description, int code) {
        AdsManager::Instance().OnRewardedAdLoadFail(fmt::format("{} {}", description, code));
    });
}

// The built-in agent stops its countdown while paused, so time spent away does not count as
// watching.
void IronSourceManager::OnPause()
{
    Agent().onApplicationPause(true);
}

void IronSourceManager::OnResume()
{
    Agent().onApplicationPause(false);
}

} // namespace vantor
