/*
 * Collects triangles in screen pixels and regroups them into fewer batches without changing what
 * lies over what. `Begin` empties the picture, the space setters fix how coordinates are read, and
 * the drawing calls append to `painted`, extending the last run or opening another. `End` comes
 * last: it assigns each run to a batch and copies the vertices out in batch order.
 */
#include "engine/render/Painter.h"

#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vantor {
namespace {

/// Below this many screen pixels for each texel, the half-size copy looks better.
constexpr float HalvingScale = 0.45f;

bool Overlap(const Rect& a, const Rect& b)
{
    // Strict comparisons, so rectangles that merely share an edge do not overlap and can still be
    // reordered.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Within half a pixel.
bool Covers(const Rect& cover, const Rect& covered)
{
    constexpr float Slack = 0.5f;
    return cover.min.x <= covered.min.x + Slack && cover.min.y <= covered.min.y + Slack &&
           cover.max.x >= covered.max.x - Slack && cover.max.y >= covered.max.y - Slack;
}

std::uint8_t Byte(float channel)
{
    // The factor just under 256 lets truncation reach 255 only near full: 1 gives 255 and 0.5
    // gives 127.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255.99f);
}

} // namespace

void Painter::Begin(const Rect& view, Vec2 screenSize)
{
    const float zoom = screenSize.y / view.Size().y;
    // World y points up and screen y down, hence the negative axis. A view from -500 to 500 on 500
    // pixels has a zoom of 0.5: y of 500 lands on 0 and -500 on 500.
    worldToScreen = {{zoom, 0}, {0, -zoom}, {-view.min.x * zoom, view.max.y * zoom}};
    screen = {{}, screenSize};
    painted.clear();
    runs.clear();
    cover.reset();
    screenCovered = false;
}

void Painter::End()
{
    batches.clear();
    lastRuns.clear();
    for (std::size_t run = 0; run < runs.size(); ++run) {
        // Bounds grow only after the choice, so each run is tested against just the runs before
        // it.
        runs[run].joined = JoinedBatchFor(run);
        Batch& batch = batches[runs[run].joined];
        batch.bounds = batch.vertexCount == 0 ? runs[run].bounds : batch.bounds.Union(runs[run].bounds);
        batch.vertexCount += runs[run].batch.vertexCount;
    }
    // Until here the cover names a run; readers of `Batches` need the batch that the run went
    // into.
    if (cover)
        cover->batch = runs[cover->batch].joined;
    // Turns counts into offsets and zeroes the counts, which the copy below reuses as write
    // positions: 6, 12 and 3 vertices start at 0, 6 and 18.
    for (int first = 0; Batch & batch : batches)
        batch.firstVertex = std::exchange(first, first + std::exchange(batch.vertexCount, 0));

    vertices.resize(painted.size());
    // Copying in painting order keeps overlapping runs within one batch correctly layered.
    for (const Run& run : runs) {
        Batch& batch = batches[run.joined];
        std::copy_n(&painted[run.batch.firstVertex], run.batch.vertexCount,
                    &vertices[batch.firstVertex + batch.vertexCount]);
        batch.vertexCount += run.batch.vertexCount;
    }
}

// The run must come no earlier than anything that it overlaps. The joined batches are looked at from the last, and
// the runs of one only if its bounds overlap the run.
std::size_t Painter::JoinedBatchFor(std::size_t run)
{
    Run& joining = runs[run];
    std::size_t index = batches.empty() ? 0 : batches.size() - 1;
    // Steps back past batches that the run does not touch. The one it stops at may still be
    // joined, since the run's vertices go after those already there.
    while (index > 0 && !Overlaps(index, joining.bounds))
        --index;
    // From there only later batches are tried. For brushes A, B, A, the third run joins the first
    // if it misses B; otherwise it opens a third batch.
    while (index < batches.size() &&
           (batches[index].brush != joining.batch.brush || batches[index].clip != joining.batch.clip))
        ++index;
    if (index == batches.size()) {
        batches.push_back({joining.batch.brush, joining.batch.clip});
        lastRuns.push_back(NoRun);
    }
    // Links the batch's runs from newest to oldest, for `Overlaps` to follow.
    joining.joinedBefore = std::exchange(lastRuns[index], run);
    return index;
}

bool Painter::Overlaps(std::size_t batch, const Rect& bounds) const
{
    if (!Overlap(batches[batch].bounds, bounds))
        return false;
    // The batch's bounds may span gaps between its runs, so a hit there has to be confirmed run by
    // run.
    for (std::size_t run = lastRuns[batch]; run != NoRun; run = runs[run].joinedBefore)
        if (Overlap(runs[run].bounds, bounds))
            return true;
    return false;
}

void Painter::SetPlace(const Affine& toWorld, float placeOpacity, const Rect& worldClip)
{
    toScreen = worldToScreen * toWorld;
    opacity = placeOpacity;
    // The clip is an upright screen rectangle, even when the place itself is turned.
    clip = worldToScreen.Bounds(worldClip).Intersection(screen);
}

void Painter::UseWorldSpace()
{
    toScreen = worldToScreen;
}

float Painter::PixelsPerUnit() const
{
    return std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length());
}

