#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/RichText.h"

struct _PangoFont;

namespace vantor {

/// Text is shaped at this one size and scaled from there, so that a font is opened only once.
inline constexpr float ShapingSize = 64;

/// Lengths are in ems.
struct ShapedGlyph {
    _PangoFont* font = nullptr;
    std::uint32_t index = 0;
    Sprite sprite;
    /// From the start of its line's baseline, y up.
    Vec2 position;
    int line = 0;
    float scale = 1;
    bool bold = false;
    std::optional<Color> color;
};

struct ShapedText {
    std::vector<ShapedGlyph> glyphs;
    std::vector<float> lineWidths;
    float width = 0;
    bool hasMissingGlyphs = false;
};

/// Chooses glyphs and breaks lines, in any script. A font's name is a key of the resource "Fonts.json", which gives
/// the families to try in order; any other name means "default".
namespace Typesetter {

inline constexpr float SpriteEms = 1.2f;

/// Without a `wrapWidth`, lines break only where the text says so.
ShapedText Shape(const std::vector<TextSpan>& spans, std::string_view font, std::optional<float> wrapWidth);

} // namespace Typesetter
} // namespace vantor
