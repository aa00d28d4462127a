/*
 * Fills in the inherited fields of a PerkModel through chained calls, and Build copies the result
 * out. Effects and working modes add up over the calls, while values, name, expiry and concerned
 * buildings keep what was set last. Calling the same setter twice therefore replaces its value and
 * does not stack it.
 */
#pragma once

#include "model/perks/PerkModel.h"

namespace vantor {

/// Puts a perk together step by step. One that is given no expiry counts as expired.
class PerkBuilder : public PerkModel {
public:
    // Copies the PerkModel part, so the builder can be changed and used again without touching
    // perks already built.
    PerkPtr Build() const { return std::make_shared<PerkModel>(*this); }

    // A whole factor, not a share: 2 doubles the income.
    PerkBuilder& IncomeMultiplier(float factor) { return Gain(EPerkType::Income, IncomeValueMultiplier, factor); }
    // The share is taken off: 0.25 leaves 75 percent of the time.
    PerkBuilder& TimeReduce(float share) { return Gain(EPerkType::Time, ProductionTimeReduce, share); }
    // What the share does depends on the perk's name: PerkConfig applies it to the fame won for
    // VipPerk, and to what fame is worth for UpgradeToResetMap.
    PerkBuilder& FameIncrease(float share) { return Gain(EPerkType::Fame, FameValueMultiplier, share); }
    PerkBuilder& ExperienceMultiplier(float share)
    {
        return Gain(EPerkType::Experience, ExperienceValueMultiplier, share);
    }
    PerkBuilder& RemoveStaffRequirement() { return Gain(EPerkType::RemoveStaffRequirement); }

    /// These two share their value, so each replaces the other.
    PerkBuilder& SetCollectibleCooldownReduce(ECollectibleType type, float seconds);
    PerkBuilder& SetCollectibleRewardsIncrease(ECollectibleType type, float share);

    /// So do these four.
    PerkBuilder& SetSCBonusPriceMultiplier(float share) { return Discount(EPerkType::PriceSCReduce, share); }
    PerkBuilder& SetFameBonusPriceMultiplier(float share) { return Discount(EPerkType::PriceFameReduce, share); }
    PerkBuilder& SetHCBonusPriceMultiplier(float share) { return Discount(EPerkType::PriceHCReduce, share); }
    PerkBuilder& SetPCBonusPriceMultiplier(float share) { return Discount(EPerkType::PricePCReduce, share); }

    PerkBuilder& ExpireTimeDuration(TimeSpan duration);
    // PerkConfig drops perks by comparing with the current time, which does not reach Max.
    PerkBuilder& InfinityExpireTime() { return Set(ExpireTime, DateTime::Max()); }

    PerkBuilder& Concerning(EConcerningType buildings) { return Set(ConcerningType, buildings); }
    PerkBuilder& AllBuildings() { return Concerning(EConcerningType::All); }
    PerkBuilder& SpecyficBuildings(std::vector<int> buildingsTemplateID);

    PerkBuilder& WorksWhileAway() { return WorksAlso(EPerksWorkingMode::WhileAway); }
    PerkBuilder& WorksWhilePlaying() { return WorksAlso(EPerksWorkingMode::WhilePlaying); }
    PerkBuilder& WorksAlways() { return WorksWhileAway().WorksWhilePlaying(); }

    PerkBuilder& Named(EPerkName name) { return Set(PerkName, name); }
    PerkBuilder& SetPerkAsVIP() { return Named(EPerkName::VipPerk); }

private:
    template <class T>
    PerkBuilder& Set(T& field, T value)
    {
        field = std::move(value);
        return *this;
    }

    PerkBuilder& Gain(EPerkType effect);
    PerkBuilder& Gain(EPerkType effect, float& field, float value) { return Gain(effect).Set(field, value); }
    PerkBuilder& Lose(EPerkType effect);
    PerkBuilder& Discount(EPerkType currency, float share);
    PerkBuilder& WorksAlso(EPerksWorkingMode mode);
};

} // namespace vantor
