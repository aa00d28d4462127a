/*
 * Turns the source text of an enumerator list into names with numbers, and searches them in order
 * of declaration, so the first match wins.
 */
#include "engine/base/Enum.h"

#include "engine/base/Strings.h"

namespace vantor {

EnumTable::EnumTable(std::string_view declaration)
{
    for (const std::string& enumerator : Split(declaration, ',')) {
        const std::vector<std::string> sides = Split(enumerator, '=');
        // As in C++, an enumerator without a number follows the one before it: "A, B, C = 5, D"
        // gives 0, 1, 5, 6.
        const int following = entries.empty() ? 0 : entries.back().value + 1;
        // An empty name adds no entry. What follows "=" must be readable by ParseInt, as value()
        // throws otherwise.
        if (const std::string_view name = Trim(sides[0]); !name.empty())
            entries.push_back({std::string(name), sides.size() > 1 ? ParseInt(sides[1]).value() : following});
    }
}

std::string EnumTable::NameOf(int value) const
{
    for (const Entry& entry : entries)
        if (entry.value == value)
            return entry.name;
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const
{
    for (const Entry& entry : entries)
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}

} // namespace vantor
