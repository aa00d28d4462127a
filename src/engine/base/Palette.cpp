/*
 * Turns a colour's text into a `Color`, trying the palette's names before the hexadecimal forms,
 * and gives nullopt for text that is neither.
 */
#include "engine/base/Palette.h"

#include <charconv>
#include <utility>

namespace vantor {

std::optional<Color> ParseColor(std::string_view text)
{
    using namespace Palette;
    static constexpr std::pair<std::string_view, Color> named[] = {
        {"ink", Ink},       {"cream", Cream}, {"gold", Gold},   {"pink", Pink},   {"teal", Teal},
        {"violet", Violet}, {"sky", Sky},     {"leaf", Leaf},   {"coral", Coral}, {"red", Red},
        {"grey", Grey},     {"white", White}, {"black", Black}, {"clear", Clear},
    };
    for (const auto& [name, color] : named)
        if (name == text)
            return color;

    std::uint32_t bits = 0;
    // The digits must reach the very end, so "#12g" is refused; a bare "#" passes here and falls
    // to the default below.
    if (!text.starts_with('#') || std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end())
        return std::nullopt;
    switch (text.size() - 1) {
    // One digit per channel, out of 15: "#f80" gives 1, 8/15 and 0.
    case 3: return Color{(bits >> 8) / 15.f, (bits >> 4 & 15) / 15.f, (bits & 15) / 15.f, 1};
    case 6: return Color::Hex(bits);
    case 8: return Color::Hex(bits >> 8).WithAlpha((bits & 255) / 255.f);
    default: return std::nullopt;
    }
}

} // namespace vantor
