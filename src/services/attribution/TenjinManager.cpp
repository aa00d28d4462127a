/*
 * Reports runs, levels and video ads to an attribution client as event names without parameters.
 * Init connects the client, asks for the advertising id just to log it, and subscribes to ads once
 * the game is ready. Counts and levels pass a filter first; whatever is let through ends in
 * SendEvent.
 */
#include "services/attribution/TenjinManager.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/attribution/AttributionClient.h"
#include "platform/storage/Settings.h"
#include "shop/ads/AdsManager.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr float AdvertisingIdTimeLimit = 5;

const AttributionClient client("tenjin");

bool IsMultiple(int value, int step)
{
    // The zero check prevents a division by zero, and makes an offset of 0 mean "no periodic
    // events".
    return step != 0 && value % step == 0;
}

void LogAnswer(const AdvertisingId& answer)
{
    Log::Info("[TanjinManager] AdvertisingId {}, tracking {} {}", answer.id,
              answer.trackingEnabled ? "enabled" : "disabled",
              answer.error.empty() ? "" : ", error code " + answer.error);
}

} // namespace

VANTOR_COMPONENT(TenjinManager);

void TenjinManager::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(allCharacterLevelUpEventSendToLevel, characterLevelUpEventSendOffset, maximumTrackedCharacterLevel);
    EXPOSE_FIELDS(whenSendEvent, gamesRunOffset, maxiumumTrackedGamesRunCount);
}

void TenjinManager::Init(bool)
{
    client.Connect(Settings::Get<AttributionSettings>("attribution").API_KEY);
    LogAdvertisingId();
    initializationState.Set(EManagerInitState::Initialized);
    Watch(InitGameBehaviour::WhenReady(), [this] {
        Watch(AdsManager::RaiseSuccess, [this] { SendSuccessVideoAdEvent(); });
        Watch(AdsManager::RaiseCancelled, [this] { SendCanceledVideoAdEvent(); });
        Watch(AdsManager::AdStarted, [this] { SendStardVideoAdEvent(); });
    });
}

void TenjinManager::LogAdvertisingId()
{
    // The timer is set before the request so that even an immediate answer finds it to cancel. The
    // limit doesn't end the request: an answer that comes later is still logged, after the
    // timeout.
    Invoke(AdvertisingIdTimeLimit, [] { LogAnswer({.error = "timeout"}); });
    AdvertisingId::Request(Guard([this](const AdvertisingId& answer) {
        CancelInvokes();
        LogAnswer(answer);
    }));
}

bool TenjinManager::CanSendGamesRunCountEvent(int count) const
{
    if (count > maxiumumTrackedGamesRunCount)
        return false;
    // Listed counts are sent exactly, and multiples of the offset only beyond the largest of them.
    // With the list 1, 3, 10, an offset of 5 and a maximum of 50, the counts 3, 10, 15 and 50 are
    // sent, but 5 and 55 are not.
    const int lastListed = whenSendEvent.empty() ? 0 : std::ranges::max(whenSendEvent);
    return (count > lastListed && IsMultiple(count, gamesRunOffset)) || std::ranges::count(whenSendEvent, count) > 0;
}

void TenjinManager::TrySendGamesRunsCountEvent(int count) const
{
    if (CanSendGamesRunCountEvent(count))
        SendEvent(fmt::format("{}_games_completed", count));
}

void TenjinManager::TrySendLevelUpEvent(int level) const
{
    // Unlike the maximum for runs, this one is exclusive. With every level sent up to 10, an
    // offset of 5 and a maximum of 50, levels 7 and 15 are sent, but 12 and 50 are not.
    if (level < maximumTrackedCharacterLevel &&
        (level <= allCharacterLevelUpEventSendToLevel || IsMultiple(level, characterLevelUpEventSendOffset)))
        SendEvent(fmt::format("level_{}", level));
}

void TenjinManager::SendVideoAdEvent(std::string_view kind) const
{
    SendEvent(fmt::format("{}_video_ad", kind));
}

void TenjinManager::SendEvent(const std::string& eventName) const
{
    Log::Info("[TanjinManager] sent event {}", eventName);
    client.Send(eventName);
}

} // namespace vantor
