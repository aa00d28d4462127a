#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string_view>

namespace vantor {

/// The game's colours. Templates and text tags know them by their names in lower case.
namespace Palette {
inline constexpr Color Ink = Color::Hex(0x3b1f4e);
inline constexpr Color Cream = Color::Hex(0xfff6ea);
inline constexpr Color Gold = Color::Hex(0xffc53d);
inline constexpr Color Pink = Color::Hex(0xff5c9e);
inline constexpr Color Teal = Color::Hex(0x22c7c0);
inline constexpr Color Violet = Color::Hex(0x8a5cf6);
inline constexpr Color Sky = Color::Hex(0x59b9ff);
inline constexpr Color Leaf = Color::Hex(0x5fcf6b);
inline constexpr Color Coral = Color::Hex(0xff8a5c);
inline constexpr Color Red = Color::Hex(0xf5395a);
inline constexpr Color Grey = Color::Hex(0xa9a2b8);
inline constexpr Color White = Color::Hex(0xffffff);
inline constexpr Color Black = Color::Hex(0x000000);
inline constexpr Color Clear = White.WithAlpha(0);
} // namespace Palette

/// Reads "#rgb", "#rrggbb", "#rrggbbaa" or a name of the palette.
std::optional<Color> ParseColor(std::string_view text);

} // namespace vantor
