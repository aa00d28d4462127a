/*
 * Turns a sprite or a plain rectangle into painter geometry. `Draw` finds the area, mirrors the
 * painter's space for flips, picks a brush, then takes one of three paths: a radial sweep, nine
 * pieces or a single piece. The last two cut each piece to a window made from `fillAmount`, and
 * its texture coordinates in the same proportion, so a partly filled image is cropped rather than
 * squeezed. `Painter::Hide` comes after the quads because it marks the latest run.
 */
#include "engine/render/Image.h"

#include "engine/render/Painter.h"
#include "engine/scene/Bindings.h"

#include <algorithm>

namespace vantor {
namespace {

// Divides by the rectangle's size, so neither side may be zero.
Vec2 FractionOf(const Rect& rect, Vec2 point)
{
    return {(point.x - rect.min.x) / rect.Size().x, (point.y - rect.min.y) / rect.Size().y};
}

// The trim is in fractions of the untrimmed sprite: 0.25 to 0.75 of an area from 0 to 100 gives 25
// to 75.
Rect Trimmed(const Rect& area, const Sprite& sprite)
{
    return sprite ? Rect{area.At(sprite->trim.min), area.At(sprite->trim.max)} : area;
}

} // namespace

VANTOR_COMPONENT(Image);

void Image::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(sprite, color, solid, keepAspect, flipX, flipY, desaturated, additive, borderScale, fill, fillAmount);
}

Rect Image::Area() const
{
    const Node& node = GetNode();
    // Puts the sprite's pivot on the node's origin: 100 wide with a pivot of 0.5 spans -50 to 50.
    if (sprite && node.Size() == Vec2())
        return {-(sprite->size * sprite->pivot), sprite->size - sprite->size * sprite->pivot};
    if (!sprite || !keepAspect)
        return node.LocalRect();
    // The tighter axis decides: a 50 by 50 sprite in a 200 by 100 node scales by 2, not 4. The
    // node's pivot then shares out the spare width.
    const Vec2 size = sprite->size * std::min(node.Size().x / sprite->size.x, node.Size().y / sprite->size.y);
    return {-(size * node.Pivot()), size - size * node.Pivot()};
}

void Image::Draw(Painter& painter)
{
    const float amount = Clamp01(fillAmount);
    Rect area = Area();
    if ((!sprite && !solid) || color.a <= 0 || amount <= 0 || area.IsEmpty())
        return;

    // A flip mirrors about the sprite's pivot, or within the node's rectangle.
    if (flipX || flipY) {
        const Vec2 sign{flipX ? -1.f : 1.f, flipY ? -1.f : 1.f};
        const Vec2 centre = GetNode().LocalRect().Centre();
        // Maps x to twice the centre less x, so 10 about a centre of 30 lands on 50. `Hide` below
        // works in the same mirrored space.
        painter.Transform({{sign.x, 0}, {0, sign.y}, centre - centre * sign});
    }

    const bool sliced = sprite && sprite->borders != Rect();
    // Borders keep their own scale however far the middle stretches, so they set the width by
    // which the brush judges detail.
    const Brush brush =
        painter.BrushFor(sprite, sliced ? sprite->size.x * borderScale : area.Size().x, desaturated, additive);
    const Rect window{area.min, area.At(fill == EFill::Vertical ? Vec2{1, amount} : Vec2{amount, 1})};
    if (fill == EFill::Radial && amount < 1) {
        DrawRadial(painter, brush, area);
        return;
    }
    // `Grow` lays the borders out inside the window, so the far end moves with it; other fills lay
    // out the whole area and cut it.
    const Rect middle = sliced ? DrawSliced(painter, brush, fill == EFill::Grow ? window : area, window) : Rect();
    if (!sliced)
        DrawPiece(painter, brush, Trimmed(area, sprite), sprite ? sprite->uv : Rect(), window);
    if (sprite && !sprite->opaque.IsEmpty()) {
        const Rect opaque = sliced ? middle : Rect{area.At(sprite->opaque.min), area.At(sprite->opaque.max)};
        painter.Hide(opaque.Intersection(window), color.a);
    }
}

// Borders that do not fit shrink together, so that round corners stay round.
Rect Image::DrawSliced(Painter& painter, const Brush& brush, const Rect& area, const Rect& window) const
{
    const Rect& borders = sprite->borders;
    const Vec2 both = borders.min + borders.max;
    // Borders of 20 and 20 in a width of 30 scale by 0.75, to 15 each.
    const float scale = std::min({borderScale, area.Size().x / both.x, area.Size().y / both.y});
    const Rect whole{{}, sprite->size};
    const Vec2 at[] = {area.min, area.min + borders.min * scale, area.max - borders.max * scale, area.max};
    const Vec2 uv[] = {sprite->uv.min, sprite->uv.At(FractionOf(whole, borders.min)),
                       sprite->uv.At(FractionOf(whole, whole.max - borders.max)), sprite->uv.max};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            DrawPiece(painter, brush, {{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}},
                      {{uv[column].x, uv[row].y}, {uv[column + 1].x, uv[row + 1].y}}, window);
    return {at[1], at[2]};
}

void Image::DrawPiece(Painter& painter, const Brush& brush, const Rect& piece, const Rect& uv, const Rect& window) const
{
    // Skipping empty intersections also keeps `FractionOf` from dividing by the size of an empty
    // piece.
    if (const Rect shown = piece.Intersection(window); !shown.IsEmpty())
        painter.Quad(brush, shown, {uv.At(FractionOf(piece, shown.min)), uv.At(FractionOf(piece, shown.max))}, color);
}

void Image::DrawRadial(Painter& painter, const Brush& brush, const Rect& area) const
{
    const Rect shown = Trimmed(area, sprite);
    const auto corner = [&](Vec2 offset) {
        const Vec2 fraction = Vec2{0.5f, 0.5f} + offset / 2;
        return Painter::Corner{shown.At(fraction), sprite ? sprite->uv.At(fraction) : Vec2(), color};
    };
    const auto onEdge = [&](float degrees) {
        const Vec2 direction = Vec2::FromAngle(90 - degrees);
        // Dividing by the longer component pushes the direction out to the square's edge: 45
        // degrees gives (1, 1), a corner of the image.
        return corner(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    // Room for the centre, the top, four corners and the end of the sweep. An amount of 0.3 is 108
    // degrees: it passes the corner at 45 but not 135, and so uses four entries.
    std::array<Painter::Corner, 7> fan{corner({}), onEdge(0)};
    std::size_t count = 2;
    for (int degrees = 45; degrees < 360 * fillAmount; degrees += 90)
        fan[count++] = onEdge(static_cast<float>(degrees));
    fan[count++] = onEdge(360 * fillAmount);
    painter.Fan(brush, std::span(fan).first(count));
}

} // namespace vantor
