/*
 * Keeps the pending alarms in a JSON file that is read anew for each request. Scheduling and
 * cancelling both note the call and then rewrite the list through Replace, so an id occurs in it
 * at most once.
 */
#include "platform/notifications/Notifier.h"

#include "engine/base/Log.h"
#include "engine/serial/Codec.h"
#include "platform/services/LocalService.h"
#include "platform/storage/DataFolder.h"

namespace vantor::Notifier {
namespace {

constexpr std::string_view File = "notifications.json";

const LocalService service("notifications");

void Replace(int id, const std::optional<Alarm>& alarm)
{
    // A service that is set to misbehave has noted the call, but the file stays as it was.
    if (service.Mode() != EServiceMode::Work)
        return;
    std::vector<Alarm> alarms = Pending();
    std::erase_if(alarms, [id](const Alarm& pending) { return pending.notification.ID == id; });
    if (alarm)
        alarms.push_back(*alarm);
    DataFolder::Write(File, ToJson(alarms).Dump());
}

} // namespace

void Register()
{
    service.Note("Register");
}

void SendNotificationDelay(const Notification& notification, std::int64_t delayInMiliseconds)
{
    // The cast comes before the division to keep fractions: 1500 gives 1.5 seconds, not 1.
    const DateTime due = DeviceClock::Now().AddSeconds(static_cast<double>(delayInMiliseconds) / 1000);
    service.Note("Send", Json::Object({{"id", notification.ID}, {"delay", delayInMiliseconds}}));
    Replace(notification.ID, Alarm{due, notification});
}

void CancelScheduledNotification(int id)
{
    service.Note("Cancel", Json::Object({{"id", id}}));
    Replace(id, std::nullopt);
}

std::vector<Alarm> Pending()
{
    std::vector<Alarm> alarms;
    try {
        alarms = FromJson<std::vector<Alarm>>(Json::Parse(DataFolder::Read(File).value_or("[]")));
    } catch (const JsonError& error) {
        Log::Warning("The pending notifications are lost: {}", error.what());
    }
    // Alarms that are past due leave only this copy; the file loses them at the next Replace.
    std::erase_if(alarms, [](const Alarm& alarm) { return alarm.due < DeviceClock::Now(); });
    return alarms;
}

} // namespace vantor::Notifier
