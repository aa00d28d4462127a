#pragma once

#include "core/numbers/BigNumberModel.h"

/// Lenient readings of what is typed into a tool's fields. A text that does not parse counts as zero; the forms with a
/// second parameter also tell whether it did.
namespace vantor::Parse {

int Int(std::string_view text);
bool Int(std::string_view text, int& value);
float Float(std::string_view text);
bool Float(std::string_view text, float& value);
BigNumberModel BigNumber(std::string_view text);
bool BigNumber(std::string_view text, BigNumberModel& value);

int EnumValue(const EnumTable& table, std::string_view name);

/// Ignores case, and throws for a name that the enum lacks.
template <NamedEnum E>
E Enum(std::string_view name)
{
    return static_cast<E>(EnumValue(EnumTableOf<E>(), name));
}

} // namespace vantor::Parse
