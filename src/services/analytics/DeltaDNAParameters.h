#pragma once

#include "core/numbers/BigNumberModel.h"

namespace vantor {

/// The totals and time stamps from which analytics events are measured. It is saved with the player.
struct DeltaDNAParameters {
    /// Claims by the calendar's day, from "0"; fast-forwards count under "14".
    std::map<std::string, int> DailyRewardPickUpTimes;
    /// The sums of every rise that the HUD has seen. `TotalXP` counts levels.
    BigNumberModel TotalSC;
    int TotalHC = 0;
    BigNumberModel TotalFame;
    int TotalChests = 0;
    int TotalXP = 0;
    int TotalPT = 0;
    DateTime PartyTimeActivationTime;
    /// By plot.
    std::map<std::string, DateTime> NewBuildingOnPlotTime;
    DateTime HCStoreActiveTime;
    DateTime LastCashUpgradeTimeAvaiable;
    DateTime LastFameUpgradeTimeAvaiable;
    DateTime BrandDealActiveWindowTime;
    DateTime TutorialStepActivateTime;
    DateTime SpecialOfferWindowActivateTime;
    DateTime GameStartedTime;
    int CashUpgradesCounter = 0;
    int FameUpgradesCounter = 0;
    int Rebuilds = 0;
    /// By the kind of collectible.
    std::map<std::string, DateTime> CollectibleLastPickUpTime;
    std::map<std::string, DateTime> CollectibleSpawnTime;

    VANTOR_FIELDS(DailyRewardPickUpTimes, TotalSC, TotalHC, TotalFame, TotalChests, TotalXP, TotalPT,
                  PartyTimeActivationTime, NewBuildingOnPlotTime, HCStoreActiveTime, LastCashUpgradeTimeAvaiable,
                  LastFameUpgradeTimeAvaiable, BrandDealActiveWindowTime, TutorialStepActivateTime,
                  SpecialOfferWindowActivateTime, GameStartedTime, CashUpgradesCounter, FameUpgradesCounter, Rebuilds,
                  CollectibleLastPickUpTime, CollectibleSpawnTime)
};

} // namespace vantor
