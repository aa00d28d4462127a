/*
 * Waits for a TimeManager to be announced, then derives both properties anew from each time it
 * gives. Nothing is counted down, so a clock that is set back can make Finished false again.
 */
#include "core/time/Countdown.h"

#include "core/startup/Service.h"
#include "core/time/TimeManager.h"

namespace vantor {

Countdown::Countdown(DateTime toDate) : toDate(toDate)
{
    Watch(Service<TimeManager>::Ready(),
          [this](const TimeManager* clock) { Watch(clock->Now, [this](DateTime now) { Follow(now); }); });
}

void Countdown::Follow(DateTime now)
{
    // A subscriber may release this countdown.
    const auto keepAlive = weak_from_this().lock();
    RemainingTime.Set(toDate - now);
    // Set after RemainingTime, so that whoever hears of the finish reads the matching remainder.
    // Reaching the date exactly counts as finished.
    Finished.Set(toDate <= now);
}

void Countdown::Dispose()
{
    EndSubscriptions();
    RemainingTime.DropSubscribers();
    Finished.DropSubscribers();
}

} // namespace vantor
