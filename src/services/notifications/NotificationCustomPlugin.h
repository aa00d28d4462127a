#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"
#include "platform/notifications/Notifier.h"

namespace vantor {

/// Hands out the ids of notifications and remembers the latest ones, so that a later run can cancel them.
class NotificationCustomPlugin final : public Component, public SceneInstance<NotificationCustomPlugin> {
public:
    /// Gives the notification its id.
    void ScheduleNotification(Notification& notification, std::int64_t delayInMiliseconds);

    static int GetNotificationID(const Notification& notification) { return notification.ID; }
    /// These two leave alone what the cache does not hold.
    void CancelSheduledNotification(const Notification& notification);
    void CancelSheduledNotificationNoRemove(int id) const;
    static void CancelSheduledNotification(int id) { Notifier::CancelScheduledNotification(id); }
    void CancelAllScheduledNotifications();

private:
    static constexpr std::size_t CacheLimit = 15;

    void OnCreate() override;
    void OnPause() override { SaveValues(); }
    void OnQuit() override { SaveValues(); }

    bool IsCached(int id) const;
    void AddNotificationToCashe(const Notification& notification);
    void SaveValues() const;

    /// The next id.
    int LastID = 0;
    /// Oldest first.
    std::vector<Notification> NotificationsIDs;
};

} // namespace vantor
