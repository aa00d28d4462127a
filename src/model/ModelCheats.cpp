/*
 * Carries out console commands by changing the current model or passing the request to the manager
 * in charge. Values for currencies, levels and capacity first go through AtLeast or AmountOf,
 * which throw instead of returning a value below the limit. The perk commands work differently:
 * the setters only gather settings in this object, and AddCustomPerk builds a perk from whatever
 * they hold at that time.
 */
#include "model/ModelCheats.h"

#include "core/definition/IConfig.h"
#include "devtools/Parse.h"
#include "events/party/PartyTimeManager.h"
#include "map/traffic/TrafficManager.h"
#include "model/ModelManager.h"
#include "model/perks/PerkConfig.h"
#include "model/perks/PerkFactory.h"
#include "shop/loot/GameBonusesManager.h"
#include "shop/loot/LootTablesManager.h"
#include "ui/localization/LocalizationManager.h"

#include <fmt/core.h>

#include <stdexcept>

namespace vantor {

int ModelCheats::AtLeast(int value, int least)
{
    // The limit itself is allowed: with a least of 1, 1 passes and 0 throws.
    if (value < least)
        throw std::invalid_argument(fmt::format("{} is below {}, where no game goes", value, least));
    return value;
}

BigNumberModel ModelCheats::AmountOf(const std::string& text)
{
    BigNumberModel amount(text);
    if (amount < 0)
        throw std::invalid_argument(fmt::format("\"{}\" is below 0, where no game goes", text));
    return amount;
}

void ModelCheats::ChangeSoftCurrencyTo(const std::string& value)
{
    CurrentModel().SoftCurrency.Set(AmountOf(value));
}

void ModelCheats::AddToSoftCurrency(const std::string& value)
{
    // AmountOf refuses negative text, so this can only add; taking away has its own command.
    CurrentModel().SoftCurrency += AmountOf(value);
}

void ModelCheats::SubtituteToSoftCurrency(const std::string& value)
{
    CurrentModel().SoftCurrency -= AmountOf(value);
}

void ModelCheats::MultiplyToSoftCurrency(const std::string& value)
{
    Property<BigNumberModel>& cash = CurrentModel().SoftCurrency;
    // The text is a factor here, not a sum: "2" doubles the cash and "0" empties it.
    cash.Set(cash.Value() * AmountOf(value));
}

void ModelCheats::ChangeHardCurrencyTo(int value)
{
    CurrentModel().HardCurrency.Set(AtLeast(value, 0));
}

void ModelCheats::ChangePlatinumCardsCurrencyTo(const std::string& value)
{
    CurrentModel().PlatinumCards.Set(AmountOf(value));
}

void ModelCheats::ChangeFameTo(const std::string& value)
{
    CurrentModel().Clients.Set(AmountOf(value));
}

void ModelCheats::ChangeFameToFinish()
{
    IModel& model = CurrentModel();
    // Asks for the reset after those already made: with a counter of 2, the value for reset 3. The
    // platinum cards earned in all count, not the present balance.
    model.Clients.Set(
        CurrentConfig().GetNextResetValue(model.ResetCounter.Value() + 1, model.AllPlatinumCards.Value()));
}

void ModelCheats::ChangeStuffLevel(int plotId, int lvl)
{
    // A plot without a record gets one, still without a building.
    CurrentModel().GetOrCreateMapPlotData(plotId).staffLevel.Set(AtLeast(lvl, 0));
}

void ModelCheats::ChangeConstructionLevel(int plotId, int lvl)
{
    CurrentModel().GetOrCreateMapPlotData(plotId).constructionLevel.Set(AtLeast(lvl, 0));
}

void ModelCheats::IncreaseMaxCapacity()
{
    CurrentModel().MaxCapacity += 1;
}

void ModelCheats::SetMaxCapacity(int value)
{
    // The least is 1 and not 0, unlike the levels above. The model's -1 for "not set yet" is
    // refused as well.
    CurrentModel().MaxCapacity.Set(AtLeast(value, 1));
}

void ModelCheats::ActivatePartyTimeNow()
{
    PartyTimeManager::Instance().ActivatePartyTimeNOW();
}

void ModelCheats::ChangeBonusWaitingTime(int seconds)
{
    GameBonusesManager::Instance().SetWaitingTime(seconds);
}

void ModelCheats::CollectItemFromLootTable(const std::string& lootTableId)
{
    LootTablesManager::Instance().CollectLootTableItemBonus(lootTableId);
}

void ModelCheats::ChangeLanguageTo(const std::string& language)
{
    // The text is turned into a language before the manager is asked to change anything.
    LocalizationManager::Instance().ChangeLanguage(Parse::Enum<ELanguage>(language));
}

void ModelCheats::ChangeSpawnVehicleSpeed(float min, float max)
{
    TrafficManager::SetVehiclesSpeed(min, max);
}

void ModelCheats::ChangeVehiclesSpawnInterval(float min, float max)
{
    TrafficManager::SetSpawnVehicleInterval(min, max);
}

void ModelCheats::ChangeVehiclesLimitCount(int limit)
{
    TrafficManager::SetVehiclesLimit(limit);
}

void ModelCheats::SpawnVehicleNow()
{
    TrafficManager::SpawnVehicleNOW();
}

void ModelCheats::SetForSpecyficTemplateIDBuildings(int templateID)
{
    specyficTemplateID = templateID;
    // Both fields are set together, as the type alone would leave an earlier template in force.
    // The setters for tiers and for all buildings change only the type and keep the template.
    concerningType = EConcerningType::SpecificBuildings;
}

void ModelCheats::AddCustomPerk()
{
    // The settings are not cleared, so a second call builds another perk with the same values. The
    // template is handed over whatever the type is.
    PerkConfig::Publish(
        {PerkFactory::CreateDebugConsolePerk(static_cast<int>(perkType), perkIncomeMultiplier, perkTimeReduce,
                                             perkFameIncrease, concerningType, perkDuration, {specyficTemplateID})});
}

} // namespace vantor
