/*
 * Evaluates and edits a chain of cubic curves held in one flat point list, where n segments take
 * 3n + 1 points. A position is found by picking a segment and blending its four points, while the
 * editing methods adjust control points in pairs so that the curve gets no kink at an anchor.
 */
#include "map/world/GlobalMapPath.h"

#include <algorithm>
#include <utility>

namespace vantor {

Vec2 Bezier::EvaluateQuadratic(Vec2 a, Vec2 b, Vec2 c, float t)
{
    t = Clamp01(t);
    return Mix(Mix(a, b, t), Mix(b, c, t), t);
}

Vec2 Bezier::EvaluateCubic(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t)
{
    return Mix(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), Clamp01(t));
}

GlobalMapPath::GlobalMapPath(Vec2 centre)
    : points{centre + Vec2{-1, 0}, centre + Vec2{-0.5f, 0.5f}, centre + Vec2{0.5f, -0.5f}, centre + Vec2{1, 0}}
{
}

std::array<Vec2, 4> GlobalMapPath::GetPointsInSegment(int segment) const
{
    const int first = segment * 3;
    return {points.at(first), points.at(first + 1), points.at(first + 2), points.at(first + 3)};
}

Vec2 GlobalMapPath::GetPositionOnPath(float t) const
{
    const float share = 1.f / static_cast<float>(SegmentsCount());
    // With two segments the share is 0.5, so t = 0.75 falls in segment 1 at a local 0.5. At t = 1
    // the division gives 2, which is held to segment 1 and its end.
    const int segment = std::max(0, std::min(SaturatingCast<int>(t / share), SegmentsCount() - 1));
    return GetPositionOnSegment(segment, (t - share * static_cast<float>(segment)) / share);
}

Vec2 GlobalMapPath::GetPositionOnSegment(int segment, float t) const
{
    const auto [a, b, c, d] = GetPointsInSegment(segment);
    return Bezier::EvaluateCubic(a, b, c, d, t);
}

void GlobalMapPath::AddSegment(Vec2 anchor)
{
    // Mirrors the last control across the end anchor: anchor (1, 0) with control (0.5, -0.5) gives
    // (1.5, 0.5), so the curve leaves in the direction it arrived.
    const Vec2 mirrored = points.at(PointsCount() - 1) * 2 - points.at(PointsCount() - 2);
    points.insert(points.end(), {mirrored, (mirrored + anchor) / 2, anchor});
}

void GlobalMapPath::MovePoint(int index, Vec2 position)
{
    const auto exists = [this](int other) { return other >= 0 && other < PointsCount(); };
    const Vec2 shift = position - std::exchange(points.at(index), position);
    if (IsAnchorPoint(index)) {
        for (const int control : {index - 1, index + 1})
            if (exists(control))
                points[control] += shift;
        return;
    }
    const int towardsAnchor = IsAnchorPoint(index + 1) ? 1 : -1;
    // Moving point 2 turns point 4 about anchor 3, to the opposite side but at its old distance.
    // Point 1 has no partner, since -1 does not exist.
    if (const int partner = index + 2 * towardsAnchor; exists(partner)) {
        const Vec2 anchor = points[index + towardsAnchor];
        points[partner] = anchor + (anchor - position).Normalized() * (points[partner] - anchor).Length();
    }
}

} // namespace vantor
