/*
 * Keeps one table of texts in memory and replaces it as a whole when the language or the
 * downloaded file changes. The constructor fills it without raising an event, and later
 * replacements go through Use, which does raise one. A lookup that fails gives back its key, so
 * the interface has something to show even with an empty table.
 */
#include "ui/localization/LocalizationManager.h"

#include "engine/base/Log.h"
#include "engine/serial/Resources.h"
#include "platform/device/Device.h"
#include "platform/storage/DataFolder.h"

namespace vantor {

namespace {

// The two codes are not always the same letters: Portuguese is "BR" in the names of tables and
// "pt" on the device.
struct LanguageCodes {
    ELanguage language;
    std::string_view table;
    std::string_view device;
};

constexpr LanguageCodes LanguageShortcutDictionary[] = {
    {ELanguage::english, "EN", "en"},   {ELanguage::german, "DE", "de"},   {ELanguage::french, "FR", "fr"},
    {ELanguage::italian, "IT", "it"},   {ELanguage::japanese, "JA", "ja"}, {ELanguage::korean, "KO", "ko"},
    {ELanguage::portugese, "BR", "pt"}, {ELanguage::chinese, "ZH", "zh"},  {ELanguage::spanish, "ES", "es"},
    {ELanguage::thai, "TH", "th"},      {ELanguage::turkish, "TR", "tr"},  {ELanguage::russian, "RU", "ru"},
};

std::optional<LanguageData> BuiltInTable(ELanguage language)
{
    const std::string path = fmt::format("Languages/{}.csv", LocalizationManager::GetLanguageName(language));
    // A missing resource becomes an empty text, which lacks the header, so Parse gives nothing.
    return LanguageData::Parse(Resources::Read(path).value_or(""), language);
}

// English texts that stand in keep the language asked for, so that the loader fetches that language's table.
LanguageData LoadFromFile(ELanguage language)
{
    const std::optional<std::string> download = DataFolder::Read(LocalizationManager::LOCAL_LANGUAGE_FILENAME);
    if (std::optional<LanguageData> table = LanguageData::Parse(download.value_or(""), language))
        return std::move(*table);
    if (std::optional<LanguageData> table = BuiltInTable(language))
        return std::move(*table);
    LanguageData standIn = BuiltInTable(ELanguage::english).value_or(LanguageData());
    standIn.Language = language;
    return standIn;
}

} // namespace

LocalizationManager& LocalizationManager::Instance()
{
    // Made at the first call, which also reads the table. Nothing that the constructor calls may
    // use Instance, as the object is still being made then.
    static LocalizationManager manager;
    return manager;
}

LocalizationManager::LocalizationManager() : currentLanguageData(LoadFromFile(LanguageForDevice())) {}

ELanguage LocalizationManager::LanguageForDevice()
{
    const std::string device = Device::Language();
    Log::Info("Language set on the device {}", device);
    // The whole code must match: "pt" finds Portuguese, but "pt-BR" would end in English.
    for (const LanguageCodes& codes : LanguageShortcutDictionary)
        if (codes.device == device)
            return codes.language;
    return ELanguage::english;
}

std::string_view LocalizationManager::GetLanguageName(ELanguage language)
{
    for (const LanguageCodes& codes : LanguageShortcutDictionary)
        if (codes.language == language)
            return codes.table;
    return "";
}

std::string LocalizationManager::GetText(std::string_view key) const
{
    if (const std::string* text = currentLanguageData.Find(key))
        return *text;
    // An empty key gives an empty text without a warning.
    if (!key.empty())
        Log::Warning("Missing text {}", key);
    return std::string(key);
}

std::string LocalizationManager::GetText(EBuildingQuality quality) const
{
    switch (quality) {
    case EBuildingQuality::Common: return GetText("GEN_ITEM_QUALITY_LOW");
    case EBuildingQuality::Rare: return GetText("GEN_ITEM_QUALITY_MEDIUM");
    case EBuildingQuality::Legendary: return GetText("GEN_ITEM_QUALITY_HIGH");
    // Any other quality uses its own name as the key, and shows that name if there is no such row.
    default: return GetText(NameOf(quality));
    }
}

void LocalizationManager::ChangeLanguage(ELanguage language)
{
    if (language == CurrentLanguage())
        return;
    // If the table cannot be read, the present one stays and no event is raised.
    if (std::optional<LanguageData> table = BuiltInTable(language))
        Use(std::move(*table));
    else
        Log::Error("Cannot find language file {}", NameOf(language));
}

void LocalizationManager::UpdatedLocalLanguageFile()
{
    Use(LoadFromFile(LanguageForDevice()));
}

void LocalizationManager::Use(LanguageData table)
{
    // The table is replaced before the event, so listeners that ask for texts already get the new
    // ones.
    currentLanguageData = std::move(table);
    OnLanguageChange.Raise(CurrentLanguage());
}

} // namespace vantor
