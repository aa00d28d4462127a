#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "map/world/GlobalMapPath.h"

namespace vantor {

class Image;

/// The plane of the world map. It shares the cities' frame: from the picture's top-left corner, with y up.
class Plane final : public Component {
public:
    /// Takes off, follows `Arc` and has faded out as it lands. `range` is the picture's size.
    void SetPlane(Vec2 source, Vec2 target, Vec2 range, float time);

    /// Bulges upwards, as far as the picture allows.
    static GlobalMapPath Arc(Vec2 source, Vec2 target, Vec2 range);
    static float CalculateRotation(Vec2 direction) { return direction.Angle(); }

    void MovePlaneOnParabola(float t);
    void MovePlane(Vec2 position) { GetNode().SetPosition(position); }
    void ScalePlane(float size) { GetNode().SetScale(size); }
    void ChangePlaneOpacity(float opacity);

    void Expose(Bindings& bindings) override;

private:
    void Face(Vec2 direction);
    void LogFlight(Vec2 direction) const;

    Sprite targetIsBelowSource;
    Sprite targetIsAboveSource;
    Ref<Image> image;
    float scale = 0.25f;
    GlobalMapPath path;
};

} // namespace vantor
