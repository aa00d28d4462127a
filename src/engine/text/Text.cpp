/*
 * Turns a string into glyphs that fit a node's rectangle and draws them from the glyph atlas.
 * Changes and resizes drop the shape through Invalidate, and the next measurement or Draw rebuilds
 * it in Shaped, which also settles `shapedWithin` and `shownSize`. Measure, Fits and LineOrigin
 * read these as they stand, so the shape must exist before they are called. Shapes are in ems and
 * become pixels only when multiplied by `shownSize`.
 */
#include "engine/text/Text.h"

#include "engine/render/Painter.h"
#include "engine/scene/Bindings.h"
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace vantor {
namespace {

// In ems. Lines are spaced by these whatever font a script falls back to, so that layouts hold in every language.
constexpr float LineHeight = 1.2f;
constexpr float CapHeight = 0.7f;
constexpr float Weight = 1.f / 64;
constexpr float BoldWeight = 1.f / 32;

constexpr float ShrinkStep = 0.93f;

/// Glyphs are rasterised for a few scales only, so that an animated one does not fill the atlas.
float RasterScale(const Painter& painter)
{
    // What remains of the scale without the zoom is rounded to 2, 1 or 0.55. At zoom 1, 1.2 pixels
    // per unit gives 1, so a size of 36 asks for 36 pixels per em, which the atlas serves from its
    // 37.
    const float scale = painter.PixelsPerUnit() / painter.Zoom();
    return painter.Zoom() * (scale > 1.45f ? 2 : scale > 0.62f ? 1 : 0.55f);
}

} // namespace

VANTOR_COMPONENT(Text);

// Both are defined here because the header only declares ShapedText and Mask, and destroying the
// members needs the full types.
Text::Text() = default;
Text::~Text() = default;

void Text::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(text, font, size, color, align, verticalAlign, outline, outlineColor, shadow, shadowColor, minScale,
                  lineSpacing, wrap, rich, fit, maxWidth);
}

void Text::Set(std::string_view value)
{
    if (text == value)
        return;
    text = value;
    Invalidate();
}

void Text::SetFont(std::string_view name)
{
    // The exchange returns the old name, which is then compared with the new one already in
    // `font`.
    if (std::exchange(font, std::string(name)) != font)
        Invalidate();
}

void Text::SetFontSize(float pixels)
{
    if (std::exchange(size, pixels) != pixels)
        Invalidate();
}

void Text::Invalidate()
{
    // The masks are matched to glyphs by index, so they must go together with the shape.
    shaped.reset();
    glyphMasks.clear();
    if (fit != EFit::None)
        RequestLayout();
}

void Text::OnResize()
{
    // Limits leaves out the sides that follow the content, so a size set by UpdateLayout does not
    // throw away the shape it came from.
    if (Limits() != shapedWithin)
        Invalidate();
}

void Text::UpdateLayout()
{
    const Vec2 content = ContentSize();
    const Vec2 current = GetNode().Size();
    // Only a fitted side takes the content's size; the other keeps what the node has.
    GetNode().SetSize({fit == EFit::Height ? current.x : content.x, fit == EFit::Width ? current.y : content.y});
}

Vec2 Text::Limits() const
{
    const Vec2 room = GetNode().Size();
    // The comparison relies on the order None, Width, Height, Both and takes in the last two. A
    // limit of 0 means none.
    return {fit == EFit::Width || fit == EFit::Both ? maxWidth : room.x, fit >= EFit::Height ? 0 : room.y};
}

const ShapedText& Text::Shaped()
{
    if (shaped)
        return *shaped;
    shapedWithin = Limits();
    shaped = std::make_unique<ShapedText>();
    const std::vector<TextSpan> spans = rich ? ParseRichText(text) : std::vector{TextSpan{text}};
    const bool wraps = wrap && shapedWithin.x > 0;
    bool unbroken = false;
    for (shownSize = size;; shownSize *= ShrinkStep) {
        // At size 36 and a `minScale` of 0.5 the floor is 18. The ninth step gives 18.7 and a
        // tenth would give 17.4, so 18.7 is the last size and is kept whether the text fits or
        // not.
        const bool last = shownSize * ShrinkStep < std::max(size * minScale, 1.f);
        // Where a second line has no room, the text fits only unbroken, and one shape serves every size.
        const bool oneLine = shapedWithin.y > 0 && (LineHeight * lineSpacing + 1) * shownSize > shapedWithin.y + 0.5f;
        if (wraps && oneLine && !last) {
            // Shaped without a width only once, as widths in ems do not change with the size.
            if (!std::exchange(unbroken, true))
                *shaped = Typesetter::Shape(spans, font, std::nullopt);
            // The width is tested without the half pixel that Fits allows, since wrapping at this
            // width would break a wider text. Fits then checks the height, which line breaks in
            // the text itself can exceed.
            if (shaped->width <= shapedWithin.x / shownSize && Fits())
                return *shaped;
            continue;
        }
        // A wrapped text must be shaped anew at each size, because the same pixels hold more ems
        // as it shrinks. One that does not wrap keeps its first shape.
        if (wraps || shownSize == size)
            *shaped = Typesetter::Shape(spans, font, wraps ? std::optional(shapedWithin.x / shownSize) : std::nullopt);
        unbroken = false;
        if (Fits() || last)
            return *shaped;
    }
}

Vec2 Text::Measure() const
{
    // The first line counts as 1 em and each further one adds the line spacing: three lines at
    // spacing 1 are 3.4 ems high.
    const auto furtherLines = static_cast<float>(shaped->lineWidths.size()) - 1;
    return Vec2{shaped->width, furtherLines * LineHeight * lineSpacing + 1} * shownSize;
}

