#pragma once

#include "engine/serial/Record.h"
#include "events/EBrandDealType.h"

#include <string>

namespace vantor {

struct BrandDealRaw {
    EBrandDealType brandDealType{};
    /// Minute, hour, day of the month, month, day of the week.
    std::string StartTimeCron;
    int DealTimeInMinutes = 0;
    bool IsBonusDurationDefined = false;
    int BonusDurationInMinutes = 0;
    VANTOR_FIELDS(brandDealType, StartTimeCron, DealTimeInMinutes, IsBonusDurationDefined, BonusDurationInMinutes)

    bool operator==(const BrandDealRaw&) const = default;
};

struct WelcomePopupParameters {
    float doubleUpCooldownInMinutes = 0;
    float showWelcomePopupCooldowinInMinutes = 0;
    VANTOR_FIELDS(doubleUpCooldownInMinutes, showWelcomePopupCooldowinInMinutes)
};

/// The shooting day. Times are in minutes.
struct TheMoviesParameters {
    int ActivationTime = 0;
    int ExtensionTime = 0;
    int TimeCapability = 0;
    int BaseBonus = 0;
    int FreeShootingCooldown = 0;
    VANTOR_FIELDS(ActivationTime, ExtensionTime, TimeCapability, BaseBonus, FreeShootingCooldown)
};

} // namespace vantor
