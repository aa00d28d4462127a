#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

/// A stretch of text in one style.
struct TextSpan {
    std::string text;
    std::string font;
    std::optional<Color> color;
    float scale = 1;
    bool bold = false;
    /// When set, the span is this picture of the "icons" folder.
    std::string sprite;
};

/// Knows <color=…>, <b>, <font=…>, <size=…%>, <noparse>, <br> and <sprite name=…>, with or without quotes around a
/// value. Anything else is shown as it is written.
std::vector<TextSpan> ParseRichText(std::string_view text);

/// Makes text that somebody typed safe to put among tags.
std::string EscapeRichText(std::string_view text);
/// What a reader sees, without the tags and the pictures.
std::string PlainText(std::string_view richText);

} // namespace vantor
