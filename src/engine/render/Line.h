#pragma once

#include "engine/render/Graphic.h"

#include <optional>

namespace vantor {

/// A soft-edged ribbon through points.
class Line : public Graphic {
public:
    std::vector<Vec2> points;
    /// Whether the points are in the world's space rather than the node's.
    bool worldSpace = false;
    float width = 8;
    /// At the last point; as at the first when not set.
    std::optional<float> endWidth;
    std::optional<Color> endColor;
    bool additive = false;

    void Expose(Bindings& bindings) override;
    void Draw(Painter& painter) override;
};

/// A line along the way that its node has lately come.
class Trail final : public Line {
public:
    Trail() { worldSpace = true; }

    /// Seconds for which a point stays.
    float time = 0.4f;
    bool emitting = true;

    void Clear();
    void Expose(Bindings& bindings) override;

private:
    void OnDisable() override { Clear(); }
    void LateUpdate() override;

    std::vector<double> laidAt;
};

} // namespace vantor
