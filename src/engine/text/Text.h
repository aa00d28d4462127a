#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Palette.h"
#include "engine/render/Graphic.h"

#include <span>

namespace vantor {

struct ShapedText;
namespace GlyphAtlas {
struct Mask;
}

VANTOR_ENUM(EAlign, Left, Centre, Right);
VANTOR_ENUM(EVerticalAlign, Top, Middle, Bottom);
/// Which of its node's sizes follow the content.
VANTOR_ENUM(EFit, None, Width, Height, Both);

/// Shows rich text (see RichText.h) in its node's rectangle: wrapped, and then shrunk until it fits. A side of the
/// rectangle that is 0 sets no limit.
class Text final : public Graphic {
public:
    Text();
    ~Text() override;

    EAlign align = EAlign::Centre;
    EVerticalAlign verticalAlign = EVerticalAlign::Middle;
    /// The outline's thickness as a fraction of the size; 0.13 suits titles and numbers.
    float outline = 0;
    Color outlineColor = Palette::Ink;
    /// An offset in pixels; none when zero.
    Vec2 shadow;
    Color shadowColor = Palette::Ink.WithAlpha(0.45f);
    /// Shows only so many glyphs, for text that types itself; all when negative.
    int visibleGlyphs = -1;

    const std::string& Value() const { return text; }
    /// Setting the text that it already has costs nothing.
    void Set(std::string_view value);
    void SetFont(std::string_view name);
    float FontSize() const { return size; }
    void SetFontSize(float pixels);

    /// The room that the text takes as it is shown.
    Vec2 ContentSize();
    int GlyphCount();
    int LineCount();
    /// Whether it is too large for its rectangle even at its smallest.
    bool Overflows();
    bool HasMissingGlyphs();

    void Expose(Bindings& bindings) override;
    void Draw(Painter& painter) override;

private:
    void OnCreate() override { Invalidate(); }
    void OnResize() override;
    void UpdateLayout() override;

    void Invalidate();
    const ShapedText& Shaped();
    Vec2 Limits() const;
    Vec2 Measure() const;
    bool Fits() const;
    Vec2 LineOrigin(int line) const;
    void FindMasks(float pixelsPerEm, std::size_t count);
    void DrawGlyphs(Painter& painter, Vec2 offset, std::span<const GlyphAtlas::Mask> masks, const Color* flat) const;

    std::string text;
    std::string font;
    float size = 36;
    /// How far the size may shrink, as a fraction; 1 is not at all.
    float minScale = 0.5f;
    float lineSpacing = 1;
    bool wrap = true;
    bool rich = true;
    EFit fit = EFit::None;
    /// The most that a fitted width grows to; 0 sets no limit.
    float maxWidth = 0;

    std::unique_ptr<ShapedText> shaped;
    Vec2 shapedWithin;
    float shownSize = 0;

    /// The masks that the glyphs were last drawn with, outlined and then filled, which stand while the shape, the
    /// raster size, the outline and the atlas do.
    std::vector<GlyphAtlas::Mask> glyphMasks;
    float maskedPixelsPerEm = 0;
    float maskedOutline = 0;
    std::uint64_t maskedGeneration = 0;
};

} // namespace vantor
