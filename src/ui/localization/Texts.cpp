/*
 * Looks up texts by key and fills their numbered placeholders with values that are already
 * strings. FillLockit fetches the pattern, Format walks from brace to brace, and Placeholder works
 * out what one pair encloses. Both report a fault as std::invalid_argument, which FillLockit
 * catches.
 */
#include "ui/localization/Texts.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "ui/localization/LocalizationManager.h"

#include <algorithm>

namespace vantor {

namespace {

/// A positive width aligns to the right, and a negative one to the left.
std::string Padded(const std::string& text, int width)
{
    // With "abc", a width of 5 puts two blanks before the text and -5 puts two after it. A text
    // wider than the field is left whole.
    const std::string blanks(std::max(0, std::abs(width) - static_cast<int>(Characters(text).size())), ' ');
    return width < 0 ? text + blanks : blanks + text;
}

/// Takes what stands between the braces: "number", then optionally ",width" and ":format".
std::string Placeholder(std::string_view inside, const std::vector<std::string>& values)
{
    constexpr int WidestField = 1000;
    const std::size_t colon = std::min(inside.find(':'), inside.size());
    // A comma counts only before the colon, since a later one belongs to the format. For "0,5:N0"
    // the comma is at 1 and the colon at 3, which gives number 0 and width 5. A missing mark
    // becomes the end of the text.
    const std::size_t comma = std::min(inside.find(','), colon);
    const std::optional<int> number = ParseInt(inside.substr(0, comma));
    const std::optional<int> width = comma < colon ? ParseInt(inside.substr(comma + 1, colon - comma - 1)) : 0;
    // The limit keeps a faulty text from asking for huge padding.
    if (!number || !width || *width < -WidestField || *width > WidestField)
        throw std::invalid_argument("A placeholder is malformed");
    if (*number < 0 || *number >= std::ssize(values))
        throw std::invalid_argument("A placeholder has no argument");
    // The number is rewritten to 0 because a single value is passed on: "1:N0" becomes "{0:N0}".
    // If that comes back unchanged, the format was not applied and the bare value is used.
    const std::string plain = fmt::format("{{0{}}}", inside.substr(colon));
    const std::string formatted = FillPlaceholders(plain, {values[*number]});
    return Padded(formatted == plain ? values[*number] : formatted, *width);
}

std::string Format(std::string_view pattern, const std::vector<std::string>& values)
{
    std::string result;
    for (std::size_t brace; (brace = pattern.find_first_of("{}")) != pattern.npos;) {
        result += pattern.substr(0, brace);
        pattern.remove_prefix(brace);
        const bool doubled = pattern.starts_with("{{") || pattern.starts_with("}}");
        // A doubled brace takes two characters and yields one. For "{0}" the closing brace is at
        // 2, so "0" is passed on and three characters are removed. A lone "}" gives 0 and is
        // refused.
        const std::size_t last = doubled ? 1 : pattern.find('}');
        if (last == 0 || last == pattern.npos)
            throw std::invalid_argument("A brace opens or closes nothing");
        result += doubled ? std::string(1, pattern.front()) : Placeholder(pattern.substr(1, last - 1), values);
        pattern.remove_prefix(last + 1);
    }
    return result += pattern;
}

} // namespace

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
    const std::string pattern = GetTextFromLockit(key);
    try {
        return Format(pattern, values);
    } catch (const std::invalid_argument& error) {
        Log::Error("{} \"{}\"", error.what(), pattern);
        return std::string(key);
    }
}

} // namespace vantor
