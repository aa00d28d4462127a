#pragma once

#include "core/numbers/BigNumberModel.h"
#include "model/rules/ECurrency.h"

namespace vantor {

/// What an item of the shop costs.
struct Price {
    static constexpr std::string_view STR_SC = R"(<sprite name="sc">)";
    static constexpr std::string_view STR_HC = R"(<sprite name="hc">)";
    static constexpr std::string_view PRICE_FORMAT = "GEN_PRICE_FORMAT";

    /// Display text for cash, an integer for gems, and any text at all for real money.
    std::string PriceRaw;
    ECurrency Currency = ECurrency::SoftCurrency;
    VANTOR_FIELDS(PriceRaw, Currency)

    /// Both throw when the text is not an amount of that kind.
    BigNumberModel AsBigNumber() const { return BigNumberModel(PriceRaw); }
    int AsInt() const;

    /// The amount with its icon, in the player's language.
    std::string ToString() const;
    bool PlayerHasEnoughToAfford(const BigNumberModel& softCurrency, int hardCurrency) const;
};

} // namespace vantor
