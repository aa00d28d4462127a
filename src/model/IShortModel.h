#pragma once

#include "core/numbers/BigNumberModel.h"
#include "map/buildings/BuildingLevelData.h"

namespace vantor {

class LootTableItemInstance;

/// The part of a player that rewards change, so that the same code can grant one or only show it.
class IShortModel {
public:
    virtual ~IShortModel() = default;

    Property<BigNumberModel> SoftCurrency;
    Property<int> HardCurrency;
    /// Fame.
    Property<BigNumberModel> Clients;
    Property<int> Experience;
    Property<int> ExperienceLevel{1};
    /// What the level just reached required.
    Property<int> LastLevelExperience;
    Property<BigNumberModel> PlatinumCards;
    /// By template.
    std::map<int, BuildingLevelData> BuildingsLevels;

    /// With `forceUnlock`, a locked building gains a blueprint.
    BuildingLevelData& GetOrCreateBuildingLevelData(int templateID, bool forceUnlock = false);
    BuildingLevelData& GetBuildingLevelData(int templateID) { return GetOrCreateBuildingLevelData(templateID); }
    void AddBlueprints(int templateID, int count) { GetBuildingLevelData(templateID).Blueprints += count; }
    void CopyBuildingLevelsTo(std::map<int, BuildingLevelData>& target) const;
    virtual void ConsumeLootTableItem(const LootTableItemInstance& item);
};

/// A detached copy, on which rewards are played again to show what they changed. It takes no cases and no VIPs.
class ShortModel final : public IShortModel {
public:
    static std::shared_ptr<ShortModel> FromModel(const IShortModel& model);
};

} // namespace vantor
