#pragma once

#include "engine/serial/Record.h"
#include "ui/ELanguage.h"
#include "ui/ETypeOfResource.h"

#include <string>
#include <vector>

namespace vantor {

struct LoadingScreenHintParameters {
    std::vector<std::string> hintLockits;
    float hintDuration = 0;
    VANTOR_FIELDS(hintLockits, hintDuration)
};

/// Art that is taken from a downloaded bundle instead of the shipped resources.
struct ResourceToReplace {
    ETypeOfResource ResourceType{};
    std::string ResourceId;
    std::string BundleName;
    std::string PrefabName;
    VANTOR_FIELDS(ResourceType, ResourceId, BundleName, PrefabName)
};

struct TranslationResouce {
    ELanguage Language{};
    std::string Version;
    VANTOR_FIELDS(Language, Version)
};

struct TranslationResurcesParameters {
    std::vector<TranslationResouce> Versions;
    VANTOR_FIELDS(Versions)
};

} // namespace vantor
