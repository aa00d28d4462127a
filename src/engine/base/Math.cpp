/*
 * Works out lengths, angles in degrees, the overlap and union of rectangles, and the inverse and
 * bounds of affine maps. A zero vector and a flattened map are caught before the division they
 * would spoil.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace vantor {

float Vec2::Length() const
{
    return std::sqrt(x * x + y * y);
}

Vec2 Vec2::Normalized() const
{
    const float length = Length();
    return length > 0 ? *this / length : Vec2();
}

float Vec2::Angle() const
{
    return std::atan2(y, x) / RadiansPerDegree;
}

Vec2 Vec2::FromAngle(float degrees)
{
    return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
}

Rect Rect::Intersection(const Rect& other) const
{
    // Rectangles that miss each other give one without area: an inside-out one would grow back under a transform.
    const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
    // With 0 to 2 and 5 to 7 on one axis, low is 5 and the upper end is raised from 2 to 5, giving
    // a width of 0.
    return {low, {std::max(low.x, std::min(max.x, other.max.x)), std::max(low.y, std::min(max.y, other.max.y))}};
}

Rect Rect::Union(const Rect& other) const
{
    // A rectangle without area still counts: its corners stretch the result.
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Affine Affine::Inverse() const
{
    const float determinant = Determinant();
    if (determinant == 0)
        return {{}, {}, {}};
    // The axes are inverted first, since the new origin is the old one sent back through them and
    // negated.
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const
{
    const Vec2 centre = (*this)(rect.Centre());
    const Vec2 half = rect.Size() / 2;
    // The absolute values give the farthest that a corner gets from the centre on each axis,
    // however the map turns or mirrors. A 4 by 2 rectangle turned by 90 degrees has the half size
    // (2, 1) and the reach (1, 2).
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    return {centre - reach, centre + reach};
}

} // namespace vantor
