/*
 * Keeps per-building progress, pays loot out to the matching balance and makes separate copies of
 * a model. A copy gets building entries of its own, rebuilt from their values and then connected
 * to the managers.
 */
#include "model/IShortModel.h"

#include "core/definition/ConfigProviderManager.h"
#include "core/definition/IConfig.h"
#include "model/ModelManager.h"
#include "shop/loot/LootTableItemInstance.h"

namespace vantor {

BuildingLevelData& IShortModel::GetOrCreateBuildingLevelData(int templateID, bool forceUnlock)
{
    // Builds an entry only if the key is absent. Being in a map, it stays valid for the caller
    // when others are added.
    BuildingLevelData& data = BuildingsLevels.try_emplace(templateID, templateID).first->second;
    // A forced unlock adds one blueprint at level 0 and nothing at any other level.
    if (forceUnlock && data.Level.Value() == 0)
        data.Blueprints += 1;
    return data;
}

void IShortModel::CopyBuildingLevelsTo(std::map<int, BuildingLevelData>& target) const
{
    // The target must not be this model's own map, which would be emptied before it is read.
    target.clear();
    for (const auto& [key, data] : BuildingsLevels)
        target.try_emplace(key, data.buildingTemplateID, data.Blueprints.Value(), data.Level.Value());
}

void IShortModel::ConsumeLootTableItem(const LootTableItemInstance& item)
{
    using enum ELootTableItemType;
    switch (item.ItemType) {
    case SC: SoftCurrency += item.AmountAsBigNumber; break;
    case HC: HardCurrency += item.AmountAsInt; break;
    case Fame: Clients += item.AmountAsBigNumber; break;
    case XP: Experience += item.AmountAsInt; break;
    // The enumerator brought in by using enum hides the member of the same name, hence this.
    case ELootTableItemType::PlatinumCards: this->PlatinumCards += item.AmountAsBigNumber; break;
    case BuildingBlueprints:
        AddBlueprints(CurrentConfig().GetTemplateIDForName(item.BuildingName), item.AmountAsInt);
        break;
    default: break;
    }
}

std::shared_ptr<ShortModel> ShortModel::FromModel(const IShortModel& model)
{
    auto copy = std::make_shared<ShortModel>();
    static_cast<IShortModel&>(*copy) = model;
    model.CopyBuildingLevelsTo(copy->BuildingsLevels);
    for (auto& entry : copy->BuildingsLevels)
        entry.second.ManagersReady(ConfigProviderManager::FindInstance(), ModelManager::FindInstance());
    return copy;
}

} // namespace vantor
