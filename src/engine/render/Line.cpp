/*
 * Draws a ribbon through points as three bands for each segment, the outer two fading to clear. A
 * trail feeds the same drawing from its node's movement, newest point first, so the end width and
 * colour belong to the oldest. Its `points` and `laidAt` must stay matched index for index.
 */
#include "engine/render/Line.h"

#include "engine/base/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Bindings.h"

namespace vantor {

VANTOR_COMPONENT(Line);
VANTOR_COMPONENT(Trail);

void Line::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(points, worldSpace, color, endColor, width, endWidth, additive);
}

void Line::Draw(Painter& painter)
{
    if (points.size() < 2)
        return;
    if (worldSpace)
        painter.UseWorldSpace();

    // Across the ribbon: a clear fringe, the solid core's two edges, and another fringe.
    const std::size_t last = points.size() - 1;
    // This is 1.2 screen pixels in the current space's units, so the space must be chosen first.
    const float fringe = 1.2f / painter.PixelsPerUnit();
    const auto section = [&](std::size_t i) {
        // Goes by index, not distance: the second of five points is at 0.25.
        const float along = static_cast<float>(i) / static_cast<float>(last);
        // Inner points take the direction between both neighbours, which smooths the bend; the
        // ends have only one neighbour.
        const Vec2 heading = (points[std::min(i + 1, last)] - points[i ? i - 1 : 0]).Normalized();
        const float half = Mix(width, endWidth.value_or(width), along) / 2;
        const Color tint = Mix(color, endColor.value_or(color), along);
        const auto at = [&](float reach, float alpha) {
            return Painter::Corner{points[i] + Vec2{-heading.y, heading.x} * reach, {}, tint.WithAlpha(alpha)};
        };
        return std::array{at(-half - fringe, 0), at(-half, tint.a), at(half, tint.a), at(half + fringe, 0)};
    };

    auto from = section(0);
    for (std::size_t i = 1; i <= last; ++i) {
        const auto to = section(i);
        for (int band = 0; band < 3; ++band)
            painter.Fan({.additive = additive}, std::array{from[band], from[band + 1], to[band + 1], to[band]});
        from = to;
    }
}

void Trail::Expose(Bindings& bindings)
{
    Line::Expose(bindings);
    EXPOSE_FIELDS(time, emitting);
}

void Trail::Clear()
{
    points.clear();
    laidAt.clear();
}

void Trail::LateUpdate()
{
    const Vec2 here = GetNode().WorldPosition();
    // Points are laid only after more than 2 units of movement, so a still node adds none.
    if (emitting && (points.empty() || (points.front() - here).Length() > 2)) {
        points.insert(points.begin(), here);
        laidAt.insert(laidAt.begin(), Time::Elapsed);
    }
    while (!laidAt.empty() && Time::Elapsed - laidAt.back() > time)
        laidAt.pop_back();
    // Drops the points whose times were just removed from the back.
    points.resize(laidAt.size());
}

} // namespace vantor
