#pragma once

#include "engine/base/DateTime.h"
#include "engine/reactive/Owner.h"
#include "engine/reactive/Property.h"

#include <memory>

namespace vantor {

/// Follows the game's clock towards a date, from the moment that there is a clock. Past the date it runs negative.
class Countdown final : public Owner, public std::enable_shared_from_this<Countdown> {
public:
    explicit Countdown(DateTime toDate);

    const DateTime toDate;
    Property<TimeSpan> RemainingTime;
    Property<bool> Finished;

    /// Stops both properties and lets their subscribers go.
    void Dispose();

private:
    void Follow(DateTime now);
};

} // namespace vantor
