#include "engine/text/GlyphAtlas.h"

#include "engine/base/Worker.h"
#include "engine/render/Texture.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace vantor::GlyphAtlas {
namespace {

constexpr int PageSize = 1024;
constexpr std::size_t MostPages = 2;
constexpr Rgba ClearWhite{255, 255, 255, 0};
constexpr int Sizes[] = {11, 14, 18, 23, 29, 37, 47, 60, 76, 96, 128, 176};
constexpr float StrokeSteps = 128;
/// A picture's first few new glyphs are drawn on this thread, which costs less than waking the rasterisers.
constexpr std::size_t DrawnAtOnce = 3;

struct Key {
    PangoFont* font;
    std::uint32_t index;
    int size;
    int stroke;

    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const
    {
        return reinterpret_cast<std::uintptr_t>(key.font) ^ (key.index * 7919 + key.size * 131 + key.stroke);
    }
};

/// Another text's outline, this much thicker or thinner, can stand in for a glyph's own for a frame or two.
constexpr int CloseStroke = StrokeSteps / 64;

/// Masks of about one height stand side by side on a shelf.
struct Shelf {
    Texture* page;
    int top;
    int height;
    int used = 0;
};

/// What each glyph is drawn with: its own mask once its pixels are on their page, and until then another's.
std::unordered_map<Key, Mask, KeyHash> masks;
using Entry = decltype(masks)::value_type;
/// The sizes and strokes at which each glyph has its pixels, by its font and index alone.
std::unordered_map<Key, std::vector<const Entry*>, KeyHash> drawnAt;

/// A mask drawn on a rasteriser, waiting to go into its place on a page.
struct Drawn {
    Texture* page;
    int left;
    int top;
    Bitmap mask;
    /// For a glyph shown meanwhile at another size or stroke, where its own mask goes once its pixels are in place.
    Entry* standing = nullptr;
    Mask own;
};

std::vector<std::shared_ptr<Texture>> pages;
std::vector<Shelf> shelves;

std::mutex drawnMutex;
std::vector<Drawn> drawn;
std::size_t asked = 0;
std::uint64_t generation = 0;

// A screen that opens brings a hundred glyphs or more, each a few tenths of a millisecond to fill and stroke.
std::array<Worker, 4>& Rasterisers()
{
    static std::array<Worker, 4> workers;
    return workers;
}

/// Draws the glyphs that another size or stroke stands in for, which no picture waits for.
Worker& Redrawer()
{
    static Worker worker;
    return worker;
}

Key Unsized(const Key& key)
{
    return {key.font, key.index, 0, 0};
}

void Register(const Entry& drawable)
{
    drawnAt[Unsized(drawable.first)].push_back(&drawable);
}

/// The same glyph with its pixels at the nearest stroke and then the nearest size, or null.
const Mask* StandInFor(const Key& key)
{
    const auto found = drawnAt.find(Unsized(key));
    if (found == drawnAt.end())
        return nullptr;
    const auto step = [](int size) { return std::ranges::find(Sizes, size) - std::begin(Sizes); };
    const auto unlikeness = [&](const Key& other) {
        return std::abs(other.stroke - key.stroke) * std::ssize(Sizes) + std::abs(step(other.size) - step(key.size));
    };
    const Entry* nearest = nullptr;
    for (const Entry* drawable : found->second)
        if (std::abs(drawable->first.stroke - key.stroke) <= CloseStroke &&
            (!nearest || unlikeness(drawable->first) < unlikeness(nearest->first)))
            nearest = drawable;
    return nearest ? &nearest->second : nullptr;
}

Shelf& ShelfFor(int width, int height)
{
    height = (height + 7) / 8 * 8;
    for (Shelf& shelf : shelves)
        if (shelf.height == height && shelf.used + width <= PageSize)
            return shelf;
    int top = shelves.empty() ? PageSize : shelves.back().top + shelves.back().height;
    if (top + height > PageSize) {
        pages.push_back(std::make_shared<Texture>(Bitmap(PageSize, PageSize, ClearWhite)));
        top = 0;
    }
    return shelves.emplace_back(Shelf{pages.back().get(), top, height});
}

/// `box` is in pixels from the glyph's origin, y down. Any thread may call this.
Bitmap Rasterise(cairo_scaled_font_t* font, const Key& key, const cairo_rectangle_int_t& box)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, box.width, box.height);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_scaled_font(cairo, font);
    const cairo_glyph_t glyph{key.index, 0, 0};
    cairo_glyph_path(cairo, &glyph, 1);
    cairo_path_t* outline = cairo_copy_path(cairo);
    cairo_new_path(cairo);

    cairo_translate(cairo, -box.x, -box.y);
    cairo_scale(cairo, key.size / ShapingSize, key.size / ShapingSize);
    cairo_append_path(cairo, outline);
    cairo_fill_preserve(cairo);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cairo, 2 * key.stroke / StrokeSteps * ShapingSize);
    cairo_stroke(cairo);
    cairo_surface_flush(surface);

    Bitmap mask(box.width, box.height, ClearWhite);
    const unsigned char* coverage = cairo_image_surface_get_data(surface);
    for (int y = 0; y < mask.height; ++y, coverage += cairo_image_surface_get_stride(surface))
        for (int x = 0; x < mask.width; ++x)
            mask.At(x, y).a = coverage[x];
    cairo_path_destroy(outline);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return mask;
}

