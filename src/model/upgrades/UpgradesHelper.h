#pragma once

#include "engine/reactive/Event.h"
#include "engine/reactive/Property.h"
#include "model/upgrades/Upgrade.h"

namespace vantor {

struct UpgradesHelper {
    /// Raised after every `Apply`.
    static inline Event<> ForceRecalculateUpgradeIndicator;

    static Upgrade GetNextUpgrade(Rule::EUpgradeType upgradeType);
    /// Pays for the step and grants its perk, without asking whether the player can afford it.
    static bool Apply(const Upgrade& upgrade);
    /// Puts any perk to work.
    static void ApplyPerk(PerkPtr perk);

    /// The player's cash, fame or platinum cards; null for the other currencies.
    static Property<BigNumberModel>* GetBNMCurrencyFromModel(Rule::EReqCurr currency);
    /// The player's gems; null for the other currencies.
    static Property<int>* GetIntCurrencyFromModel(Rule::EReqCurr currency);
};

} // namespace vantor
