/*
 * Gives each scheduled notification the next id, notes it in a list and saves both before handing
 * it to the Notifier, so a later run still knows what may be pending. OnCreate restores the
 * counter and the list, and has to run before anything is scheduled or cancelled. Pausing and
 * quitting save them again.
 */
#include "services/notifications/NotificationCustomPlugin.h"

#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "platform/storage/Preferences.h"

#include <algorithm>
#include <span>

namespace vantor {
namespace {

constexpr std::string_view LastIdKey = "NotificationsLastIDKey";
constexpr std::string_view CacheKey = "NotificationsIDKey";

std::vector<Notification> StoredCache()
{
    try {
        const Json stored = Json::Parse(Preferences::GetText(CacheKey, "{}"));
        std::vector<Notification> cache;
        for (const auto& [id, notification] : stored.Members())
            cache.push_back(FromJson<Notification>(notification));
        return cache;
    } catch (const JsonError&) {
        // Unreadable stored data counts as an empty list; the id counter has its own key and goes
        // on regardless.
        return {};
    }
}

} // namespace

VANTOR_COMPONENT(NotificationCustomPlugin);

void NotificationCustomPlugin::OnCreate()
{
    LastID = Preferences::GetInt(LastIdKey);
    NotificationsIDs = StoredCache();
    Notifier::Register();
}

// A pause schedules too, and may be the last thing that a run does: hence the save.
void NotificationCustomPlugin::ScheduleNotification(Notification& notification, std::int64_t delayInMiliseconds)
{
    notification.ID = LastID++;
    AddNotificationToCashe(notification);
    SaveValues();
    Notifier::SendNotificationDelay(notification, delayInMiliseconds);
}

bool NotificationCustomPlugin::IsCached(int id) const
{
    return std::ranges::count(NotificationsIDs, id, &Notification::ID) > 0;
}

void NotificationCustomPlugin::AddNotificationToCashe(const Notification& notification)
{
    if (IsCached(notification.ID))
        return Log::Error("added notification with same ID");
    NotificationsIDs.push_back(notification);
}

void NotificationCustomPlugin::CancelSheduledNotification(const Notification& notification)
{
    // Cancelled before the entry is erased, because this call checks the list and would skip an id
    // already gone.
    CancelSheduledNotificationNoRemove(notification.ID);
    std::erase_if(NotificationsIDs, [id = notification.ID](const Notification& cached) { return cached.ID == id; });
}

void NotificationCustomPlugin::CancelSheduledNotificationNoRemove(int id) const
{
    if (IsCached(id))
        CancelSheduledNotification(id);
}

void NotificationCustomPlugin::CancelAllScheduledNotifications()
{
    // The exchange empties the list first, and the loop runs over the old contents.
    for (const Notification& notification : std::exchange(NotificationsIDs, {}))
        CancelSheduledNotification(notification.ID);
}

void NotificationCustomPlugin::SaveValues() const
{
    Json cache = Json::Object();
    // Only the newest entries are written: with 20 kept, the first 5 are left out. With 4 kept,
    // min gives 4, since last() must not ask for more than there are.
    for (const auto& kept : std::span(NotificationsIDs).last(std::min(NotificationsIDs.size(), CacheLimit)))
        cache.Set(std::to_string(kept.ID), ToJson(kept));
    Preferences::Set(LastIdKey, LastID);
    Preferences::Set(CacheKey, cache.Dump());
}

} // namespace vantor
