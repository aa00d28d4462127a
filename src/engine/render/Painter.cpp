#include "engine/render/Painter.h"

#include "engine/render/Sprite.h"

#include <algorithm>

namespace vantor {
namespace {

/// Below this many screen pixels for each texel, the half-size copy looks better.
constexpr float HalvingScale = 0.45f;

std::uint8_t Byte(float channel)
{
    return static_cast<std::uint8_t>(Clamp01(channel) * 255.99f);
}

} // namespace

void Painter::Begin(const Rect& view, Vec2 screenSize)
{
    const float zoom = screenSize.y / view.Size().y;
    worldToScreen = {{zoom, 0}, {0, -zoom}, {-view.min.x * zoom, view.max.y * zoom}};
    screen = {{}, screenSize};
    vertices.clear();
    batches.clear();
}

void Painter::SetPlace(const Affine& toWorld, float placeOpacity, const Rect& worldClip)
{
    toScreen = worldToScreen * toWorld;
    opacity = placeOpacity;
    clip = worldToScreen.Bounds(worldClip).Intersection(screen);
}

void Painter::UseWorldSpace()
{
    toScreen = worldToScreen;
}

float Painter::PixelsPerUnit() const
{
    return std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length());
}

Brush Painter::BrushFor(const Sprite& sprite, float width, bool desaturated, bool additive) const
{
    if (!sprite)
        return {.additive = additive};
    const bool small = PixelsPerUnit() * width * sprite->trim.Size().x < HalvingScale * sprite->texels.x;
    return {sprite->texture.get(), {desaturated, small}, additive};
}

void Painter::Quad(const Brush& brush, const Rect& area, const Rect& uv, Color color)
{
    if (toScreen.Bounds(area).Intersection(clip).IsEmpty())
        return;
    const Vertex first = ToVertex({area.min, uv.min, color});
    const Vertex second{toScreen({area.max.x, area.min.y}), first.color, {uv.max.x, uv.min.y}};
    const Vertex third{toScreen(area.max), first.color, uv.max};
    const Vertex fourth{toScreen({area.min.x, area.max.y}), first.color, {uv.min.x, uv.max.y}};
    Extend(brush, 6);
    vertices.insert(vertices.end(), {first, second, third, first, third, fourth});
}

void Painter::Stamp(const Sprite& sprite, const Rect& area, Color color, float degrees, bool additive)
{
    const Affine unturned = toScreen;
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
    toScreen = toScreen * Affine{turn, {-turn.y, turn.x}, area.Centre()};
    const Rect whole{area.Size() / -2, area.Size() / 2};
    const Rect shown = sprite ? Rect{whole.At(sprite->trim.min), whole.At(sprite->trim.max)} : whole;
    Quad(BrushFor(sprite, area.Size().x, false, additive), shown, sprite ? sprite->uv : Rect(), color);
    toScreen = unturned;
}

void Painter::Fan(const Brush& brush, std::span<const Corner> corners)
{
    for (std::size_t i = 2; i < corners.size(); ++i) {
        Extend(brush, 3);
        vertices.insert(vertices.end(), {ToVertex(corners[0]), ToVertex(corners[i - 1]), ToVertex(corners[i])});
    }
}

Painter::Vertex Painter::ToVertex(const Corner& corner) const
{
    const Color& color = corner.color;
    return {
        toScreen(corner.position), {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a * opacity)}, corner.uv};
}

void Painter::Extend(const Brush& brush, int vertexCount)
{
    if (batches.empty() || batches.back().brush != brush || batches.back().clip != clip)
        batches.push_back({brush, clip, static_cast<int>(vertices.size())});
    batches.back().vertexCount += vertexCount;
}

} // namespace vantor
