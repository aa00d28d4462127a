/*
 * Flies the plane between two cities along a single curved segment. SetPlane builds the arc, picks
 * the sprite and pose for the direction, then starts separate routines for size, position and
 * opacity that run side by side and are timed as shares of the same flight. The pose is set on the
 * image's node, while size, position and heading go to the plane's own node, so the flight does
 * not disturb the pose.
 */
#include "map/world/Plane.h"

#include "core/utils/MathUtils.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "ui/tween/Tween.h"

namespace vantor {
namespace {

constexpr float GroundSize = 0.4f;
constexpr float CruiseSize = 0.8f;
// Shares of the flight's time.
constexpr float Climb = 0.37f;
constexpr float Fade = 0.1f;
/// How far along the arc the nose looks.
constexpr float LookAhead = 0.1f;

Vec2 Upwards(Vec2 direction)
{
    // The left normal of (100, 50) is (-50, 100), which points up. For (-100, 50) it is (-50,
    // -100), so it is negated to (50, 100). The result is as long as the direction itself.
    const Vec2 left{-direction.y, direction.x};
    return direction.x > 0 ? left : -left;
}

} // namespace

VANTOR_COMPONENT(Plane);

void Plane::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(targetIsBelowSource, targetIsAboveSource, image, scale);
}

GlobalMapPath Plane::Arc(Vec2 source, Vec2 target, Vec2 range)
{
    const Vec2 direction = target - source;
    // From (100, -300) to (500, -300) the peak is (100 + 160, -300 + 100) = (260, -200). Clamping
    // holds it inside the picture, whose y runs from -range.y up to 0.
    const Vec2 peak = MathUtils::Clamp(source + direction * 0.4f + Upwards(direction) * 0.25f, 0, -range.y, range.x, 0);
    GlobalMapPath arc;
    // Using the peak for both controls pulls the curve towards it without reaching it: in that
    // example the middle lies at (270, -225).
    arc.points = {source, peak, peak, target};
    return arc;
}

void Plane::SetPlane(Vec2 source, Vec2 target, Vec2 range, float time)
{
    path = Arc(source, target, range);
    // LogFlight lists the points of path, so the arc has to be stored first.
    LogFlight(target - source);
    // The flight before this one ended faded out, so the opacity is restored here.
    ChangePlaneOpacity(1);
    Face(target - source);
    MovePlane(source);

    const auto resize = [this, time](float from, float to) {
        return Tween::PerformFunction([this](float size) { ScalePlane(size); }, from, to, Climb * time,
                                      Easing::QuadInOut);
    };
    const auto fly = [this](float t) { MovePlaneOnParabola(t); };
    const auto fade = [this](float opacity) { ChangePlaneOpacity(opacity); };
    // In a flight of 5 seconds the plane grows until 1.85, shrinks from 3.15 and fades from 4.5,
    // so shrinking and fading both end at the landing.
    StartRoutine(resize(GroundSize, CruiseSize));
    StartRoutine(Tween::PerformFunction(fly, 0.f, 1.f, time, Easing::QuadInOut));
    StartRoutine(Tween::Chain(Tween::Wait((1 - Climb) * time), resize(CruiseSize, GroundSize)));
    StartRoutine(Tween::Chain(Tween::Wait((1 - Fade) * time), Tween::PerformFunction(fade, 1.f, 0.f, Fade * time)));
    GetNode().SetRotation(CalculateRotation(target - source));
}

// The two pictures are drawn at a slant; each pose brings the nose round to the node's own x axis.
void Plane::Face(Vec2 direction)
{
    struct Pose {
        Vec2 mirror;
        float rotation;
    };
    static constexpr Pose DownLeft{{1, 1}, 160}, DownRight{{-1, 1}, 40}, UpLeft{{1, -1}, 30}, UpRight{{1, 1}, -35};
    // A level or vertical flight matches none of the four poses and keeps the sprite and pose set
    // before.
    if (direction.x == 0 || direction.y == 0)
        return;
    const bool up = direction.y > 0;
    const Pose& pose = direction.x > 0 ? (up ? UpRight : DownRight) : (up ? UpLeft : DownLeft);
    image->sprite = up ? targetIsAboveSource : targetIsBelowSource;
    image->GetNode().SetScale(pose.mirror * scale);
    image->GetNode().SetRotation(pose.rotation);
}

void Plane::MovePlaneOnParabola(float t)
{
    const Vec2 here = path.GetPositionOnPath(t);
    const Vec2 ahead = path.GetPositionOnPath(std::min(t + LookAhead, 1.f));
    // The nose follows the arc only in the first half and then holds its last heading. Equal
    // points are skipped, since they give no direction.
    if (t < 0.5f && here != ahead)
        GetNode().SetRotation(CalculateRotation(ahead - here));
    MovePlane(here);
}

void Plane::ChangePlaneOpacity(float opacity)
{
    image->color.a = opacity;
}

void Plane::LogFlight(Vec2 direction) const
{
    const auto text = [](Vec2 v) { return fmt::format("({:.1f}, {:.1f})", v.x, v.y); };
    Log::Info("{},{}", direction.y < 0 ? "w dół" : "w górę", direction.x < 0 ? "w lewo" : "w prawo");
    Log::Info("Direction {}", text(direction));
    Log::Info("Angle {}", CalculateRotation(direction));
    Log::Info("Direction {} perpendicular {}", text(direction), text(Upwards(direction)));
    Log::Info("Parabola points");
    for (int index = 0; index < path.PointsCount(); ++index)
        Log::Info("Point [{}]{}", index, text(path[index]));
}

} // namespace vantor
