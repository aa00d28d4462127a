/*
 * Turns gathered blueprints into levels for one kind of building and announces the levels reached.
 * A record made for a template waits for the config and model services, and ManagersReady then
 * wires its properties together. From there a new level updates the price of the next one, and new
 * blueprints are checked against that price.
 */
#include "map/buildings/BuildingLevelData.h"

#include "core/definition/ConfigProviderManager.h"
#include "core/startup/Service.h"
#include "core/time/TimeManager.h"
#include "model/ModelManager.h"
#include "services/analytics/DeltaDNAManager.h"
#include "services/attribution/MilestoneReporter.h"
#include "shop/box/OpenBox.h"

namespace vantor {
namespace {

/// Every player starts with it, so unlocking it is no news.
constexpr int FirstBuilding = 0;

int RetentionDay()
{
    return (TimeManager::GetNow() - CurrentModel().DeltaDNAParam.GameStartedTime).Days();
}

} // namespace

BuildingLevelData::BuildingLevelData(int templateID, int blueprints, int level)
    : buildingTemplateID(templateID), Level(level), Blueprints(blueprints)
{
    // Either service may be the last to arrive, so both run the same step, and ManagersReady does
    // nothing until it has the two.
    const auto wire = [this] {
        ManagersReady(Service<ConfigProviderManager>::Value(), Service<ModelManager>::Value());
    };
    subscriptions.Watch(Service<ConfigProviderManager>::Ready(), wire);
    subscriptions.Watch(Service<ModelManager>::Ready(), wire);
}

BuildingLevelData::BuildingLevelData(const BuildingLevelData& other)
    : buildingTemplateID(other.buildingTemplateID), Level(other.Level), Blueprints(other.Blueprints)
{
}

BuildingLevelData& BuildingLevelData::operator=(const BuildingLevelData& other)
{
    if (this == &other)
        return *this;
    // The old callbacks end before the values change, so an assignment cannot set off a level-up
    // or an announcement. Clearing `wired` lets ManagersReady wire the record again.
    subscriptions.EndSubscriptions();
    wired = false;
    buildingTemplateID = other.buildingTemplateID;
    Level = other.Level;
    Blueprints = other.Blueprints;
    return *this;
}

bool BuildingLevelData::ManagersReady(const ConfigProviderManager* config, ModelManager* model)
{
    if (!config || !model)
        return false;
    if (std::exchange(wired, true))
        return true;
    // Watched ahead of Blueprints, whose check needs the price set here; at a price of 0 no level
    // is ever gained.
    subscriptions.Watch(Level, [this](int level) {
        NextLevel.Set(level + 1);
        BlueprintsToNextLevel.Set(CurrentConfig().GetBlueprintsRequiredForBuildingLevel(level + 1));
    });
    subscriptions.Watch(Blueprints, [this, manager = Ref(model)](int count) { LevelUpIfDue(count, *manager); });
    subscriptions.Watch(Changes(Level), [this](int level) { AnnounceLevel(level); });
    return true;
}

void BuildingLevelData::Reset()
{
    Level.Set(1);
    Blueprints.Set(0);
}

std::string BuildingLevelData::ToString() const
{
    return fmt::format("Template:{}, BP:{}, Lvl{}", buildingTemplateID, Blueprints.Value(), Level.Value());
}

// One large grant climbs level by level. Spending the blueprints notifies this again, so the climb is a loop that
// those calls leave to it: a grant of millions must not nest as deep as its levels.
void BuildingLevelData::LevelUpIfDue(int blueprints, ModelManager& model)
{
    if (climbing || blueprints < BlueprintsToNextLevel.Value())
        return;
    climbing = true;
    // Comes before the climb because income is worked out from the building's current level.
    model.SnapshotAllPlots();
    // With 25 blueprints and prices of 10 and then 20, the first pass gains a level and leaves 15,
    // and the second stops. `need` keeps the old price, since raising Level replaces it before the
    // blueprints are spent.
    for (int need; (need = BlueprintsToNextLevel.Value()) > 0 && Blueprints.Value() >= need;) {
        Level += 1;
        Blueprints -= need;
    }
    climbing = false;
}

void BuildingLevelData::AnnounceLevel(int level) const
{
    if (OpenBox::DisableAnims)
        return;
    const std::string id = std::to_string(buildingTemplateID);
    // Without a subscriber the milestone and analytics reports are skipped too.
    if (level == 1 && buildingTemplateID != FirstBuilding && NewBuildingUnlockedEv.HasSubscribers()) {
        NewBuildingUnlockedEv.Raise(buildingTemplateID);
        ReportMilestone(&MilestoneReporter::SendBuildingUnlockedEvent, id);
        DeltaDNAManager::RecordEvent("vq_BuildingUnlock", {{"vq_BuildingID", id}, {"vq_RetentionDay", RetentionDay()}});
    }
    if (level >= 2 && NewBuildingLevel.HasSubscribers()) {
        NewBuildingLevel.Raise(buildingTemplateID, level);
        ReportMilestone(&MilestoneReporter::SendBuildingLevelupEvent, id, level);
        DeltaDNAManager::RecordEvent(
            "vq_BuildingLevelUp",
            {{"vq_BuildingID", id}, {"vq_RetentionDay", RetentionDay()}, {"vq_BuildingLevel", level}});
    }
}

} // namespace vantor
