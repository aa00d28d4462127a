#pragma once

#include "model/rules/Rule.h"

namespace vantor {

/// An amount in one of the four currencies.
struct PriceInfo {
    /// Save text.
    std::string Value = BigNumberModel::Zero.Serialize();
    Rule::EReqCurr Currency = Rule::EReqCurr::None;
    VANTOR_FIELDS(Value, Currency)

    BigNumberModel Amount() const { return BigNumberModel::Create(Value); }
    /// The amount with its icon, or "free", in the player's language.
    std::string ToString() const;
};

/// How far the player has come in one line of shop upgrades.
struct UpgradeData {
    PriceInfo LastPrice;
    PriceInfo LastRequirement;
    int BoughtUpgrades = 0;
    VANTOR_FIELDS(LastPrice, LastRequirement, BoughtUpgrades)

    void UpdateUpgrade(const PriceInfo& price, const PriceInfo& requirement)
    {
        *this = {price, requirement, BoughtUpgrades + 1};
    }
};

} // namespace vantor
