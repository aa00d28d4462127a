/*
 * Schedules and cancels notifications by type on top of a plugin that knows them by number. Send
 * looks up the text, schedules the notification and stores its id under the type; Cancel reads
 * that id back.
 */
#include "services/notifications/LocalNotificationBackend.h"

#include "engine/base/Log.h"
#include "platform/storage/Preferences.h"
#include "services/notifications/NotificationCustomPlugin.h"
#include "ui/localization/Texts.h"

namespace vantor {
namespace {

std::string KeyOf(ELocalNotificationType type)
{
    // The key is built from the enumerator's name, as in "_notif_GameOff". Reordering the enum is
    // harmless, but renaming a type loses track of the id stored for it.
    return fmt::format("_notif_{}", NameOf(type));
}

} // namespace

std::string GetLocale(ELocalNotificationType type)
{
    using enum ELocalNotificationType;
    switch (type) {
    case TheMovies: return GetTextFromLockit("NOTIFY_THE_MOVIES");
    case DailyRewards24: return GetTextFromLockit("NOTIFY_DAILY_REWARDS_24");
    case DailyRewards72: return GetTextFromLockit("NOTIFY_DAILY_REWARDS_72");
    case PartyTime48: return GetTextFromLockit("NOTIFY_PARTY_TIME_48");
    case PartyTime96: return GetTextFromLockit("NOTIFY_PARTY_TIME_96");
    case StaffShortage: return GetTextFromLockit("NOTIFY_STAFF_SHORTAGE");
    case GameLeave: return GetTextFromLockit("NOTIFY_GAME_LEAVE");
    case NewBuilding: return GetTextFromLockit("NOTIFY_NEW_BUILDING");
    case DailyRewards: return GetTextFromLockit("NOTIFY_DAILY_REWARDS");
    case BrandDeal: return GetTextFromLockit("NOTIFY_BRAND_DEAL");
    case DiamondsSale: return GetTextFromLockit("NOTIFY_DIAMONDS_SALE");
    case BoostsSale: return GetTextFromLockit("NOTIFY_BOOSTS_SALE");
    case GameOff: return GetTextFromLockit("NOTIFY_GAME_OFF");
    // None and SpecialOffer end here. So does a new type until it is given a case, and its
    // notification would then have an empty body.
    default: return "";
    }
}

void NotificationsPPrefsIDStorage::Store(ELocalNotificationType type, int id) const
{
    Preferences::Set(KeyOf(type), id);
}

std::optional<int> NotificationsPPrefsIDStorage::Restore(ELocalNotificationType type) const
{
    // A type never stored gives no value, which keeps it apart from a stored id of 0.
    return Preferences::Has(KeyOf(type)) ? std::optional(Preferences::GetInt(KeyOf(type))) : std::nullopt;
}

void GooglePlayLocalNotificationBackend::Send(ELocalNotificationType type, TimeSpan delay)
{
    Notification notification{.body = GetLocale(type),
                              .title = "Vantor",
                              .image_l = "ic_large",
                              .image_s = "ic_stat_ic_notification",
                              .sound = "slow_spring_board",
                              .vib = {1000, 1000, 1000, 500, 500}};
    Log::Info("<LN> Push in SEND: {} {}", notification.body, NameOf(type));
    // Ticks become whole milliseconds: 1.5 seconds give 1500. A time already past yields a
    // negative delay, which is raised to 0.
    const std::int64_t milliseconds = std::max<std::int64_t>(0, delay.Ticks / (TimeSpan::TicksPerSecond / 1000));
    NotificationCustomPlugin::Instance().ScheduleNotification(notification, milliseconds);
    // Read after scheduling, as the initialiser above sets no id. Storing overwrites the type's
    // previous one.
    storage.Store(type, notification.ID);
}

void GooglePlayLocalNotificationBackend::Cancel(ELocalNotificationType type)
{
    // The stored id is not removed, so a second call cancels the same id again. A type that was
    // never sent is skipped.
    if (const std::optional<int> id = storage.Restore(type))
        NotificationCustomPlugin::CancelSheduledNotification(*id);
}

void GooglePlayLocalNotificationBackend::CancelAll()
{
    NotificationCustomPlugin::Instance().CancelAllScheduledNotifications();
}

} // namespace vantor
