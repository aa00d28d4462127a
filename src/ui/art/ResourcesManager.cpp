/*
 * Turns requests for art into names, settles which names count, and hands the loaded prefab or
 * sprite to a callback. The public loaders meet in LoadThing, those for enum values by way of
 * LoadListed, which reads the tables in ArtNames. LoadThing lets the definition's replacement come
 * before the debug switches, and LoadThingSync then tries the bundle before the template. The key
 * given to the definition is a number for listed art and a lower-case name for the rest.
 */
#include "ui/art/ResourcesManager.h"

#include "core/definition/IConfig.h"
#include "engine/base/Dispatcher.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Bindings.h"
#include "ui/bundles/BundlesDict.h"
#include "ui/bundles/BundlesManager.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr int HighestBuildingArt = 4;

/// The definition knows a listed piece of art by its number.
template <class Enum>
std::string KeyOf(Enum value)
{
    return std::to_string(static_cast<int>(value));
}

/// A picture is the sprite at the root of a template.
ResourcesManager::OnPrefab AsSprite(ResourcesManager::OnSprite onLoaded)
{
    // An empty prefab is passed on as an empty sprite, so the callback runs whether or not the
    // load succeeded.
    return [onLoaded = std::move(onLoaded)](const Prefab& prefab) {
        onLoaded(prefab ? FromJson<Sprite>(prefab.Data()["Image"]["sprite"]) : Sprite());
    };
}

// Only listed resources can be loaded, so a path from the definition cannot lead outside them.
Prefab LoadThingSync(const ArtNamingData& names)
{
    const BundlesManager* bundles = BundlesManager::FindInstance();
    Prefab prefab =
        bundles && bundles->HasThing(names.bundle) ? BundlesDict::LoadDefaultAssetSync(names.bundle) : Prefab();
    // This covers a missing bundle, one that cannot be opened and one without a prefab alike. If
    // the template fails too, the error is logged and the empty prefab is returned.
    if (!prefab)
        LogExceptions([&] { prefab = Prefab::Load(names.resource); });
    return prefab;
}

} // namespace

VANTOR_COMPONENT(ResourcesManager);

bool ResourcesManager::IsForcedToResources(ETypeOfResource kind, const std::string& key)
{
    const auto isIn = [&key](const auto& forced) {
        return std::any_of(forced.begin(), forced.end(), [&key](auto value) { return KeyOf(value) == key; });
    };
    switch (kind) {
    case ETypeOfResource::Vip: return DBG_LoadVipFromResources;
    case ETypeOfResource::Building: return DBG_LoadBuildingsFromResources;
    case ETypeOfResource::MapCollectible: return DBG_LoadAllMapCollectibles;
    case ETypeOfResource::ArtResource: return DBG_LoadAllArtFromResources || isIn(ART_FORCE_RESOURCES);
    case ETypeOfResource::Popup: return DBG_LoadALLPopupsFromResources || isIn(POPUPS_FORCE_RESOURCES);
    case ETypeOfResource::Map: return DBG_LoadAllMapAssets || isIn(MAP_FORCE_RESOURCES);
    // Shop items, cash bonus icons and brand deals have no switch of their own and follow the one
    // for art.
    default: return DBG_LoadAllArtFromResources;
    }
}

void ResourcesManager::Init(bool)
{
    if (DBG_LoadBuildingsFromResources || DBG_LoadVipFromResources || DBG_LoadALLPopupsFromResources ||
        DBG_LoadAllArtFromResources || DBG_LoadAllMapCollectibles || !POPUPS_FORCE_RESOURCES.empty() ||
        !ART_FORCE_RESOURCES.empty())
        Log::Warning("Some things forced to be load from Resources - see ResourcesManager for details!");
    // Loaded with async false, so the sprites are handed over before the manager reports itself
    // initialized.
    LoadArtObject(
        EArtResource::Art_CommonSprite, [this](const Prefab& sprites) { sprites.Instantiate(GetNode()); }, false);
    initializationState.Set(EManagerInitState::Initialized);
}

void ResourcesManager::LoadThing(ETypeOfResource kind, const std::string& key, ArtNamingData names, OnPrefab onLoaded,
                                 bool async)
{
    // A replacement changes both names, and the switches are then not asked. Forcing clears the
    // bundle name alone and keeps the template path.
    if (const IConfig& config = CurrentConfig(); config.CanRepleaceResource(kind, key))
        names = {config.RepleacedResourceBundleName(kind, key), config.RepleacedResourcePrefabName(kind, key)};
    else if (IsForcedToResources(kind, key))
        names.bundle.clear();
    // The closure owns the names and the callback, as it may run after this method has returned.
    // The load is inside it, so async puts off the work as well as the answer.
    const auto deliver = [names = std::move(names), onLoaded = std::move(onLoaded)] { onLoaded(LoadThingSync(names)); };
    async ? Dispatcher::Post(Guard(deliver)) : deliver();
}

template <class Key>
void ResourcesManager::LoadListed(ETypeOfResource kind, const Names<Key>& names, Key key, OnPrefab onLoaded, bool async)
{
    // A value missing from its table still gets a try, with its enum name as the path.
    const ArtNamingData listed = names.contains(key) ? names.at(key) : ArtNamingData{"", NameOf(key)};
    LoadThing(kind, KeyOf(key), listed, std::move(onLoaded), async);
}

void ResourcesManager::LoadVipImage(std::string_view vipID, bool isUnlocked, OnSprite onLoaded, bool async)
{
    // Vip7 while locked gives vip7_lock, which serves as the key, the bundle name and the end of
    // the path.
    const std::string key = ToLower(vipID) + (isUnlocked ? "" : "_lock");
    LoadThing(ETypeOfResource::Vip, key, {key, "Prefabs/VIP/" + key}, AsSprite(std::move(onLoaded)), async);
}

void ResourcesManager::LoadVipIcon(std::string_view vipID, OnSprite onLoaded, bool async)
{
    // Passed as unlocked so that no _lock follows: Vip7 becomes vip7_icon.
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
    // Hotel at level 9 becomes Hotel_4, and at level 0 Hotel_1. The path keeps the capitals, while
    // the key and the bundle name are lower case.
    const std::string file = fmt::format("{}_{}", name, std::clamp(level, 1, HighestBuildingArt));
    LoadThing(ETypeOfResource::Building, ToLower(file), {"building_" + ToLower(file), "Prefabs/Buildings/" + file},
              std::move(onLoaded), async);
}

void ResourcesManager::LoadMapCollectible(std::string_view name, OnPrefab onLoaded, bool async)
{
    // The path is lower case here too, unlike that of a building.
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
