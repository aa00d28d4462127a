#pragma once

#include "core/startup/DataProviderManagerBase.h"
#include "engine/base/DateTime.h"
#include "engine/serial/Record.h"

namespace vantor {

/// A stretch of the device's local time in which another game definition is meant to hold.
struct TimeLimitedEvent {
    static constexpr std::string_view TableName = "TLE";

    std::string ID;
    DateTime StartTime;
    /// The first moment at which it is over.
    DateTime EndTime;
    std::string ConfigName;
    VANTOR_FIELDS(ID, StartTime, EndTime, ConfigName)

    /// A record without an id equals none.
    bool Equals(const TimeLimitedEvent& other) const;
};

/// Finds the event in progress in the cloud, and offers its definition's name. It is not in the start-up chain.
class TimeLimitedEventManager final : public DataProviderManagerBase {
public:
    using DataProviderManagerBase::Init;
    /// Finishes whether or not the cloud answers.
    void Init(std::function<void()> onInit, bool retry, const std::vector<std::any>& parameters) override;
    /// Empty while no event is in progress.
    std::any GetData() override { return &configName; }

private:
    void HandleOnSuccessLoadCallback(const std::vector<TimeLimitedEvent>& events);
    void HandleOnFailureCallback(const std::exception& error);
    void Finish();

    std::string configName;
    std::function<void()> onFinished;
};

} // namespace vantor
