/*
 * Constant tables that turn an enum value into the two names under which its art can be found.
 * ResourcesManager looks a value up in LoadListed, tries the bundle name and falls back on the
 * template path, so the second name has to work without any download. The definition can replace
 * an entry by the number of its enum value, so renumbering an enum moves replacements to other
 * art. The maps are filled during static initialization, so the initializers of globals in other
 * files cannot count on finding them ready.
 */
#include "ui/art/ArtNames.h"

namespace vantor {

// Every value of the enum has an entry. ResourcesManager::Init loads Art_CommonSprite from here at
// once and puts it in the scene, so that entry is needed at startup; the others wait until
// LoadArtObject is asked for them. A value listed in ART_FORCE_RESOURCES uses just the second
// name, unless the definition replaces it.
const Names<EArtResource> ArtNames{
    {EArtResource::Map_Main, {"art_map", "Prefabs/Art/Map"}},
    {EArtResource::Map_EmptyPlot, {"art_map_emptyplot", "Prefabs/Art/MapEmptyPlot"}},
    {EArtResource::Map_BuildingPlot, {"art_map_building", "Prefabs/Art/MapBuilding"}},
    {EArtResource::Map_BuildPlotCommand, {"art_map_buildplot", "Prefabs/Art/MapBuildPlotCommand"}},
    {EArtResource::HUD_Upper, {"hud_upper_icons", "Prefabs/HUD/UpperIcons"}},
    {EArtResource::HUD_Lower, {"hud_bottom_icons", "Prefabs/HUD/BottomIcons"}},
    {EArtResource::HUD_LoadingCourtain, {"hud_courtain", "Prefabs/HUD/Courtain"}},
    {EArtResource::Art_CommonSprite, {"art_common_sprites", "Prefabs/Art/CommonSprite"}},
    {EArtResource::HUD_StaffForHC, {"hud_staff_forhc", "Prefabs/HUD/BuyStaffWithHCPopup"}},
    {EArtResource::HUD_InfoMode, {"hud_mode_info", "Prefabs/HUD/ModeInfoPopup"}},
    {EArtResource::Art_PartyTimeBackground, {"art_party_time_bg", "Prefabs/Art/PartyTimeBackground"}},
};

// The three time skips share one picture, so a bundle named shopitem_timeskip changes all of them.
// The definition can still tell them apart, because the key it is asked with is the number of the
// enum value. Each template must hold its sprite under Image at the root, since LoadShopItem hands
// on the sprite and not the template.
const Names<EShopItemType> ShopItemNames{
    {EShopItemType::Cash_Bonus, {"shopitem_cash_bonus", "Prefabs/ShopItems/CashBonus"}},
    {EShopItemType::Fame_Bonus, {"shopitem_fame_bonus", "Prefabs/ShopItems/FameBonus"}},
    {EShopItemType::GemsPack_1, {"shopitem_gempack_1", "Prefabs/ShopItems/GemPack1"}},
    {EShopItemType::GemsPack_2, {"shopitem_gempack_2", "Prefabs/ShopItems/GemPack2"}},
    {EShopItemType::GemsPack_3, {"shopitem_gempack_3", "Prefabs/ShopItems/GemPack3"}},
    {EShopItemType::GemsPack_4, {"shopitem_gempack_4", "Prefabs/ShopItems/GemPack4"}},
    {EShopItemType::GemsPack_5, {"shopitem_gempack_5", "Prefabs/ShopItems/GemPack5"}},
    {EShopItemType::Global_Multiplier, {"shopitem_global_mul", "Prefabs/ShopItems/GlobalMul"}},
    {EShopItemType::Time_Skip_4H, {"shopitem_timeskip", "Prefabs/ShopItems/TimeSkip"}},
    {EShopItemType::Time_Skip_24H, {"shopitem_timeskip", "Prefabs/ShopItems/TimeSkip"}},
    {EShopItemType::Time_Skip_7D, {"shopitem_timeskip", "Prefabs/ShopItems/TimeSkip"}},
    {EShopItemType::Vanity_Case_1, {"shopitem_vanitycase_1", "Prefabs/ShopItems/Vanity1"}},
    {EShopItemType::Vanity_Case_2, {"shopitem_vanitycase_2", "Prefabs/ShopItems/Vanity2"}},
    {EShopItemType::Vanity_Case_3, {"shopitem_vanitycase_3", "Prefabs/ShopItems/Vanity3"}},
    {EShopItemType::Vanity_Case_4, {"shopitem_vanitycase_4", "Prefabs/ShopItems/Vanity4"}},
};

// Two of the three bonuses use the same names as Cash_Bonus in ShopItemNames, so a bundle
// shopitem_cash_bonus changes two icons here and one shop item. To give FameEffectivness a picture
// of its own, change both names, or the fallback still shows the shared one.
const Names<ECashBonusType> CashBonusesIconNames{
    {ECashBonusType::ProfitsMultiplier, {"shopitem_cash_bonus", "Prefabs/ShopItems/CashBonus"}},
    {ECashBonusType::ProductionTimeReduce, {"shopitem_cash_bonus2", "Prefabs/ShopItems/CashBonus2"}},
    {ECashBonusType::FameEffectivness, {"shopitem_cash_bonus", "Prefabs/ShopItems/CashBonus"}},
};

// These arrive as whole templates, not as sprites, so the receiver gets a prefab to place. None
// has art like the others: without its entry, LoadBrandDealIcon would go on with an empty bundle
// name and the bare enum name as the path.
const Names<EBrandDealType> BrandDealIconNames{
    {EBrandDealType::None, {"bd_icon_none", "Prefabs/BrandDeal/None"}},
    {EBrandDealType::DoubleXP, {"bd_icon_doublexp", "Prefabs/BrandDeal/DoubleXP"}},
    {EBrandDealType::PaparazziGathering, {"bd_icon_paparazzi", "Prefabs/BrandDeal/Paparazzi"}},
    {EBrandDealType::ExclusivePromotion, {"bd_icon_exclusive", "Prefabs/BrandDeal/ExclusivePromotion"}},
    {EBrandDealType::WeekendDeal, {"bd_icon_weekenddeal", "Prefabs/BrandDeal/WeekendDeal"}},
    {EBrandDealType::Sale, {"bd_icon_sale", "Prefabs/BrandDeal/Sale"}},
    {EBrandDealType::LongerBonus, {"bd_icon_longerbonus", "Prefabs/BrandDeal/LongerBonus"}},
    {EBrandDealType::RareDrop, {"bd_icon_raredrop", "Prefabs/BrandDeal/RareDrop"}},
    {EBrandDealType::IncreasedIncome, {"bd_icon_income", "Prefabs/BrandDeal/IncreasedIncome"}},
    {EBrandDealType::BoostPromotion, {"bd_icon_boost", "Prefabs/BrandDeal/Boost"}},
};

// The names are written out because they do not follow from the enum names: Shop leads to
// popup_shop and ShopPopup, and FastForwardDailyRewardPopup has a bundle name without the popup_
// prefix that the others share. A new popup type needs a line here before LoadPopup can look for a
// bundle of its own, short of a replacement in the definition.
const Names<EPopupsType> PopupNames{
    {EPopupsType::BuildNewBuildingPopup, {"popup_build_new_building", "Prefabs/Popups/BuildNewBuildingPopup"}},
    {EPopupsType::PartyTimeSummaryPopup, {"popup_partytime_summary", "Prefabs/Popups/PartytimeSummaryPopup"}},
    {EPopupsType::PartyTimeStartPopup, {"popup_partytime_start", "Prefabs/Popups/PartytimeStartPopup"}},
    {EPopupsType::FacebookLogInPopup, {"popup_facebook_login", "Prefabs/Popups/FacebookLoginPopup"}},
    {EPopupsType::SocialPopup, {"popup_social", "Prefabs/Popups/SocialPopup"}},
    {EPopupsType::DailyRewardPopup, {"popup_daily_reward", "Prefabs/Popups/DailyRewardPopup"}},
    {EPopupsType::ResetMapPopup, {"popup_reset_map", "Prefabs/Popups/ResetMapPopup"}},
    {EPopupsType::ResetMapSummaryPopup, {"popup_reset_map_summary", "Prefabs/Popups/ResetMapSummaryPopup"}},
    {EPopupsType::VipsPopup, {"popup_vips", "Prefabs/Popups/VipsPopup"}},
    {EPopupsType::ShootingDayPopup, {"popup_shooting_day", "Prefabs/Popups/ShootingDayPopup"}},
    {EPopupsType::FastForwardDailyRewardPopup, {"fast_forward_daily_reward", "Prefabs/Popups/FastForwardDailyPopup"}},
    {EPopupsType::BuildingsListPopup, {"popup_buildings_list", "Prefabs/Popups/BuildingsListPopup"}},
    {EPopupsType::OptionsPopup, {"popup_options", "Prefabs/Popups/OptionsPopup"}},
    {EPopupsType::BrandDealPopup, {"popup_brand_deals", "Prefabs/Popups/BrandDealPopup"}},
    {EPopupsType::Shop, {"popup_shop", "Prefabs/Popups/ShopPopup"}},
    {EPopupsType::SyncPopup, {"popup_sync", "Prefabs/Popups/SyncPopup"}},
    {EPopupsType::BuildingsOrVipsPopup, {"popup_buildings_or_vips", "Prefabs/Popups/BuildingOrVipsPopup"}},
    {EPopupsType::NeedMoreHC, {"popup_need_more_hc", "Prefabs/Popups/NeedMoreHCPopup"}},
    {EPopupsType::WelcomePopup, {"popup_welcome", "Prefabs/Popups/WelcomePopup"}},
    {EPopupsType::SpecialOffersPopup, {"popup_special_offers", "Prefabs/Popups/SpecialOffersPopup"}},
    {EPopupsType::WantToQuitPopup, {"popup_want_quit", "Prefabs/Popups/WantQuitPopup"}},
    {EPopupsType::InfoPopup, {"popup_info", "Prefabs/Popups/InfoPopup"}},
    {EPopupsType::TutorialPopup, {"popup_tutorial", "Prefabs/Popups/TutorialPopup"}},
    {EPopupsType::ExpandTutorialPopup, {"popup_expand_tutorial", "Prefabs/Popups/ExpandTutorialPopup"}},
    {EPopupsType::CharacterSelectPopup, {"popup_character_select", "Prefabs/Popups/CharacterSelectPopup"}},
    {EPopupsType::GiftsClaimPopup, {"popup_gifts_claim", "Prefabs/Popups/GiftsClaimPopup"}},
    {EPopupsType::NewVipPopup, {"popup_new_vip", "Prefabs/Popups/NewVipPopup"}},
    {EPopupsType::LevelupPopup, {"popup_levelup", "Prefabs/Popups/LevelupPopup"}},
};

// LoadMap with EMap::Paris looks for the bundle map_paris and, if it is absent or holds no prefab,
// loads Prefabs/Maps/Paris. If a city were listed twice, the map would keep the first line and
// drop the second without an error.
const Names<EMap> MapsNames{
    {EMap::LosAngeles, {"map_los_angeles", "Prefabs/Maps/LosAngeles"}},
    {EMap::Barcelona, {"map_barcelona", "Prefabs/Maps/Barcelona"}},
    {EMap::Dubai, {"map_dubai", "Prefabs/Maps/Dubai"}},
    {EMap::London, {"map_london", "Prefabs/Maps/London"}},
    {EMap::Miami, {"map_miami", "Prefabs/Maps/Miami"}},
    {EMap::Milano, {"map_milano", "Prefabs/Maps/Milano"}},
    {EMap::NewYork, {"map_new_york", "Prefabs/Maps/NewYork"}},
    {EMap::Paris, {"map_paris", "Prefabs/Maps/Paris"}},
    {EMap::TelAviv, {"map_tel_aviv", "Prefabs/Maps/TelAviv"}},
    {EMap::Texas, {"map_texas", "Prefabs/Maps/Texas"}},
};

} // namespace vantor
