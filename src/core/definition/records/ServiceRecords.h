#pragma once

#include "engine/serial/Record.h"

#include <string>

namespace vantor {

struct FacebookParameters {
    float BoostForOneFriendInPercent = 0;
    int TimeForGiftBrakeInDays = 0;
    std::string FBGiftsLootTableName;
    VANTOR_FIELDS(BoostForOneFriendInPercent, TimeForGiftBrakeInDays, FBGiftsLootTableName)
};

struct OptionsParameters {
    std::string PrivacyPolicyURLAndroid;
    std::string PrivacyPolicyURLiOs;
    std::string TermsOfServiceURLAndroid;
    std::string TermsOfServiceURLiOs;
    VANTOR_FIELDS(PrivacyPolicyURLAndroid, PrivacyPolicyURLiOs, TermsOfServiceURLAndroid, TermsOfServiceURLiOs)
};

struct PromotionParameters {
    std::string MyAppIOSLink;
    std::string MyAppAdroidLink;
    std::string CrossPromoIOSLink;
    std::string CrossPromoAndroidLink;
    std::string ShareTitle;
    std::string ShareBodyText;
    VANTOR_FIELDS(MyAppIOSLink, MyAppAdroidLink, CrossPromoIOSLink, CrossPromoAndroidLink, ShareTitle, ShareBodyText)
};

struct LocalNotificationsTimes {
    int MINUTES_DAILYREWARDS24 = 1440;
    int MINUTES_DAILYREWARDS72 = 4320;
    int MINUTES_GAMELEAVE = 30;
    int MINUTES_PT48 = 2880;
    int MINUTES_PT96 = 5760;
    int MINUTES_SHORTAGE = 10;
    int MINUTES_GAME_OFF = 4320;
    VANTOR_FIELDS(MINUTES_DAILYREWARDS24, MINUTES_DAILYREWARDS72, MINUTES_GAMELEAVE, MINUTES_PT48, MINUTES_PT96,
                  MINUTES_SHORTAGE, MINUTES_GAME_OFF)
};

struct MaintenanceModeParameters {
    std::string MessageLockitKey;
    bool EnableMaintenanceMode = false;
    VANTOR_FIELDS(MessageLockitKey, EnableMaintenanceMode)
};

struct ForceUpdateParameters {
    std::string AppId;
    /// The lowest version that may run: 1.2.3 is 1002003.
    int TargetVersion = 0;
    bool ForceUpdateEnabled = false;
    VANTOR_FIELDS(AppId, TargetVersion, ForceUpdateEnabled)
};

} // namespace vantor
