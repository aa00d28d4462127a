/*
 * Gives enums names at run time. The macros declare an enum and, beside it, a function that
 * returns the enumerator list as text. EnumTableOf parses that text into one table per enum, and
 * the other templates translate between names and values through it.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enum together with its name table: `VANTOR_ENUM(EQuality, None, Common, Legendary = 5);`
#define VANTOR_ENUM(Name, ...) VANTOR_DECLARE_ENUM(inline, Name, __VA_ARGS__)
/// The same, inside a class.
#define VANTOR_NESTED_ENUM(Name, ...) VANTOR_DECLARE_ENUM(friend, Name, __VA_ARGS__)

// The enumerators are turned into text as written, so a number given by a constant's name stays
// that name in the table's input. Inside a class the function is a friend, which keeps it a
// non-member that is still found through its enum argument. The closing static_assert takes the
// semicolon written after the macro.
#define VANTOR_DECLARE_ENUM(specifier, Name, ...)                                                                      \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] specifier const char* EnumDeclaration(Name)                                                       \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace vantor {

class EnumTable {
public:
    struct Entry {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    const std::vector<Entry>& Entries() const { return entries; }
    /// A value without a name gives its number.
    std::string NameOf(int value) const;
    // Names must match exactly, case included; an unknown one gives an empty result.
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> entries;
};

// Met by enums for which an EnumDeclaration can be found, so a plain enum is rejected at the call.
template <class E>
concept NamedEnum = requires(E value)
{
    EnumDeclaration(value);
};

template <NamedEnum E>
const EnumTable& EnumTableOf()
{
    // Built on the first call for E and shared by later ones. Only the type of the argument
    // matters, as it selects the overload.
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
}

template <NamedEnum E>
std::string NameOf(E value)
{
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    const std::optional<int> value = EnumTableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// In the order of their declaration.
template <NamedEnum E>
std::vector<E> ValuesOf()
{
    // Enumerators that share a number each add an element, so a value can occur twice.
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf<E>().Entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}

} // namespace vantor
