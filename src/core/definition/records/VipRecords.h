#pragma once

#include "engine/serial/Record.h"
#include "vips/EVIPBonusType.h"

#include <string>
#include <vector>

namespace vantor {

/// The price of the next VIP for a player who has this many.
struct UnlockVIPCost {
    int VipCount = 0;
    std::string Cost;
    VANTOR_FIELDS(VipCount, Cost)
};

struct VIPIncreaseMaxCapacityCost {
    int capacity = 0;
    int cost = 0;
    VANTOR_FIELDS(capacity, cost)
};

struct VipDeactivationFormula {
    int PriceBase = 0;
    int PriceCap = 0;
    float CalculationParam1 = 0;
    float CalculationParam2 = 0;
    VANTOR_FIELDS(PriceBase, PriceCap, CalculationParam1, CalculationParam2)

    /// The gems that it costs to retire a VIP who is worth this many cards.
    int CalculatePrice(int numberOfPlatinumCards) const;
};

struct BonusData {
    VANTOR_NESTED_ENUM(EWorkinMode, Always, WhenPlaying, WhenAway);

    EVIPBonusType Type{};
    float Value = 0;
    float PerLevelValueIncrease = 0;
    /// A template id, a category or a kind of collectible, as the type demands.
    int WhichBuildingOrMapPickup = 0;
    EWorkinMode WorkingMode{};
    VANTOR_FIELDS(Type, Value, PerLevelValueIncrease, WhichBuildingOrMapPickup, WorkingMode)
};

struct VIPLevel {
    int Level = 0;
    std::vector<BonusData> Bonuses;
    std::string Cost;
    bool CostIsMultiplierBeforeLevelCost = false;
    VANTOR_FIELDS(Level, Bonuses, Cost, CostIsMultiplierBeforeLevelCost)
};

struct RawVIPData {
    std::string ID;
    std::string Name;
    std::string Description;
    std::vector<VIPLevel> Levels;
    float PriceCalculationParam1 = 0;
    float PriceCalculationParam2 = 0;
    bool UseParamCalculationFormula = false;
    /// 0 sets no limit.
    int MaximumLevel = 0;
    bool IsMale = false;
    VANTOR_FIELDS(ID, Name, Description, Levels, PriceCalculationParam1, PriceCalculationParam2,
                  UseParamCalculationFormula, MaximumLevel, IsMale)
};

struct VipsParameters {
    std::vector<UnlockVIPCost> UnlockNewVIPCost;
    std::vector<VIPIncreaseMaxCapacityCost> IncreaseMaxCapacityCosts;
    int InitialMaxCapacityValue = 0;
    VipDeactivationFormula DeactivationFormula;
    std::vector<RawVIPData> VipsList;
    float VipIndicatorForCollectCashFromBuildingCooldownInMinutes = 0;
    VANTOR_FIELDS(UnlockNewVIPCost, IncreaseMaxCapacityCosts, InitialMaxCapacityValue, DeactivationFormula, VipsList,
                  VipIndicatorForCollectCashFromBuildingCooldownInMinutes)
};

} // namespace vantor