bool Text::Fits() const
{
    const Vec2 excess = Measure() - shapedWithin;
    // Half a pixel of excess is let through, so rounding does not cause another step of shrinking.
    return (shapedWithin.x <= 0 || excess.x < 0.5f) && (shapedWithin.y <= 0 || excess.y < 0.5f);
}

Vec2 Text::ContentSize()
{
    Shaped();
    return Measure();
}

int Text::LineCount()
{
    return static_cast<int>(Shaped().lineWidths.size());
}

int Text::GlyphCount()
{
    return static_cast<int>(Shaped().glyphs.size());
}

bool Text::Overflows()
{
    // GlyphCount comes first because it makes the shape that Fits reads. A text without glyphs
    // never overflows.
    return GlyphCount() > 0 && !Fits();
}

bool Text::HasMissingGlyphs()
{
    return Shaped().hasMissingGlyphs;
}

Vec2 Text::LineOrigin(int line) const
{
    const Rect room = GetNode().LocalRect();
    const Vec2 slack = room.Size() - Vec2{shaped->lineWidths[line] * shownSize, Measure().y};
    // The first baseline lies 0.85 em below the top, which centres capitals of 0.7 em in a line of
    // 1 em with 0.15 above and below.
    const float drop = (1 + CapHeight) / 2 + static_cast<float>(line) * LineHeight * lineSpacing;
    return {room.min.x + slack.x * static_cast<float>(align) / 2,
            room.max.y - slack.y * static_cast<float>(verticalAlign) / 2 - drop * shownSize};
}

void Text::Draw(Painter& painter)
{
    if (text.empty() || color.a <= 0)
        return;
    Shaped();
    // A negative count turns into a huge unsigned number, so the minimum is the whole text.
    const std::size_t count = std::min(shaped->glyphs.size(), static_cast<std::size_t>(visibleGlyphs));
    FindMasks(shownSize * RasterScale(painter), count);
    // With an outline the list holds `count` outlined masks and then `count` filled ones; without,
    // both spans are the same masks.
    const auto outlined = std::span(glyphMasks).first(count);
    const auto filled = std::span(glyphMasks).last(count);
    const Color fade = Color().WithAlpha(color.a);
    if (const Color flat = shadowColor * fade; shadow != Vec2())
        DrawGlyphs(painter, shadow, outlined, &flat);
    if (const Color flat = outlineColor * fade; outline > 0)
        DrawGlyphs(painter, {}, outlined, &flat);
    DrawGlyphs(painter, {}, filled, nullptr);
}

// Finding a mask looks in a large table, which the renderer has pushed out of the cache since the last picture.
void Text::FindMasks(float pixelsPerEm, std::size_t count)
{
    const std::size_t strokes = outline > 0 ? 2 : 1;
    if (glyphMasks.size() == count * strokes && maskedPixelsPerEm == pixelsPerEm && maskedOutline == outline &&
        maskedGeneration == GlyphAtlas::Generation())
        return;
    // Sprites have no font and keep an empty mask, so that indices still match the glyphs.
    glyphMasks.assign(count * strokes, {});
    // Outlines first, as they are drawn first, and the atlas lays glyphs out in the order that they are found.
    for (std::size_t pass = 0; pass < strokes; ++pass)
        for (std::size_t i = 0; i < count; ++i)
            if (const ShapedGlyph& glyph = shaped->glyphs[i]; glyph.font)
                glyphMasks[pass * count + i] = GlyphAtlas::Find(
                    glyph, pixelsPerEm, (pass + 1 < strokes ? outline : 0) + (glyph.bold ? BoldWeight : Weight));
    maskedPixelsPerEm = pixelsPerEm;
    maskedOutline = outline;
    maskedGeneration = GlyphAtlas::Generation();
}

// With a flat colour this draws a backing, which pictures do not have.
void Text::DrawGlyphs(Painter& painter, Vec2 offset, std::span<const GlyphAtlas::Mask> masks, const Color* flat) const
{
    int line = -1;
    Vec2 origin;
    for (std::size_t i = 0; i < masks.size(); ++i) {
        const ShapedGlyph& glyph = shaped->glyphs[i];
        // The origin is worked out once for each run of glyphs on the same line.
        if (std::exchange(line, glyph.line) != glyph.line)
            origin = LineOrigin(line) + offset;
        const auto place = [&](const Rect& ems) {
            return Rect{origin + (glyph.position + ems.min) * shownSize,
                        origin + (glyph.position + ems.max) * shownSize};
        };
        if (glyph.font) {
            // A span's own colour replaces the text's but still takes its alpha, so the whole text
            // fades as one.
            const Color own = glyph.color ? *glyph.color * Color().WithAlpha(color.a) : color;
            if (masks[i].texture)
                painter.Quad({masks[i].texture}, place(masks[i].area), masks[i].uv, flat ? *flat : own);
        } else if (glyph.sprite && !flat) {
            const float side = Typesetter::SpriteEms * glyph.scale;
            // The picture is centred on half the height of a capital: a side of 1 em would reach
            // from -0.15 to 0.85. The 0.04 is half of the 0.08 em that the typesetter adds to the
            // width of a picture at scale 1.
            const Vec2 corner{0.04f, (CapHeight - side) / 2};
            painter.Stamp(glyph.sprite, place({corner, corner + Vec2{side, side}}), Color().WithAlpha(color.a));
        }
    }
}

} // namespace vantor
