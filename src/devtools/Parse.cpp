/*
 * Reads numbers through optional-returning parsers and turns a missing result into zero. The
 * two-parameter forms share `Store`, while enum names are looked up in a table and fail by
 * exception.
 */
#include "devtools/Parse.h"

#include "engine/base/Strings.h"

#include <stdexcept>

namespace vantor::Parse {
namespace {

std::optional<BigNumberModel> ParseBigNumber(std::string_view text)
{
    // The constructor reports bad text by throwing, so the exception becomes an empty optional
    // here, like the other parsers' failures.
    try {
        return BigNumberModel(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

template <class T>
bool Store(const std::optional<T>& parsed, T& value)
{
    // A failed parse overwrites the caller's old value too.
    value = parsed.value_or(T{});
    return parsed.has_value();
}

} // namespace

int Int(std::string_view text)
{
    return ParseInt(text).value_or(0);
}

bool Int(std::string_view text, int& value)
{
    return Store(ParseInt(text), value);
}

float Float(std::string_view text)
{
    return ParseFloat(text).value_or(0);
}

bool Float(std::string_view text, float& value)
{
    return Store(ParseFloat(text), value);
}

BigNumberModel BigNumber(std::string_view text)
{
    return ParseBigNumber(text).value_or(BigNumberModel::Zero);
}

bool BigNumber(std::string_view text, BigNumberModel& value)
{
    return Store(ParseBigNumber(text), value);
}

int EnumValue(const EnumTable& table, std::string_view name)
{
    // If two names differ only in case, the first entry wins.
    for (const EnumTable::Entry& entry : table.Entries())
        if (ToLower(entry.name) == ToLower(name))
            return entry.value;
    throw std::invalid_argument(fmt::format("No value is called \"{}\"", name));
}

} // namespace vantor::Parse
