#pragma once

#include "engine/render/Texture.h"

#include <optional>
#include <span>

namespace vantor {

class Sprite;

struct Brush {
    /// Without one, the brush paints plain colour.
    Texture* texture = nullptr;
    TextureVariant variant;
    bool additive = false;

    bool operator==(const Brush&) const = default;
};

/// Collects the triangles of one picture, in screen pixels, as runs that share a brush and a clip.
class Painter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    struct Vertex {
        Vec2 position;
        Rgba color;
        Vec2 uv;
    };

    struct Batch {
        Brush brush;
        Rect clip;
        int firstVertex = 0;
        int vertexCount = 0;
        /// What its triangles reach, in screen pixels.
        Rect bounds;
    };

    /// Whole pixels of the screen in which one batch hides everything of those before it.
    struct Cover {
        Rect pixels;
        std::size_t batch = 0;
    };

    /// Empties the picture. `view` is the part of the world that fills the screen.
    void Begin(const Rect& view, Vec2 screenSize);
    /// What follows is given in this space, faded to this opacity and cut to this rectangle of the world.
    void SetPlace(const Affine& toWorld, float opacity, const Rect& clip);
    /// What follows is given in a space within the current one.
    void Transform(const Affine& inner) { toScreen = toScreen * inner; }
    /// What follows is given in the world's space.
    void UseWorldSpace();

    /// Joins runs that share a brush and a clip, wherever nothing between them overlaps. A change of texture costs
    /// the device far more than a triangle does.
    void End();

    /// Screen pixels for each unit of the world, and for each unit of the current space.
    float Zoom() const { return worldToScreen.xAxis.x; }
    float PixelsPerUnit() const;

    /// The brush for a sprite that is shown this many units wide.
    Brush BrushFor(const Sprite& sprite, float width, bool desaturated = false, bool additive = false) const;

    void Quad(const Brush& brush, const Rect& area, const Rect& uv, Color color);
    /// The whole sprite, stretched over the area and turned about its centre.
    void Stamp(const Sprite& sprite, const Rect& area, Color color, float degrees = 0, bool additive = false);
    /// A polygon of which every corner can be seen from the first.
    void Fan(const Brush& brush, std::span<const Corner> corners);
    /// Says that the last quad, of this opacity, hides what lies under this part of the current space.
    void Hide(const Rect& area, float alpha);

    /// The largest part that a batch hides, which what is under it need not fill.
    const std::optional<Cover>& LargestCover() const { return cover; }
    /// Whether an opaque screen hides everything that was painted before it.
    bool ScreenCovered() const { return screenCovered; }

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    static constexpr auto NoRun = static_cast<std::size_t>(-1);

    /// A batch as it was painted, and the joined batch that it goes into.
    struct Run {
        Batch batch;
        Rect bounds;
        std::size_t joined = 0;
        /// The run that went into the same joined batch before it.
        std::size_t joinedBefore = NoRun;
    };

    std::size_t JoinedBatchFor(std::size_t run);
    /// Whether the current space is neither turned nor sheared on the screen.
    bool Upright() const { return toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0; }
    bool Overlaps(std::size_t batch, const Rect& bounds) const;
    Vertex ToVertex(const Corner& corner) const;
    void Add(const Brush& brush, const Rect& bounds, std::initializer_list<Vertex> corners);

    Affine worldToScreen;
    Affine toScreen;
    float opacity = 1;
    Rect screen;
    Rect clip;
    std::vector<Vertex> painted;
    std::vector<Run> runs;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    /// The last run that went into each joined batch.
    std::vector<std::size_t> lastRuns;
    /// Its batch is the run's until the runs are joined.
    std::optional<Cover> cover;
    bool screenCovered = false;
};

} // namespace vantor
