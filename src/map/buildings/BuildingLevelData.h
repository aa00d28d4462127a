#pragma once

#include "engine/reactive/Event.h"
#include "engine/reactive/Owner.h"
#include "engine/reactive/Property.h"
#include "engine/serial/Record.h"

#include <string>

namespace vantor {

class ConfigProviderManager;
class ModelManager;

/// The level of one kind of building, in every city: 0 is locked, and blueprints raise it from there.
///
/// A record made for a template comes alive as soon as the definition and the model are there. A blank or a copy
/// only holds the saved values, so that reading or copying a save never levels anything up.
class BuildingLevelData {
public:
    /// Raised with the template when it reaches level 1.
    static inline Event<int> NewBuildingUnlockedEv;
    /// Raised with the template and its level, from level 2 on.
    static inline Event<int, int> NewBuildingLevel;

    BuildingLevelData() = default;
    explicit BuildingLevelData(int templateID, int blueprints = 0, int level = 0);
    BuildingLevelData(const BuildingLevelData& other);
    BuildingLevelData& operator=(const BuildingLevelData& other);

    int buildingTemplateID = 0;
    Property<int> Level;
    /// Gathered towards the next level.
    Property<int> Blueprints;
    VANTOR_FIELDS(buildingTemplateID, Level, Blueprints)

    /// Both are 0 until the record is alive, and only the record writes them.
    Property<int> NextLevel;
    Property<int> BlueprintsToNextLevel;

    /// Brings the record to life, once. False when either manager is missing.
    bool ManagersReady(const ConfigProviderManager* config, ModelManager* model);
    void Reset();
    std::string ToString() const;

private:
    void LevelUpIfDue(int blueprints, ModelManager& model);
    void AnnounceLevel(int level) const;

    Owner subscriptions;
    bool wired = false;
    bool climbing = false;
};

} // namespace vantor
