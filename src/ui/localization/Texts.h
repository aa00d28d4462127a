#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

// Texts in the player's language. A key without a row shows as itself.
namespace vantor {

std::string GetTextFromLockit(std::string_view key);
/// Also gives the key for a text that is empty.
std::string GetTextOrReturnKeyFromLockit(std::string_view key);

/// Fills "{0}", "{1}"… in the key's text. A faulty pattern is logged, and gives the key.
std::string FillLockit(std::string_view key, const std::vector<std::string>& values);

template <class... Args>
std::string GetFormattedTextFromLockit(std::string_view key, const Args&... args)
{
    return FillLockit(key, {fmt::format("{}", args)...});
}

template <class... Args>
std::string GetFormattedTextOrReturnKeyFromLockit(std::string_view key, const Args&... args)
{
    return GetTextFromLockit(key).empty() ? std::string(key) : GetFormattedTextFromLockit(key, args...);
}

} // namespace vantor
