/*
 * Connects an attribution client at start-up and hands it the milestones prepared by the base
 * class. MilestoneReporter's Send prefixes the name and keys before it calls TrackEvent, so the
 * names sent and logged here are already complete, such as "af_ad_view".
 */
#include "services/attribution/AppsFlyerManager.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "platform/attribution/AttributionClient.h"
#include "platform/device/Device.h"
#include "platform/storage/Settings.h"
#include "shop/ads/AdsManager.h"

namespace vantor {
namespace {

const AttributionClient client("appsflyer");

#ifdef NDEBUG
constexpr bool IsDebugBuild = false;
#else
constexpr bool IsDebugBuild = true;
#endif

} // namespace

VANTOR_COMPONENT(AppsFlyerManager);

void AppsFlyerManager::Init(bool)
{
    const auto settings = Settings::Get<AttributionSettings>("attribution");
    client.Connect(settings.APPSFLYER_DEV_KEY,
                   Json::Object({{"debug", Device::IsDevelopmentEnvironment() || IsDebugBuild},
                                 {"appId", settings.ANDROID_PACKAGE_NAME},
                                 {"callbacks", "AppsFlyerTrackerCallbacks"}}));
    // Two nested watches: the one for ads is made only once the game reports itself ready, so
    // start-up does not depend on the ads manager being there.
    Watch(InitGameBehaviour::WhenReady(),
          [this] { Watch(AdsManager::RaiseSuccess, [this] { SendSuccessVideoAdEvent(); }); });
    initializationState.Set(EManagerInitState::Initialized);
}

void AppsFlyerManager::TrackEvent(const std::string& eventName, const Parameters& eventParams)
{
    client.Send(eventName, ToJson(eventParams));
    Log::Info("Sending AppsFlyer event: {}", eventName);
}

} // namespace vantor
