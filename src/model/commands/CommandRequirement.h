#pragma once

#include "core/numbers/BigNumberModel.h"
#include "engine/reactive/Owner.h"
#include "engine/reactive/Stream.h"

namespace vantor {

/// A condition that follows the values it depends on for as long as its command lives.
class CommandRequirement {
public:
    using Ptr = std::unique_ptr<CommandRequirement>;

    /// `details` is what the condition was made from, for the log.
    CommandRequirement(std::string name, const Stream<bool>& condition, Json details = Json::Object());
    /// A condition that never changes.
    CommandRequirement(std::string name, bool met);

    const Property<bool>& Met() const { return met; }
    std::string DebugString() const { return name + " " + details.Dump(); }

    static Ptr ForCollectCashFromBuilding(int plotID);
    static Ptr ForCollectFameFromBuilding(const BigNumberModel& fame);
    static Ptr ForBuyPlotCommand(int plotID);
    static Ptr ForBuildNewBuildingOnPlot(const BigNumberModel& price);
    static Ptr ForBuildingUpgrade(int plotID);
    /// Defined beside the calendar, whose counts it watches.
    static Ptr ForClaimDailyReward();
    static Ptr ForFastForwardDailyClaimReward();
    static Ptr ForBrandDealActivate();

private:
    std::string name;
    Json details;
    Property<bool> met;
    Owner subscriptions;
};

} // namespace vantor
