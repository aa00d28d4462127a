#include "ui/localization/Texts.h"

#include "engine/base/Strings.h"
#include "ui/localization/LocalizationManager.h"

namespace vantor {

std::string GetTextFromLockit(std::string_view key)
{
    return ReplaceAll(LocalizationManager::Instance().GetText(key), "\\n", "\n");
}

std::string GetTextOrReturnKeyFromLockit(std::string_view key)
{
    const std::string text = GetTextFromLockit(key);
    return text.empty() ? std::string(key) : text;
}

std::string FillLockit(std::string_view key, const std::vector<std::string>& values)
{
    return FillPlaceholders(GetTextFromLockit(key), values);
}

} // namespace vantor
