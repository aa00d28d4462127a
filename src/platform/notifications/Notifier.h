#pragma once

#include "engine/base/DateTime.h"
#include "engine/serial/Record.h"

#include <vector>

namespace vantor {

struct Notification {
    std::string body;
    std::string title;
    /// The names of the large icon, the small one and the sound.
    std::string image_l;
    std::string image_s;
    std::string sound;
    /// The vibration's pattern, in milliseconds.
    std::vector<std::int64_t> vib;
    int ID = 0;
    VANTOR_FIELDS(body, title, image_l, image_s, sound, vib, ID)
};

/// The device's alarm clock for notifications. A desktop shows nothing for a game that is closed, so this one keeps
/// what is pending in "notifications.json" and forgets each when its time has passed.
namespace Notifier {

struct Alarm {
    DateTime due;
    Notification notification;
    VANTOR_FIELDS(due, notification)
};

void Register();
/// Takes the place of a pending one with the same id.
void SendNotificationDelay(const Notification& notification, std::int64_t delayInMiliseconds);
void CancelScheduledNotification(int id);

std::vector<Alarm> Pending();

} // namespace Notifier
} // namespace vantor
