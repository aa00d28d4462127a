/*
 * Stateless helpers that also work in constant expressions, for mapping ranges, comparing amounts
 * and keeping a point inside a box.
 */
#pragma once

#include "core/numbers/BigNumberModel.h"

namespace vantor::MathUtils {

/// From one range to another, not clamped.
constexpr float Map(float n, float start1, float stop1, float start2, float stop2)
{
    // The first range must not be empty, as its length is the divisor. Map(15, 0, 10, 100, 200)
    // gives 250.
    return (n - start1) / (stop1 - start1) * (stop2 - start2) + start2;
}

/// Gives `a` on a tie.
constexpr BigNumberModel Max(const BigNumberModel& a, const BigNumberModel& b)
{
    return a >= b ? a : b;
}

constexpr Vec2 ClampRet(Vec2 target, Vec2 min, Vec2 max)
{
    // Works on each axis alone: (12, -3) in a box from (0, 0) to (10, 10) becomes (10, 0).
    const auto clamp = [](float value, float low, float high) {
        return value < low ? low : value > high ? high : value;
    };
    return {clamp(target.x, min.x, max.x), clamp(target.y, min.y, max.y)};
}

constexpr Vec2 Clamp(Vec2 target, float minX, float minY, float maxX, float maxY)
{
    return ClampRet(target, {minX, minY}, {maxX, maxY});
}

} // namespace vantor::MathUtils
