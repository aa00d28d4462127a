#include "ui/art/ResourcesManager.h"

#include "core/definition/IConfig.h"
#include "engine/base/Dispatcher.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Bindings.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr int HighestBuildingArt = 4;

/// A picture is the sprite at the root of a template.
ResourcesManager::OnPrefab AsSprite(ResourcesManager::OnSprite onLoaded)
{
    return [onLoaded = std::move(onLoaded)](const Prefab& prefab) {
        onLoaded(prefab ? FromJson<Sprite>(prefab.Data()["Image"]["sprite"]) : Sprite());
    };
}

// Only listed resources can be loaded, so a path from the definition cannot lead outside them.
Prefab LoadThingSync(const ArtNamingData& names)
{
    Prefab prefab;
    LogExceptions([&] { prefab = Prefab::Load(names.resource); });
    return prefab;
}

} // namespace

VANTOR_COMPONENT(ResourcesManager);

void ResourcesManager::Init(bool)
{
    LoadArtObject(
        EArtResource::Art_CommonSprite, [this](const Prefab& sprites) { sprites.Instantiate(GetNode()); }, false);
    initializationState.Set(EManagerInitState::Initialized);
}

void ResourcesManager::LoadThing(ETypeOfResource kind, const std::string& key, ArtNamingData names, OnPrefab onLoaded,
                                 bool async)
{
    if (const IConfig& config = CurrentConfig(); config.CanRepleaceResource(kind, key))
        names = {config.RepleacedResourceBundleName(kind, key), config.RepleacedResourcePrefabName(kind, key)};
    const auto deliver = [names = std::move(names), onLoaded = std::move(onLoaded)] { onLoaded(LoadThingSync(names)); };
    async ? Dispatcher::Post(Guard(deliver)) : deliver();
}

template <class Key>
void ResourcesManager::LoadListed(ETypeOfResource kind, const Names<Key>& names, Key key, OnPrefab onLoaded, bool async)
{
    const ArtNamingData listed = names.contains(key) ? names.at(key) : ArtNamingData{"", NameOf(key)};
    LoadThing(kind, std::to_string(static_cast<int>(key)), listed, std::move(onLoaded), async);
}

void ResourcesManager::LoadVipImage(std::string_view vipID, bool isUnlocked, OnSprite onLoaded, bool async)
{
    const std::string key = ToLower(vipID) + (isUnlocked ? "" : "_lock");
    LoadThing(ETypeOfResource::Vip, key, {key, "Prefabs/VIP/" + key}, AsSprite(std::move(onLoaded)), async);
}

void ResourcesManager::LoadVipIcon(std::string_view vipID, OnSprite onLoaded, bool async)
{
    LoadVipImage(std::string(vipID) + "_icon", true, std::move(onLoaded), async);
}

void ResourcesManager::LoadShopItem(EShopItemType type, OnSprite onLoaded, bool async)
{
    LoadListed(ETypeOfResource::ShopItem, ShopItemNames, type, AsSprite(std::move(onLoaded)), async);
}

void ResourcesManager::LoadCashBonusIcon(ECashBonusType type, OnSprite onLoaded, bool async)
{
    LoadListed(ETypeOfResource::CashBonusIcon, CashBonusesIconNames, type, AsSprite(std::move(onLoaded)), async);
}

void ResourcesManager::LoadBuildingImageWrapper(std::string_view name, int level, OnPrefab onLoaded, bool async)
{
    const std::string file = fmt::format("{}_{}", name, std::clamp(level, 1, HighestBuildingArt));
    LoadThing(ETypeOfResource::Building, ToLower(file), {"building_" + ToLower(file), "Prefabs/Buildings/" + file},
              std::move(onLoaded), async);
}

void ResourcesManager::LoadMapCollectible(std::string_view name, OnPrefab onLoaded, bool async)
{
    const std::string key = ToLower(name);
    LoadThing(ETypeOfResource::MapCollectible, key, {"map_collectibles_" + key, "Prefabs/MapCollectibles/" + key},
              std::move(onLoaded), async);
}

void ResourcesManager::LoadArtObject(EArtResource art, OnPrefab onLoaded, bool async)
{
    LoadListed(ETypeOfResource::ArtResource, ArtNames, art, std::move(onLoaded), async);
}

void ResourcesManager::LoadBrandDealIcon(EBrandDealType type, OnPrefab onLoaded, bool async)
{
    LoadListed(ETypeOfResource::BrandDeal, BrandDealIconNames, type, std::move(onLoaded), async);
}

void ResourcesManager::LoadPopup(EPopupsType type, OnPrefab onLoaded, bool async)
{
    LoadListed(ETypeOfResource::Popup, PopupNames, type, std::move(onLoaded), async);
}

void ResourcesManager::LoadMap(EMap map, OnPrefab onLoaded, bool async)
{
    LoadListed(ETypeOfResource::Map, MapsNames, map, std::move(onLoaded), async);
}

} // namespace vantor
