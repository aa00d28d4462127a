/*
 * Splits, joins, trims, parses and fills UTF-8 text byte by byte, without the locale. The number
 * parsers share one template that trims first, and `FillPlaceholders` uses them to read its
 * indices. Malformed numbers come back as nullopt and malformed placeholders as plain text, so
 * neither throws.
 */
#include "engine/base/Strings.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vantor {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trim(text);
    // from_chars refuses a plus sign, so one is dropped here. "+-5" keeps its plus and so fails,
    // where "-5" would have been read.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // from_chars also reads "inf" and "nan", which the last test turns away. An end short of the
    // text means trailing characters, as in "12px".
    if (error != std::errc() || end != text.end() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char first, char replacement)
{
    std::string result(text);
    // Bytes of characters beyond ASCII lie outside both letter ranges, so they pass through
    // unchanged.
    for (char& c : result)
        if (c >= first && c < first + 26)
            c = static_cast<char>(c - first + replacement);
    return result;
}

/// The text for what stands between a placeholder's braces.
std::optional<std::string> PlaceholderValue(std::string_view inside, const std::vector<std::string>& values)
{
    // Without a colon this is the whole length, which leaves no format and so a width of 0.
    const std::size_t colon = std::min(inside.find(':'), inside.size());
    const std::optional<int> index = ParseInt(inside.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(values))
        return std::nullopt;
    const std::string& value = values[*index];
    // The zeros after the colon are the least width in bytes: "0:00" asks for 2, so "7" becomes
    // "07" and "123" stays whole.
    const auto width = std::count(inside.begin() + colon, inside.end(), '0');
    return std::string(std::max<std::ptrdiff_t>(width - std::ssize(value), 0), '0') + value;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    // The `<=` gives a last empty part after a closing separator, so "a;" has two parts and an
    // empty text has one.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string result;
    // The first part is known by its address, not by an empty result, so an empty first part still
    // gets a separator after it.
    for (const std::string& part : parts)
        result.append(&part == parts.data() ? "" : separator).append(part);
    return result;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    // For a text of blanks alone this removes everything; below, npos + 1 then wraps to 0 and the
    // result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // The search goes on behind each match, so text put in by `to` is not searched again. An empty
    // `from` changes nothing.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string ToLower(std::string_view text)
{
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text)
{
    return ShiftLetters(text, 'a', 'A');
}

std::vector<std::string_view> Characters(std::string_view text)
{
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        // Starting at one byte keeps the loop moving even on a stray continuation byte.
        std::size_t length = 1;
        while (length < text.size() && (text[length] & 0xc0) == 0x80)
            ++length;
        characters.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return characters;
}

int Utf16Length(std::string_view text)
{
    int length = 0;
    for (const std::string_view character : Characters(text))
        length += character.size() == 4 ? 2 : 1;
    return length;
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values)
{
    std::string result;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::size_t close = pattern[at] == '{' ? pattern.find('}', at) : pattern.npos;
        const auto value =
            close == pattern.npos ? std::nullopt : PlaceholderValue(pattern.substr(at + 1, close - at - 1), values);
        if (value) {
            result += *value;
            at = close;
        } else {
            // Only the brace is copied, so a placeholder further in is still found: "{x{0}}" with
            // "a" gives "{xa}".
            result += pattern[at];
        }
    }
    return result;
}

std::string TypeName(const std::type_info& type)
{
    // Null when the name cannot be demangled, in which case the raw name is used. The buffer comes
    // from malloc, hence the `free`.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = ReplaceAll(demangled ? demangled : type.name(), "vantor::", "");
    std::free(demangled);
    return name;
}

} // namespace vantor
