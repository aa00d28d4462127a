#pragma once

#include "model/perks/PerkModel.h"
#include "model/upgrades/UpgradeData.h"

namespace vantor {

/// The next step of a line of shop upgrades. The price is paid; the requirement only has to be held.
struct Upgrade {
    PriceInfo Price;
    PriceInfo Requirement;
    PerkPtr Perk;
    Rule::EUpgradeType UpgradeType{};

    bool RequirementsDone() const;
    bool EnoughCurrency() const;
    bool CanActivate() const { return RequirementsDone() && EnoughCurrency(); }
};

} // namespace vantor
