#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// Texts are UTF-8, and nothing here depends on the locale.
namespace vantor {

/// Keeps empty parts: "a;;b" has three.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// These two change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// The text's characters, each as its own bytes.
std::vector<std::string_view> Characters(std::string_view text);
/// As UTF-16 would count it: two units for a character beyond the basic plane, such as most emoji.
int Utf16Length(std::string_view text);

/// The whole text must be the number, apart from blanks around it and a plus sign.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Fills "{0}", "{1}"… in a pattern that comes from data; "{0:00}" pads with zeros. Anything else stays as written.
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values);

template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args)
{
    return FillPlaceholders(pattern, {fmt::format("{}", args)...});
}

/// The type's name without the game's namespace.
std::string TypeName(const std::type_info& type);

} // namespace vantor