Brush Painter::BrushFor(const Sprite& sprite, float width, bool desaturated, bool additive) const
{
    if (!sprite)
        return {.additive = additive};
    // Compares the trimmed width in pixels with the texels across it. With a detail of 1, 100
    // pixels for 256 texels is below 0.45 of them (115.2), so the half-size copy is used.
    const bool small =
        PixelsPerUnit() * width * sprite->trim.Size().x < HalvingScale * sprite->texels.x * sprite->texture->Detail();
    return {sprite->texture.get(), {desaturated, small}, additive};
}

void Painter::Quad(const Brush& brush, const Rect& area, const Rect& uv, Color color)
{
    const Rect bounds = toScreen.Bounds(area);
    if (!Overlap(bounds, clip))
        return;
    const Vertex first = ToVertex({area.min, uv.min, color});
    const Vertex second{toScreen({area.max.x, area.min.y}), first.color, {uv.max.x, uv.min.y}};
    const Vertex third{toScreen(area.max), first.color, uv.max};
    const Vertex fourth{toScreen({area.min.x, area.max.y}), first.color, {uv.min.x, uv.max.y}};
    // Nothing under an opaque screen is drawn, and so its pictures are let go.
    if (!brush.texture && !brush.additive && first.color.a == 255 && Upright() && Covers(clip, screen) &&
        Covers(bounds, screen)) {
        // The cover holds an index into the runs, so it has to go with them.
        painted.clear();
        runs.clear();
        cover.reset();
        screenCovered = true;
    }
    Add(brush, bounds, {first, second, third, first, third, fourth});
}

// The pixels whose centres lie within the area, which the quad's texels there fill wholly.
void Painter::Hide(const Rect& area, float alpha)
{
    // A turned quad does not fill its bounding rectangle, and an additive or translucent one lets
    // what is below show through.
    if (runs.empty() || runs.back().batch.brush.additive || Byte(alpha * opacity) != 255 || !Upright())
        return;
    const Rect bounds = toScreen.Bounds(area).Intersection(clip);
    // Rounds inwards, to claim no partly covered pixel: 10.2 to 50.7 becomes 11 to 50.
    const Rect pixels{{std::ceil(bounds.min.x), std::ceil(bounds.min.y)},
                      {std::floor(bounds.max.x), std::floor(bounds.max.y)}};
    // A later one hides more of what was painted, as a popup's page does the city's ground.
    const auto size = [](const Rect& rect) { return rect.Size().x * rect.Size().y; };
    // A later cover wins if it is larger, or if it takes at least a quarter of the screen even
    // though smaller.
    if (!pixels.IsEmpty() && (!cover || size(pixels) > size(cover->pixels) || size(pixels) >= size(screen) / 4))
        cover = Cover{pixels, runs.size() - 1};
}

void Painter::Stamp(const Sprite& sprite, const Rect& area, Color color, float degrees, bool additive)
{
    const Affine unturned = toScreen;
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
    // Moves the origin to the area's centre, so the turn is about the whole sprite's centre even
    // when its trim is lopsided.
    toScreen = toScreen * Affine{turn, {-turn.y, turn.x}, area.Centre()};
    const Rect whole{area.Size() / -2, area.Size() / 2};
    const Rect shown = sprite ? Rect{whole.At(sprite->trim.min), whole.At(sprite->trim.max)} : whole;
    Quad(BrushFor(sprite, area.Size().x, false, additive), shown, sprite ? sprite->uv : Rect(), color);
    toScreen = unturned;
}

void Painter::Fan(const Brush& brush, std::span<const Corner> corners)
{
    // Needs at least one corner, and fewer than three add nothing. Four corners give the triangles
    // 0, 1, 2 and 0, 2, 3.
    Rect bounds{corners[0].position, corners[0].position};
    for (const Corner& corner : corners)
        bounds = bounds.Union({corner.position, corner.position});
    for (std::size_t i = 2; i < corners.size(); ++i)
        Add(brush, toScreen.Bounds(bounds), {ToVertex(corners[0]), ToVertex(corners[i - 1]), ToVertex(corners[i])});
}

Painter::Vertex Painter::ToVertex(const Corner& corner) const
{
    const Color& color = corner.color;
    return {
        toScreen(corner.position), {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a * opacity)}, corner.uv};
}

void Painter::Add(const Brush& brush, const Rect& bounds, std::initializer_list<Vertex> corners)
{
    // Only the latest run can be extended, which keeps each run's vertices contiguous in
    // `painted`. The start index is taken before the insertion below.
    if (runs.empty() || runs.back().batch.brush != brush || runs.back().batch.clip != clip)
        runs.push_back({{brush, clip, static_cast<int>(painted.size())}, bounds});
    runs.back().batch.vertexCount += static_cast<int>(corners.size());
    runs.back().bounds = runs.back().bounds.Union(bounds);
    painted.insert(painted.end(), corners);
}

} // namespace vantor
