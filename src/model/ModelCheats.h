#pragma once

#include "core/numbers/BigNumberModel.h"
#include "engine/base/DateTime.h"
#include "model/perks/PerkModel.h"

namespace vantor {

/// What the developer console can have the model's manager do. Amounts are display text, such as "100 aa"; a text
/// that does not parse, or a value that no game reaches, throws and changes nothing.
class ModelCheats {
public:
    /// Throws for a value below `least`.
    static int AtLeast(int value, int least);
    /// Throws for a negative amount.
    static BigNumberModel AmountOf(const std::string& text);

    void ChangeSoftCurrencyTo(const std::string& value);
    void ChangeSoftCurrencyTo100aa() { ChangeSoftCurrencyTo("100 aa"); }
    void AddToSoftCurrency(const std::string& value);
    void SubtituteToSoftCurrency(const std::string& value);
    void MultiplyToSoftCurrency(const std::string& value);
    void ChangeHardCurrencyTo(int value);
    void ChangePlatinumCardsCurrencyTo(const std::string& value);
    void ChangeFameTo(const std::string& value);
    /// Exactly the fame that the next city asks for.
    void ChangeFameToFinish();

    void ChangeStuffLevel(int plotId, int lvl);
    void ChangeConstructionLevel(int plotId, int lvl);
    void IncreaseMaxCapacity();
    void SetMaxCapacity(int value);

    void ActivatePartyTimeNow();
    void ChangeBonusWaitingTime(int seconds);
    void CollectItemFromLootTable(const std::string& lootTableId);
    void ChangeLanguageTo(const std::string& language);

    void ChangeSpawnVehicleSpeed(float min, float max);
    void ChangeVehiclesSpawnInterval(float min, float max);
    void ChangeVehiclesLimitCount(int limit);
    void SpawnVehicleNow();

    // A custom perk is put together by these, and then added as often as wanted.
    void SetPerkIncomeMultiplier(float multiplier) { perkIncomeMultiplier = multiplier; }
    void SetPerkTimeReducePercent(float percent) { perkTimeReduce = percent; }
    void SetPerkFameIncrease(float percent) { perkFameIncrease = percent; }
    void SetPerkType(EPerkType flags) { perkType = flags; }
    void SetPerkDuration(float minutes) { perkDuration = TimeSpan::FromMinutes(minutes); }
    void SetForTierIBuildings() { concerningType = EConcerningType::TierI; }
    void SetForTierIIBuildings() { concerningType = EConcerningType::TierII; }
    void SetForTierIIIBuildings() { concerningType = EConcerningType::TierIII; }
    void SetForTierIVBuildings() { concerningType = EConcerningType::TierIV; }
    void SetForAllBuildings() { concerningType = EConcerningType::All; }
    void SetForSpecyficTemplateIDBuildings(int templateID);
    void AddCustomPerk();

private:
    float perkTimeReduce = 0;
    float perkIncomeMultiplier = 0;
    float perkFameIncrease = 0;
    int specyficTemplateID = 0;
    EConcerningType concerningType{};
    EPerkType perkType = EPerkType::None;
    TimeSpan perkDuration;
};

} // namespace vantor
