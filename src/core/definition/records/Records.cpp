#include "core/definition/ConfigData.h"
#include "core/definition/IConfig.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace vantor {

bool BuildingTemplateRaw::operator==(const BuildingTemplateRaw& other) const
{
    const auto compared = [](const BuildingTemplateRaw& b) {
        return std::tie(b.ID, b.TemplateID, b.Name, b.Category, b.Quality, b.ExchangeCost, b.Income, b.ProductionTime,
                        b.MakeoverCost, b.StaffCost, b.StaffActivationCost, b.IsInDB, b.BaseHCStaffActivationCost,
                        b.AdditionalHCStaffActivationCost);
    };
    return compared(*this) == compared(other);
}

TimeSpan MapCollectibleData::CooldownTime() const
{
    return TimeSpan::FromSeconds(Random::Range(CooldownTimeMin, CooldownTimeMax));
}

TimeSpan MapCollectibleData::CooldownTimeAfterActivation() const
{
    return TimeSpan::FromSeconds(Random::Range(CooldownTimeAfterActivationMin, CooldownTimeAfterActivationMax));
}

TimeSpan MapCollectibleData::ActiveTime() const
{
    return TimeSpan::FromSeconds(Random::Range(ActiveTimeMin, ActiveTimeMax));
}

int PartyTimeParameters::GetStarsForTier(EBuildingCategory tier)
{
    const auto upTo = [](int most) { return Random::Value() < 0.5f ? most : most - 1; };
    switch (tier) {
    case EBuildingCategory::Beauty: return upTo(2);
    case EBuildingCategory::Fashion: return upTo(4);
    case EBuildingCategory::Spa: return upTo(6);
    default: return 1;
    }
}

int VipDeactivationFormula::CalculatePrice(int numberOfPlatinumCards) const
{
    const float exact = CalculationParam1 * static_cast<float>(numberOfPlatinumCards) + CalculationParam2;
    const int price = SaturatingCast<int>(std::nearbyint(exact));
    return price < PriceBase ? PriceBase : std::min(price, PriceCap);
}

float SingleLootTableItemData::Amount() const
{
    using enum ELootTableItemType;
    return Type == SC || Type == Fame || Type == PlatinumCards ? Random::Range(Min, Max) : Min;
}

bool FFWDDailyDataRaw::IsValidBuilding() const
{
    return CurrentConfig().BuildingExists(buildingTemplateID);
}

} // namespace vantor
