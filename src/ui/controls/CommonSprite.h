/*
 * Declares the singleton that holds the reward pictures as bindable fields, with static lookups
 * that turn a reward kind into one of them.
 */
#pragma once

#include "core/startup/MonoSingleton.h"
#include "engine/render/Sprite.h"

namespace vantor {

// Declaring the enums without their values is enough for the signatures below, and spares users of
// this header six includes.
enum class ECollectedResource;
enum class EDailyRewardType;
enum class ELootTableItemType;
enum class ESpecialOfferExtraType;
enum class ESpecialOfferMainType;
enum class ESpecialOfferVisualType;

/// The pictures of the rewards.
class CommonSprite final : public MonoSingleton<CommonSprite> {
public:
    Sprite SoftCurrency, HardCurrency, Fame, Experience, PlatiniumCards, Blueprint, TimeSkip;
    Sprite VanityCase_Lvl1, VanityCase_Lvl2, VanityCase_Lvl3, VanityCase_Lvl4;
    Sprite PartyTimeSO, FameSO, DeliveryProfitsSO, MoviesPlane;
    Sprite SoftCurrency_Daily, HardCurrency_Daily, Fame_Daily;
    Sprite VanityCase_Lvl1_Daily, VanityCase_Lvl2_Daily, VanityCase_Lvl3_Daily, VanityCase_Lvl4_Daily;

    /// A kind without a picture warns, and gives an empty sprite.
    static Sprite For(ECollectedResource kind);
    // The enum's type picks the overload, so the same word can give different pictures: Fame is
    // Fame_Daily for the calendar and FameSO as a main offer.
    static Sprite For(EDailyRewardType kind);
    static Sprite For(ELootTableItemType kind);
    static Sprite For(ESpecialOfferMainType kind);
    static Sprite For(ESpecialOfferExtraType kind);
    static Sprite For(ESpecialOfferVisualType kind);

    void Expose(Bindings& bindings) override;
};

} // namespace vantor
