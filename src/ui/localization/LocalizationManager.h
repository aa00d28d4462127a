#pragma once

#include "engine/reactive/Event.h"
#include "map/EBuildingQuality.h"
#include "ui/ELanguage.h"

#include <map>

namespace vantor {

/// Holds the table of the current language. It outlives the scene.
class LocalizationManager {
public:
    static LocalizationManager& Instance();

    Event<ELanguage> OnLanguageChange;

    ELanguage CurrentLanguage() const { return language; }
    /// A key without a row answers itself.
    std::string GetText(std::string_view key) const;
    std::string GetText(EBuildingQuality quality) const;

private:
    LocalizationManager();

    ELanguage language = ELanguage::english;
    std::map<std::string, std::string, std::less<>> texts;
};

} // namespace vantor
