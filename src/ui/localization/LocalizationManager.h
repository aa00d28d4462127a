#pragma once

#include "engine/reactive/Event.h"
#include "map/EBuildingQuality.h"
#include "ui/localization/LanguageData.h"

namespace vantor {

/// Holds the table of the current language. It outlives the scene.
class LocalizationManager {
public:
    /// The downloaded table, in the data folder.
    static constexpr std::string_view LOCAL_LANGUAGE_FILENAME = "language.bytes";

    static LocalizationManager& Instance();
    static ELanguage LanguageForDevice();
    /// The language's code, such as "EN".
    static std::string_view GetLanguageName(ELanguage language);

    Event<ELanguage> OnLanguageChange;

    ELanguage CurrentLanguage() const { return currentLanguageData.Language; }
    /// A key without a row answers itself.
    std::string GetText(std::string_view key) const;
    std::string GetText(EBuildingQuality quality) const;
    const std::vector<std::string>& GetKeysList() const { return currentLanguageData.KeysList(); }

    /// Switches to a built-in table.
    void ChangeLanguage(ELanguage language);
    /// Loads the device's language again: the download, else the built-in table, else the English texts.
    void UpdatedLocalLanguageFile();

private:
    LocalizationManager();
    void Use(LanguageData table);

    LanguageData currentLanguageData;
};

} // namespace vantor
