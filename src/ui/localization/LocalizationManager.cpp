#include "ui/localization/LocalizationManager.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/serial/Resources.h"

namespace vantor {

LocalizationManager& LocalizationManager::Instance()
{
    static LocalizationManager manager;
    return manager;
}

LocalizationManager::LocalizationManager()
{
    for (const std::string& line : Split(Resources::Read("Languages/EN.csv").value_or(""), '\n'))
        if (const std::vector<std::string> fields = Split(line, ';'); fields.size() == 2)
            texts.emplace(fields[0], fields[1]);
}

std::string LocalizationManager::GetText(std::string_view key) const
{
    if (const auto found = texts.find(key); found != texts.end())
        return found->second;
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
    default: return GetText(NameOf(quality));
    }
}

} // namespace vantor
