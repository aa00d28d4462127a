#pragma once

#include "engine/serial/Record.h"
#include "vips/EExperienceBonusEvent.h"

#include <string>
#include <vector>

namespace vantor {

struct CharacterCustomizationParameters {
    bool NameSelectDisabled = false;
    std::string DefaultFemaleName;
    std::string DefaultMaleName;
    VANTOR_FIELDS(NameSelectDisabled, DefaultFemaleName, DefaultMaleName)
};

struct TutorialParameters {
    std::string TutorialID;
    std::string TutorialBlueprintNameForCase;
    std::string TutorialVipID;
    VANTOR_FIELDS(TutorialID, TutorialBlueprintNameForCase, TutorialVipID)
};

struct EExpToValue {
    int ExpValue = 0;
    EExperienceBonusEvent ExpEvent{};
    VANTOR_FIELDS(ExpValue, ExpEvent)
};

struct ExperienceParameters {
    std::vector<int> ExperienceLevels;
    std::vector<std::string> LootTableNames;
    std::vector<EExpToValue> ExperienceForEvents;
    /// What each level beyond the list needs more than the one before.
    int ExperiencePointRise = 0;
    VANTOR_FIELDS(ExperienceLevels, LootTableNames, ExperienceForEvents, ExperiencePointRise)
};

} // namespace vantor
