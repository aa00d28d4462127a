#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace vantor {

VANTOR_ENUM(ResizeType, Width = 1, Height, WidthAndHeight);

/// Takes the named dimensions from `wanted`, and the others from `current`.
inline Vec2 Resized(Vec2 current, Vec2 wanted, ResizeType type)
{
    const auto changes = [type](ResizeType side) { return static_cast<int>(type) & static_cast<int>(side); };
    return {changes(ResizeType::Width) ? wanted.x : current.x, changes(ResizeType::Height) ? wanted.y : current.y};
}

} // namespace vantor
