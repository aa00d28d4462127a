#pragma once

#include "engine/serial/Record.h"
#include "shop/ESpecialOfferExtraType.h"
#include "shop/ESpecialOfferMainType.h"
#include "shop/ESpecialOfferVisualType.h"

#include <string>
#include <vector>

namespace vantor {

struct SOMainData {
    ESpecialOfferMainType TypeRaw{};
    std::string AmountRaw;
    std::string TextID;
    VANTOR_FIELDS(TypeRaw, AmountRaw, TextID)
};

struct SOExtraData {
    ESpecialOfferExtraType TypeRaw{};
    std::string AmountRaw;
    VANTOR_FIELDS(TypeRaw, AmountRaw)
};

struct SOVisualData {
    ESpecialOfferVisualType Type{};
    std::string TextID;
    VANTOR_FIELDS(Type, TextID)
};

struct SpecialOfferData {
    int ID = 0;
    std::string NameID;
    std::string DescriptionID;
    SOMainData MainOffer;
    int DurationInMinutes = 0;
    bool IsWelcomeOffer = false;
    bool IsRepeatable = false;
    std::vector<SOExtraData> ExtraRewards;
    SOVisualData VisualReward;
    /// From 0 to 1.
    float Discount = 0;
    VANTOR_FIELDS(ID, NameID, DescriptionID, MainOffer, DurationInMinutes, IsWelcomeOffer, IsRepeatable, ExtraRewards,
                  VisualReward, Discount)
};

struct SpecialOffersParameters {
    std::vector<SpecialOfferData> SpecialOffersData;
    int SpecialOffersColdown = 0;
    int SpecialOffersPurchaseColdown = 0;
    /// A new text starts the rotation again for every player.
    std::string SpecialOffersResetString;
    std::string MinimalCashAmount;
    bool EnabledOnStartup = false;
    bool DisplayBeforeDeltaPopups = false;
    VANTOR_FIELDS(SpecialOffersData, SpecialOffersColdown, SpecialOffersPurchaseColdown, SpecialOffersResetString,
                  MinimalCashAmount, EnabledOnStartup, DisplayBeforeDeltaPopups)
};

} // namespace vantor
