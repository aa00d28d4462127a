/*
 * Turns experience into levels, rewards and reports. AddExperience writes the new total to the
 * model, and the watchers set up by Bind do the rest. A new total updates the fill and goes to
 * CheckLevel, which takes off the cost of the levels gained and calls LevelUp for each, up to a
 * cap. LevelUp raises the saved level, and the level's watcher then publishes it with its new
 * requirement.
 */
#include "vips/experience/ExperienceManager.h"

#include "core/definition/ConfigProviderManager.h"
#include "core/startup/Service.h"
#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "map/flyouts/CollectedResourcesManager.h"
#include "model/ModelManager.h"
#include "services/attribution/MilestoneReporter.h"
#include "services/attribution/TenjinManager.h"
#include "shop/loot/LootTablesManager.h"
#include "ui/UIBasicActions.h"
#include "ui/sound/SoundManager.h"

namespace vantor {
namespace {

constexpr std::string_view FlyingIcons = "5";
/// More than play can earn at once; the experience in a damaged save could be worth millions.
constexpr int MostLevelsAtOnce = 100;

float Fill(int experience, int required)
{
    // A requirement of 0 gives an empty bar rather than a division by zero.
    return required > 0 ? static_cast<float>(experience) / static_cast<float>(required) : 0;
}

Routine ChimeAfterFrame()
{
    co_await EndOfFrame();
    PlaySound(ECommonSounds::XpGathering);
}

/// One draw for each entry of the table. A blueprint of a building that the definition lacks is left out.
void GrantLoot(const std::string& table, int level)
{
    const LootTablesManager& loot = LootTablesManager::Instance();
    for (std::size_t draws = loot.GetLootTableItems(table).size(); draws > 0; --draws) {
        const SingleLootTableItemData* item = loot.ObtainItemDataFromTable(table);
        if (!item)
            continue;
        if (const LootTableItemInstance reward = item->CreateInstanceFromItemData(); reward.CanBeGranted())
            CurrentModel().ConsumeLootTableItem(reward);
        else
            Log::Error("The reward of level {} names '{}', which is no building", level, reward.BuildingName);
    }
}

} // namespace

VANTOR_COMPONENT(ExperienceManager);

void ExperienceManager::Init(bool)
{
    initializationState.Set(EManagerInitState::Ongoing);
    const auto both = [](const ModelManager*, const ConfigProviderManager*) { return true; };
    // Take(1) makes this a one-time setup: a later emission would otherwise subscribe the watchers
    // in Bind again.
    Watch(CombineLatest(both, Service<ModelManager>::Ready(), Service<ConfigProviderManager>::Ready()).Take(1), [this] {
        LogExceptions([this] { Bind(); });
        Service<ExperienceManager>::SetImplementation(*this, true);
        initializationState.Set(EManagerInitState::Initialized);
    });
}

void ExperienceManager::Bind()
{
    IModel& model = CurrentModel();
    Watch(model.ExperienceLevel, [this, &model](int level) {
        Level.Set(level);
        NextLevelExpRequired.Set(CurrentConfig().GetExpForNextLevel(level, model.LastLevelExperience.Value()));
    });
    Watch(CombineLatest(Fill, model.Experience, NextLevelExpRequired),
          [this](float fill) { ExperienceProgressFill01.Set(fill); });
    // CheckLevel reads NextLevelExpRequired, which the level's watcher above fills, so this
    // subscription comes last.
    Watch(model.Experience, [this](int experience) { CheckLevel(experience); });
}

void ExperienceManager::ExperienceBonusEvent(EExperienceBonusEvent eventType, const Node* source, bool showAnimation)
{
    AddExperience(CurrentConfig().GetExpForEvent(eventType), source, showAnimation);
}

void ExperienceManager::AddExperience(int amount, const Node* from, bool showAnimation)
{
    if (showAnimation)
        CollectedResourcesManager::Instance().Collect(ECollectedResource::EXPERIENCE, FlyingIcons,
                                                      from ? from->WorldPosition() : Vec2());
    IModel& model = CurrentModel();
    const double factor = model.GetActiveBrandDeal() == EBrandDealType::DoubleXP ? 2 : 1;
    // The sum is formed in double and clamped to the int range: 50 points and a doubled grant of
    // 30 make 110, while a total near the limit stays there instead of wrapping.
    model.Experience.Set(SaturatingCast<int>(model.Experience.Value() + factor * amount));
}

// Every level that one grant is worth costs what the first of them did.
void ExperienceManager::CheckLevel(int experience)
{
    StartRoutine(ChimeAfterFrame());
    const int required = std::max(NextLevelExpRequired.Value(), 0);
    if (experience <= required)
        return;
    // Taking 1 off first lets a total that exactly fills the bar stay on its level: with 100
    // required, 200 gives one level and leaves 100, 250 gives two and leaves 50. A requirement of
    // 0 gives one level and costs nothing.
    const int levels = required > 0 ? (experience - 1) / required : 1;
    CurrentModel().Experience -= levels * required;
    // Must be set before LevelUp, because the level's watcher passes it to GetExpForNextLevel.
    CurrentModel().LastLevelExperience.Set(required);
    for (int i = 0; i < std::min(levels, MostLevelsAtOnce); ++i)
        LevelUp();
}

void ExperienceManager::LevelUp()
{
    Property<int>& savedLevel = CurrentModel().ExperienceLevel;
    const int level = savedLevel.Value() + 1;
    // Level 1 and levels without a table bring neither loot nor popup, but the level still rises.
    if (const std::string table = CurrentConfig().GetLootTableNameForLevel(level); level > 1 && !table.empty()) {
        GrantLoot(table, level);
        UIBasicActions::Instance().AddLevelupPopupToQueue(level);
    }
    savedLevel += 1;
    if (const TenjinManager* tenjin = TenjinManager::FindInstance())
        tenjin->TrySendLevelUpEvent(level);
    ReportMilestone(&MilestoneReporter::SendLevelupEvent, level);
}

} // namespace vantor
