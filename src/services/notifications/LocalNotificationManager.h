#pragma once

#include "core/startup/ManagerBase.h"
#include "services/notifications/LocalNotificationBackend.h"

#include <memory>

namespace vantor {

/// Decides which reminders the device shows: four after the first start, and more each time the player leaves.
class LocalNotificationManager final : public ManagerBase {
public:
    void Init(bool retry) override;

    /// For the developer console: a notification in half a minute.
    void Test();

private:
    void OnPause() override;
    void OnResume() override;

    bool IsReady() const { return initializationState.Value() == EManagerInitState::Initialized; }
    void SendIn(int minutes, ELocalNotificationType type);
    void RemindNewPlayer();
    void RemindOfNextDeal();

    std::unique_ptr<ILocalNotificationBackend> backend;
};

} // namespace vantor
