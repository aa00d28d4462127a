#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"

namespace vantor {

VANTOR_ENUM(ELocalNotificationType, None, TheMovies, DailyRewards24, DailyRewards72, PartyTime48, PartyTime96,
            StaffShortage, GameLeave, NewBuilding, DailyRewards, BrandDeal, SpecialOffer, DiamondsSale, BoostsSale,
            GameOff);

/// The notification's text in the player's language; empty for a type that has none.
std::string GetLocale(ELocalNotificationType type);

/// The id of the newest notification of each type.
class NotificationsPPrefsIDStorage {
public:
    void Store(ELocalNotificationType type, int id) const;
    std::optional<int> Restore(ELocalNotificationType type) const;
};

class ILocalNotificationBackend {
public:
    virtual ~ILocalNotificationBackend() = default;

    virtual void Init() {}
    /// An earlier notification of the type stays, but can no longer be cancelled by its type.
    virtual void Send(ELocalNotificationType type, TimeSpan delay) = 0;
    void Send(ELocalNotificationType type, DateTime at) { Send(type, at - DeviceClock::Now()); }
    virtual void Cancel(ELocalNotificationType type) = 0;
    virtual void CancelAll() = 0;
};

class GooglePlayLocalNotificationBackend final : public ILocalNotificationBackend {
public:
    void Send(ELocalNotificationType type, TimeSpan delay) override;
    void Cancel(ELocalNotificationType type) override;
    void CancelAll() override;

private:
    NotificationsPPrefsIDStorage storage;
};

class NullLocalNotificationBackend : public ILocalNotificationBackend {
public:
    void Send(ELocalNotificationType, TimeSpan) override {}
    void Cancel(ELocalNotificationType) override {}
    void CancelAll() override {}
};

/// The game schedules nothing through iOS.
class IOSLocalNotificationBackend final : public NullLocalNotificationBackend {};

} // namespace vantor
