#pragma once

#include "core/startup/ManagerBase.h"
#include "core/time/Countdown.h"

#include <map>

namespace vantor {

/// The game's clock: the device's local time, plus the hours that the developer console adds.
class TimeManager final : public ManagerBase, public SceneInstance<TimeManager> {
public:
    /// Set once a frame.
    Property<DateTime> Now{GetNow()};

    static DateTime GetNow();

    void Init(bool retry) override;

    /// A key that is registered keeps its countdown, and that keeps its date.
    std::shared_ptr<Countdown> CreateCountdown(const std::string& key, DateTime countdownTo, bool autoDispose = false);
    /// Warns and gives null for a key that is not registered.
    std::shared_ptr<Countdown> GetCountdown(const std::string& key) const;
    void ReleaseCountdown(const std::string& key);

private:
    void Update() override { Now.Set(GetNow()); }

    std::map<std::string, std::shared_ptr<Countdown>> Countdowns;
};

} // namespace vantor
