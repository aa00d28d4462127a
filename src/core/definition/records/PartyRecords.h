#pragma once

#include "engine/serial/Record.h"
#include "events/EPartyTimeReward.h"
#include "map/EBuildingCategory.h"

#include <string>
#include <vector>

namespace vantor {

struct VipsForTier {
    EBuildingCategory Tier{};
    std::vector<std::string> Vips;
    VANTOR_FIELDS(Tier, Vips)
};

struct CardsChanceForTier {
    EBuildingCategory Tier{};
    float Chance = 0;
    VANTOR_FIELDS(Tier, Chance)
};

struct PartyTimeReward {
    /// Where on the bar it waits, from 0 to 1.
    float Percentage = 0;
    EPartyTimeReward Type{};
    float Reward = 0;
    VANTOR_FIELDS(Percentage, Type, Reward)
};

struct PartyTimeParameters {
    int DurationTime = 0;
    std::vector<int> WaitingTimes;
    int MaxCardsForBar = 0;
    std::vector<VipsForTier> VipsIdsForTier;
    std::vector<vantor::CardsChanceForTier> CardsChanceForTier;
    float TutorialWaitingTime = 0;
    float IncomeMultipler = 0;
    int CardsForBarIncreasePerLevel = 0;
    int MaxCardsForBarLimit = 0;
    int ShowFacesFromStars = 3;
    int ExpStars_1 = 0;
    int ExpStars_2 = 5;
    int ExpStars_3 = 5;
    int ExpStars_4 = 5;
    int ExpStars_5 = 10;
    int ExpStars_6 = 10;
    std::vector<PartyTimeReward> Rewards;
    VANTOR_FIELDS(DurationTime, WaitingTimes, MaxCardsForBar, VipsIdsForTier, CardsChanceForTier, TutorialWaitingTime,
                  IncomeMultipler, CardsForBarIncreasePerLevel, MaxCardsForBarLimit, ShowFacesFromStars, ExpStars_1,
                  ExpStars_2, ExpStars_3, ExpStars_4, ExpStars_5, ExpStars_6, Rewards)

    /// Draws one of the tier's two ratings.
    static int GetStarsForTier(EBuildingCategory tier);
};

} // namespace vantor
