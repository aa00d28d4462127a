#pragma once

#include <string>
#include <string_view>

namespace vantor {

inline constexpr int LongestName = 12;

/// A player's name has 1 to `LongestName` characters, counted in UTF-16 units, and no unwanted word.
bool CheckNameViability(std::string_view name);

/// Rich text that shows the name as it was typed, tags and all, with its unwanted words in bold red.
std::string MarkBadWords(std::string_view name);

} // namespace vantor
