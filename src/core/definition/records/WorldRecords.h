#pragma once

#include "engine/base/DateTime.h"
#include "engine/serial/Record.h"
#include "map/ECollectibleType.h"
#include "map/EMap.h"

#include <string>
#include <vector>

namespace vantor {

/// Times are in seconds.
struct MapCollectibleData {
    float CooldownTimeMin = 0;
    float CooldownTimeMax = 0;
    float CooldownTimeAfterActivationMin = 0;
    float CooldownTimeAfterActivationMax = 0;
    float ActiveTimeMin = 0;
    float ActiveTimeMax = 0;
    ECollectibleType collectibleType{};
    std::string LootTableName;
    VANTOR_FIELDS(CooldownTimeMin, CooldownTimeMax, CooldownTimeAfterActivationMin, CooldownTimeAfterActivationMax,
                  ActiveTimeMin, ActiveTimeMax, collectibleType, LootTableName)

    /// Each call draws anew.
    TimeSpan CooldownTime() const;
    TimeSpan CooldownTimeAfterActivation() const;
    TimeSpan ActiveTime() const;
};

struct FamePeak {
    int ID = 0;
    std::string PCNeeded;
    VANTOR_FIELDS(ID, PCNeeded)
};

struct ResetMapParameters {
    std::vector<FamePeak> FamePeaks;
    float FameToPCMulValue = 0;
    int FameToPCSQRTValue = 0;
    int FameToPCPOWValue = 0;
    std::string PeakAddToNextValue;
    float PeakMultiplerNextValue = 0;
    int RewardForShare = 0;
    std::string StartSCAfterReset;
    VANTOR_FIELDS(FamePeaks, FameToPCMulValue, FameToPCSQRTValue, FameToPCPOWValue, PeakAddToNextValue,
                  PeakMultiplerNextValue, RewardForShare, StartSCAfterReset)
};

struct MapPosition {
    EMap Map{};
    float Longitude = 0;
    float Latitude = 0;
    VANTOR_FIELDS(Map, Longitude, Latitude)
};

struct GlobalMapParameters {
    std::vector<EMap> MapTransitionsSequence;
    /// After its last city the sequence goes on from here.
    int IndexOfFirstElementInLoop = 0;
    EMap TutorialMap{};
    std::vector<MapPosition> MapPositions;
    VANTOR_FIELDS(MapTransitionsSequence, IndexOfFirstElementInLoop, TutorialMap, MapPositions)
};

} // namespace vantor
