#pragma once

#include "events/EBrandDealType.h"
#include "map/EMap.h"
#include "shop/EShopItemType.h"
#include "ui/EPopupsType.h"

#include <map>

namespace vantor {

VANTOR_ENUM(EArtResource, Map_Main, Map_EmptyPlot, Map_BuildingPlot, Map_BuildPlotCommand, HUD_Upper, HUD_Lower,
            HUD_LoadingCourtain, Art_CommonSprite, HUD_StaffForHC, HUD_InfoMode, Art_PartyTimeBackground);
VANTOR_ENUM(ECashBonusType, ProfitsMultiplier, ProductionTimeReduce, FameEffectivness);

/// The two names of a piece of art: that of a bundle which may replace it, and the path of the built-in template.
struct ArtNamingData {
    std::string bundle;
    std::string resource;
};

template <class Key>
using Names = std::map<Key, ArtNamingData>;

extern const Names<EArtResource> ArtNames;
extern const Names<EShopItemType> ShopItemNames;
extern const Names<ECashBonusType> CashBonusesIconNames;
extern const Names<EBrandDealType> BrandDealIconNames;
extern const Names<EPopupsType> PopupNames;
extern const Names<EMap> MapsNames;

} // namespace vantor
