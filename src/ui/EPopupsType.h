#pragma once

#include "engine/base/Enum.h"

namespace vantor {

/// Each value names one template, one slot of the registry and one presenter class.
VANTOR_ENUM(EPopupsType, BuildNewBuildingPopup, PartyTimeSummaryPopup, PartyTimeStartPopup, FacebookLogInPopup,
            SocialPopup, DailyRewardPopup, ResetMapPopup, ResetMapSummaryPopup, VipsPopup, ShootingDayPopup,
            FastForwardDailyRewardPopup, BuildingsListPopup, OptionsPopup, BrandDealPopup, Shop, SyncPopup,
            BuildingsOrVipsPopup, NeedMoreHC, WelcomePopup, SpecialOffersPopup = 20, WantToQuitPopup, InfoPopup,
            TutorialPopup, ExpandTutorialPopup, CharacterSelectPopup, GiftsClaimPopup, NewVipPopup, LevelupPopup);

/// Only the offer of missing gems opens over other popups without closing them.
constexpr bool AllowOtherPopups(EPopupsType type)
{
    return type == EPopupsType::NeedMoreHC;
}

} // namespace vantor