/// Keeps a place for the glyph's mask and has it drawn, at once or on a rasteriser.
void Create(Entry& entry)
{
    const Key& key = entry.first;
    PangoRectangle ink{};
    pango_font_get_glyph_extents(key.font, key.index, &ink, nullptr);
    const auto size = static_cast<float>(key.size);
    const auto pixels = [size](int units) {
        return static_cast<int>(std::floor(units * size / ShapingSize / PANGO_SCALE));
    };
    const int margin = static_cast<int>(key.stroke / StrokeSteps * size) + 2;
    const cairo_rectangle_int_t box{pixels(ink.x) - margin, pixels(ink.y) - margin, pixels(ink.width) + 2 * margin + 2,
                                    pixels(ink.height) + 2 * margin + 2};
    if (ink.width == 0 || box.width > PageSize || box.height > PageSize)
        return;

    Shelf& shelf = ShelfFor(box.width, box.height);
    const int left = std::exchange(shelf.used, shelf.used + box.width);
    const auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    const Mask own{shelf.page,
                   {point(left, shelf.top + box.height) / PageSize, point(left + box.width, shelf.top) / PageSize},
                   {point(box.x, -box.y - box.height) / size, point(box.x + box.width, -box.y) / size}};
    // Pango makes a font's scaled font when it is first asked for, which only this thread may do.
    cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(key.font));
    // A text that grows as it moves asks for new sizes in frame after frame; a softer or sharper glyph for a frame or
    // two is not seen, where waiting for it would be.
    const Mask* standIn = StandInFor(key);
    entry.second = standIn ? *standIn : own;
    if (!standIn)
        Register(entry);
    if (!standIn && asked++ < DrawnAtOnce) {
        shelf.page->Paste(Rasterise(font, key, box), left, shelf.top);
        return;
    }
    Worker& worker = standIn ? Redrawer() : Rasterisers()[asked % Rasterisers().size()];
    cairo_scaled_font_reference(font);
    worker.Run([font, key, box, page = shelf.page, left, top = shelf.top, standing = standIn ? &entry : nullptr, own] {
        Drawn glyph{page, left, top, Rasterise(font, key, box), standing, own};
        cairo_scaled_font_destroy(font);
        const std::lock_guard lock(drawnMutex);
        drawn.push_back(std::move(glyph));
    });
}

/// Puts the masks drawn so far on their pages.
void PasteDrawn()
{
    const std::lock_guard lock(drawnMutex);
    for (const Drawn& glyph : drawn) {
        glyph.page->Paste(glyph.mask, glyph.left, glyph.top);
        if (glyph.standing) {
            glyph.standing->second = glyph.own;
            Register(*glyph.standing);
            ++generation;
        }
    }
    drawn.clear();
}

} // namespace

const Mask& Find(const ShapedGlyph& glyph, float pixelsPerEm, float stroke)
{
    const int size = *std::lower_bound(std::begin(Sizes), std::end(Sizes) - 1, pixelsPerEm);
    const Key key{glyph.font, glyph.index, size, static_cast<int>(std::lround(stroke * StrokeSteps))};
    const auto [found, added] = masks.try_emplace(key);
    if (added)
        Create(*found);
    return found->second;
}

void Finish()
{
    if (std::exchange(asked, 0) > DrawnAtOnce)
        for (Worker& rasteriser : Rasterisers())
            rasteriser.WaitUntilIdle(std::chrono::minutes(1));
    PasteDrawn();
}

void FinishAll()
{
    Finish();
    Redrawer().WaitUntilIdle(std::chrono::minutes(1));
    PasteDrawn();
}

void Trim()
{
    Finish();
    if (pages.size() <= MostPages)
        return;
    // What is still being drawn has its place on a page that goes.
    FinishAll();
    masks.clear();
    drawnAt.clear();
    ++generation;
    shelves.clear();
    pages.clear();
}

std::uint64_t Generation()
{
    return generation;
}

} // namespace vantor::GlyphAtlas
