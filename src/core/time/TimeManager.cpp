/*
 * Supplies the current time and owns the countdowns, which are shared with callers under a key.
 * Init announces the clock through Service, and that is what lets countdowns begin to follow it,
 * including those created earlier.
 */
#include "core/time/TimeManager.h"

#include "core/startup/Service.h"
#include "devtools/console/CheatsManager.h"
#include "engine/scene/Bindings.h"

namespace vantor {

VANTOR_COMPONENT(TimeManager);

DateTime TimeManager::GetNow()
{
    const CheatsManager* cheats = CheatsManager::FindInstance();
    return DeviceClock::Now() + TimeSpan::FromHours(cheats ? cheats->TimeFWD() : 0);
}

void TimeManager::Init(bool)
{
    initializationState.Set(EManagerInitState::Initialized);
    Service<TimeManager>::SetImplementation(*this, true);
}

std::shared_ptr<Countdown> TimeManager::CreateCountdown(const std::string& key, DateTime countdownTo, bool autoDispose)
{
    // For a known key, both the new date and autoDispose are ignored.
    if (const auto found = Countdowns.find(key); found != Countdowns.end())
        return found->second;
    auto countdown = Countdowns[key] = std::make_shared<Countdown>(countdownTo);
    // The release goes through Invoke and not straight from the callback, because Dispose drops
    // the subscribers of Finished, which is just then notifying them.
    if (autoDispose)
        countdown->Watch(FirstTrue(countdown->Finished),
                         Guard([this, key] { Invoke(0, [this, key] { ReleaseCountdown(key); }); }));
    return countdown;
}

std::shared_ptr<Countdown> TimeManager::GetCountdown(const std::string& key) const
{
    if (const auto found = Countdowns.find(key); found != Countdowns.end())
        return found->second;
    Log::Warning("Couldn't find countdown for key `{}`", key);
    return nullptr;
}

void TimeManager::ReleaseCountdown(const std::string& key)
{
    // The key is free again before Dispose runs, and an unknown key does nothing. Callers may
    // still hold the countdown, but it no longer updates.
    if (const auto released = Countdowns.extract(key))
        released.mapped()->Dispose();
}

} // namespace vantor
