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

} // namespace vantor::MapSpace
