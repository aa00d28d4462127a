#pragma once

#include "engine/base/Math.h"
#include "engine/serial/Record.h"

#include <array>
#include <vector>

namespace vantor {

/// `t` is held to 0 to 1.
namespace Bezier {
Vec2 EvaluateQuadratic(Vec2 a, Vec2 b, Vec2 c, float t);
Vec2 EvaluateCubic(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t);
} // namespace Bezier

/// A chain of cubic curves. Every third point is an anchor, which neighbouring segments share; the others steer.
struct GlobalMapPath {
    /// One small wave about the centre.
    explicit GlobalMapPath(Vec2 centre = {});

    std::vector<Vec2> points;
    VANTOR_FIELDS(points)

    Vec2& operator[](int index) { return points.at(index); }
    Vec2 operator[](int index) const { return points.at(index); }
    int PointsCount() const { return static_cast<int>(points.size()); }
    int SegmentsCount() const { return PointsCount() / 3; }
    static bool IsAnchorPoint(int index) { return index % 3 == 0; }
    std::array<Vec2, 4> GetPointsInSegment(int segment) const;

    /// Each segment takes an equal share of `t`.
    Vec2 GetPositionOnPath(float t) const;
    Vec2 GetPositionOnSegment(int segment, float t) const;

    /// Both keep the path smooth at its anchors.
    void AddSegment(Vec2 anchor);
    void MovePoint(int index, Vec2 position);
};

} // namespace vantor
