/*
 * Text checks for the editors' cells, in two kinds. Name, ID and UserID look at the characters
 * through IsWordOf, while the number checks hand the text to a parser and drop the value it gives.
 */
#include "devtools/editors/frame/Validate.h"

#include "devtools/Parse.h"
#include "engine/base/Strings.h"

#include <algorithm>

namespace vantor::Validate {
namespace {

bool IsLetter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

// Empty input fails here, which is what lets Name call front() afterwards; the order of its two
// tests matters.
bool IsWordOf(std::string_view input, std::string_view marks)
{
    return !input.empty() && std::ranges::all_of(input, [&](char character) {
        return IsLetter(character) || (character >= '0' && character <= '9') || marks.find(character) != marks.npos;
    });
}

} // namespace

bool Name(std::string_view input)
{
    return IsWordOf(input, "_") && IsLetter(input.front());
}

bool ID(std::string_view input)
{
    return Name(input) && input != NullText;
}

bool UserID(std::string_view input)
{
    return IsWordOf(input, "-:") && input != NullText;
}

bool BigNumber(std::string_view input)
{
    BigNumberModel value;
    return Parse::BigNumber(input, value);
}

bool Int(std::string_view input)
{
    return ParseInt(input).has_value();
}

bool PositiveInt(std::string_view input)
{
    return Parse::Int(input) > 0;
}

bool Float(std::string_view input)
{
    return ParseFloat(input).has_value();
}

bool FloatArray(std::string_view input)
{
    // The empty text is refused before the split, so the result does not hang on what Split makes
    // of it.
    return !input.empty() && std::ranges::all_of(Split(input, '|'), Float);
}

} // namespace vantor::Validate
