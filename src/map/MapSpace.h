#pragma once

#include "engine/base/Math.h"

/// How things move and stack in the city.
namespace vantor::MapSpace {

/// Speeds are given in world units for each thirtieth of a second; this turns one into pixels a second.
inline constexpr float PixelsPerSecond = 30 * WorldUnit;

/// Draw orders at a height on the screen: the lower, the nearer. Cars pass under all that stands.
constexpr int StandingOrder(float y)
{
    return 3000 - static_cast<int>(y);
}

constexpr int DrivingOrder(float y)
{
    return StandingOrder(y) - 2000;
}

/// Whatever drives the roads is seen from the front heading down and left, and from the back heading up and right;
/// the other two headings are those pictures mirrored.
constexpr bool IsSeenFromBehind(Vec2 heading)
{
    return heading.y > 0 && heading.x != 0;
}

constexpr bool IsMirrored(Vec2 heading)
{
    return heading.x * heading.y <= 0;
}

} // namespace vantor::MapSpace
