/*
 * Finds the picture for a reward, whichever of six enums names it. Each For overload hands Pick a
 * table that pairs kinds with member pointers, and Pick reads the matching member from the one
 * CommonSprite. Because the tables hold pointers to members and not sprites, the picture is read
 * at the time of the call.
 */
#include "ui/controls/CommonSprite.h"

#include "engine/scene/Bindings.h"
#include "map/flyouts/ECollectedResource.h"
#include "shop/EDailyRewardType.h"
#include "shop/ELootTableItemType.h"
#include "shop/ESpecialOfferExtraType.h"
#include "shop/ESpecialOfferMainType.h"
#include "shop/ESpecialOfferVisualType.h"

namespace vantor {
namespace {

// Searches the table from the top and returns the first match. ECollectedResource::FAME, for
// example, matches the fifth row and yields the Fame member. The warning is only for a kind with
// no row; a listed kind whose picture was left unbound gives an empty sprite silently.
template <class Kind>
Sprite Pick(Kind kind, std::initializer_list<std::pair<Kind, Sprite CommonSprite::*>> table)
{
    const Ref<CommonSprite> pictures = CommonSprite::I();
    for (const auto& [listed, picture] : table)
        if (listed == kind)
            return (*pictures).*picture;
    Log::Warning("Trying to get CommonSprite 'For' {}.{} which was not specified.", TypeName(typeid(Kind)),
                 NameOf(kind));
    return {};
}

/// The calendar and the offers' extras name the same kinds, and share their pictures.
template <class Kind>
Sprite PickDaily(Kind kind)
{
    // The enumerators are looked up by name in whichever enum is passed, so both enums must have
    // all eight or the call does not compile. Time_In_Hours takes TimeSkip, which has no separate
    // daily picture.
    return Pick(kind, {{Kind::SoftCurrency, &CommonSprite::SoftCurrency_Daily},
                       {Kind::HardCurrency, &CommonSprite::HardCurrency_Daily},
                       {Kind::VanityCase_Lv1, &CommonSprite::VanityCase_Lvl1_Daily},
                       {Kind::VanityCase_Lv2, &CommonSprite::VanityCase_Lvl2_Daily},
                       {Kind::VanityCase_Lv3, &CommonSprite::VanityCase_Lvl3_Daily},
                       {Kind::VanityCase_Lv4, &CommonSprite::VanityCase_Lvl4_Daily},
                       {Kind::Time_In_Hours, &CommonSprite::TimeSkip},
                       {Kind::Fame, &CommonSprite::Fame_Daily}});
}

} // namespace

VANTOR_COMPONENT(CommonSprite);

void CommonSprite::Expose(Bindings& bindings)
{
    // Together these lists name every picture declared in the header. A new picture needs its
    // field, its entry here and a row in each table that should show it.
    EXPOSE_FIELDS(SoftCurrency, HardCurrency, Fame, Experience, PlatiniumCards, Blueprint, TimeSkip);
    EXPOSE_FIELDS(VanityCase_Lvl1, VanityCase_Lvl2, VanityCase_Lvl3, VanityCase_Lvl4);
    EXPOSE_FIELDS(PartyTimeSO, FameSO, DeliveryProfitsSO, MoviesPlane);
    EXPOSE_FIELDS(SoftCurrency_Daily, HardCurrency_Daily, Fame_Daily);
    EXPOSE_FIELDS(VanityCase_Lvl1_Daily, VanityCase_Lvl2_Daily, VanityCase_Lvl3_Daily, VanityCase_Lvl4_Daily);
}

Sprite CommonSprite::For(ECollectedResource kind)
{
    using Kind = ECollectedResource;
    // The two kinds ending in PT share the picture of their plain counterparts.
    return Pick(kind, {{Kind::SOFT_CURRENCY, &CommonSprite::SoftCurrency},
                       {Kind::SOFT_CURRENCY_PT, &CommonSprite::SoftCurrency},
                       {Kind::HARD_CURRENCY, &CommonSprite::HardCurrency},
                       {Kind::HARD_CURRENCY_PT, &CommonSprite::HardCurrency},
                       {Kind::FAME, &CommonSprite::Fame},
                       {Kind::EXPERIENCE, &CommonSprite::Experience},
                       {Kind::VANITY_CASE_1, &CommonSprite::VanityCase_Lvl1},
                       {Kind::VANITY_CASE_2, &CommonSprite::VanityCase_Lvl2},
                       {Kind::VANITY_CASE_3, &CommonSprite::VanityCase_Lvl3},
                       {Kind::VANITY_CASE_4, &CommonSprite::VanityCase_Lvl4},
                       {Kind::PLATINUM_CARDS, &CommonSprite::PlatiniumCards}});
}

Sprite CommonSprite::For(EDailyRewardType kind)
{
    return PickDaily(kind);
}

Sprite CommonSprite::For(ELootTableItemType kind)
{
    using Kind = ELootTableItemType;
    // Mixes the two sets: currencies and fame take the daily pictures, while experience, cards and
    // vanity cases take the plain ones.
    return Pick(kind, {{Kind::SC, &CommonSprite::SoftCurrency_Daily},
                       {Kind::HC, &CommonSprite::HardCurrency_Daily},
                       {Kind::Fame, &CommonSprite::Fame_Daily},
                       {Kind::XP, &CommonSprite::Experience},
                       {Kind::PlatinumCards, &CommonSprite::PlatiniumCards},
                       {Kind::VanityCase_Lvl_1, &CommonSprite::VanityCase_Lvl1},
                       {Kind::VanityCase_Lvl_2, &CommonSprite::VanityCase_Lvl2},
                       {Kind::VanityCase_Lvl_3, &CommonSprite::VanityCase_Lvl3},
                       {Kind::VanityCase_Lvl_4, &CommonSprite::VanityCase_Lvl4}});
}

Sprite CommonSprite::For(ESpecialOfferMainType kind)
{
    using Kind = ESpecialOfferMainType;
    // The two chest offers borrow vanity case pictures, level 1 for ChestAfterAds and level 3 for
    // RareChest. Fame has a picture of its own here, FameSO.
    return Pick(kind, {{Kind::DeliveriesProfits, &CommonSprite::DeliveryProfitsSO},
                       {Kind::PartyTime, &CommonSprite::PartyTimeSO},
                       {Kind::ChestAfterAds, &CommonSprite::VanityCase_Lvl1},
                       {Kind::LegendaryBluePrints, &CommonSprite::Blueprint},
                       {Kind::RareChest, &CommonSprite::VanityCase_Lvl3},
                       {Kind::Fame, &CommonSprite::FameSO}});
}

Sprite CommonSprite::For(ESpecialOfferExtraType kind)
{
    return PickDaily(kind);
}

Sprite CommonSprite::For(ESpecialOfferVisualType kind)
{
    // Only one kind has a picture; any other value falls through to the warning and an empty
    // sprite.
    return Pick(kind, {{ESpecialOfferVisualType::TheMoviesPlane, &CommonSprite::MoviesPlane}});
}

} // namespace vantor
