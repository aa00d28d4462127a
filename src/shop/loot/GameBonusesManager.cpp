/*
 * Grants a bonus from a loot table, but not during the tutorial and not before the waiting time
 * since the last one has passed. A refused attempt changes neither the time nor the rewards.
 */
#include "shop/loot/GameBonusesManager.h"

#include "core/definition/IConfig.h"
#include "core/startup/InitGameBehaviour.h"
#include "core/time/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "model/ModelManager.h"
#include "shop/loot/LootTablesManager.h"

namespace vantor {

VANTOR_COMPONENT(GameBonusesManager);

void GameBonusesManager::Init(bool)
{
    initializationState.Set(EManagerInitState::Initialized);
    Watch(InitGameBehaviour::WhenReady(), [this] { waitingTime = CurrentConfig().GetBonusWaitingTime(); });
}

void GameBonusesManager::TryAwardAGameBonus(Vec2 position, std::string_view lootTableName)
{
    // Kept even if the bonus is refused, and used again by later calls that give no position.
    collectingStartPosition = position;
    TryAwardAGameBonus(lootTableName);
}

void GameBonusesManager::TryAwardAGameBonus(std::string_view lootTableName)
{
    IModel& model = CurrentModel();
    if (const std::string& step = model.ActualTutorialStep; !step.empty() && step != "Finish")
        return;
    Log::Info("TryAwardAGameBonus");
    const DateTime now = TimeManager::GetNow();
    // A wait of exactly waitingTime seconds is enough.
    if ((now - model.LastGameBonusTime).TotalSeconds() < waitingTime)
        return;
    Log::Info("CollectGameBonus");
    // The wait restarts before the table is drawn from, whatever it then yields.
    model.LastGameBonusTime = now;
    LootTablesManager::Instance().CollectLootTableItemBonus(lootTableName, collectingStartPosition);
}

} // namespace vantor
