#pragma once

#include "core/startup/ManagerBase.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "ui/ETypeOfResource.h"
#include "ui/art/ArtNames.h"

namespace vantor {

/// Loads art by name: what the definition puts in its place, else a downloaded bundle, else the built-in template.
///
/// The callback runs at the start of the next frame, or with `async` false before the loader returns; `Guard` it.
/// What cannot be loaded is logged, and arrives empty.
class ResourcesManager final : public ManagerBase, public SceneInstance<ResourcesManager> {
public:
    using OnPrefab = std::function<void(const Prefab&)>;
    using OnSprite = std::function<void(const Sprite&)>;

    // For artists: these pass the bundles over, though never a replacement that the definition names.
    static inline bool DBG_LoadBuildingsFromResources = false;
    static inline bool DBG_LoadVipFromResources = false;
    static inline bool DBG_LoadALLPopupsFromResources = false;
    static inline bool DBG_LoadAllArtFromResources = false;
    static inline bool DBG_LoadAllMapCollectibles = false;
    static inline bool DBG_LoadAllMapAssets = false;
    static inline std::vector<EPopupsType> POPUPS_FORCE_RESOURCES;
    static inline std::vector<EArtResource> ART_FORCE_RESOURCES;
    static inline std::vector<EMap> MAP_FORCE_RESOURCES;

    void LoadVipImage(std::string_view vipID, bool isUnlocked, OnSprite onLoaded, bool async = true);
    void LoadVipIcon(std::string_view vipID, OnSprite onLoaded, bool async = true);
    void LoadShopItem(EShopItemType type, OnSprite onLoaded, bool async = true);
    void LoadCashBonusIcon(ECashBonusType type, OnSprite onLoaded, bool async = true);

    /// The level is held to 1 to 4.
    void LoadBuildingImageWrapper(std::string_view name, int level, OnPrefab onLoaded, bool async = true);
    void LoadMapCollectible(std::string_view name, OnPrefab onLoaded, bool async = true);
    void LoadArtObject(EArtResource art, OnPrefab onLoaded, bool async = true);
    void LoadBrandDealIcon(EBrandDealType type, OnPrefab onLoaded, bool async = true);
    void LoadPopup(EPopupsType type, OnPrefab onLoaded, bool async = true);
    void LoadMap(EMap map, OnPrefab onLoaded, bool async = true);

    void Init(bool retry) override;

private:
    static bool IsForcedToResources(ETypeOfResource kind, const std::string& key);
    template <class Key>
    void LoadListed(ETypeOfResource kind, const Names<Key>& names, Key key, OnPrefab onLoaded, bool async);
    void LoadThing(ETypeOfResource kind, const std::string& key, ArtNamingData names, OnPrefab onLoaded, bool async);
};

} // namespace vantor
