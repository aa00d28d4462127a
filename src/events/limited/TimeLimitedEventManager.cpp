/*
 * Asks the cloud for all time-limited events and keeps the config name of the first one that is
 * running now. Success and failure both end in Finish, which marks the manager initialized and
 * then calls back whoever started it.
 */
#include "events/limited/TimeLimitedEventManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "model/cloud/Connector.h"

#include <algorithm>

namespace vantor {

VANTOR_COMPONENT(TimeLimitedEventManager);

bool TimeLimitedEvent::Equals(const TimeLimitedEvent& other) const
{
    // Two records that both lack an id are unequal, so such a record does not even equal itself.
    return !other.ID.empty() && ID == other.ID && StartTime == other.StartTime && EndTime == other.EndTime &&
           ConfigName == other.ConfigName;
}

void TimeLimitedEventManager::Init(std::function<void()> onInit, bool, const std::vector<std::any>&)
{
    onFinished = std::move(onInit);
    initializationState.Set(EManagerInitState::Ongoing);
    Connector::I()->DB().GetAll<TimeLimitedEvent>(
        Guard([this](const std::vector<TimeLimitedEvent>& events) { HandleOnSuccessLoadCallback(events); }),
        Guard([this](const CloudError& error) { HandleOnFailureCallback(error); }));
}

void TimeLimitedEventManager::HandleOnSuccessLoadCallback(const std::vector<TimeLimitedEvent>& events)
{
    // The clock is read once, so all events are judged at the same moment. An event from 10:00 to
    // 12:00 matches at 10:00 but no longer at 12:00.
    const auto inProgress = [now = DeviceClock::Now()](const TimeLimitedEvent& event) {
        return event.StartTime <= now && now < event.EndTime;
    };
    if (const auto event = std::ranges::find_if(events, inProgress); event != events.end())
        configName = event->ConfigName;
    Finish();
}

void TimeLimitedEventManager::HandleOnFailureCallback(const std::exception& error)
{
    Log::Warning("Cannot read the time-limited events: {}", error.what());
    Finish();
}

void TimeLimitedEventManager::Finish()
{
    // The state changes before the callback runs, so code in the callback already sees a finished
    // manager.
    initializationState.Set(EManagerInitState::Initialized);
    onFinished();
}

} // namespace vantor
