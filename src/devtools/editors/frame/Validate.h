#pragma once

#include <string_view>

namespace vantor {

/// What the editors show for an id or a name that is missing.
inline constexpr char NullText[] = "null";

/// The rules of the editors' fields. Each judges the whole text.
namespace Validate {

/// A letter, then letters, digits or underscores.
bool Name(std::string_view input);
/// A name other than "null".
bool ID(std::string_view input);
/// Letters, digits, hyphens and colons, and not "null".
bool UserID(std::string_view input);
bool BigNumber(std::string_view input);
bool Int(std::string_view input);
bool PositiveInt(std::string_view input);
bool Float(std::string_view input);
/// Floats between bars, as in "1|2.5".
bool FloatArray(std::string_view input);

template <class EN>
bool EnumValueNot(EN value, EN forbiddenValue)
{
    return value != forbiddenValue;
}

} // namespace Validate
} // namespace vantor
