#include "engine/render/Renderer.h"

#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/text/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <malloc.h>

#include <chrono>
#include <cmath>

namespace vantor {
namespace {

static_assert(sizeof(Painter::Vertex) == sizeof(SDL_Vertex));

constexpr std::size_t TextureBudget = 256 << 20;
/// What a city's screen needs at 1280×720; beyond it, pictures that are no longer drawn go soon.
constexpr std::size_t EmulatedTextureBudget = 24 << 20;
/// Painting a frame takes half a millisecond; one that takes this long has drawn new glyphs or shaped new texts.
constexpr std::chrono::microseconds LongPainting(2000);

/// A device that is really the processor keeps its textures in the program's own memory.
bool IsEmulated(SDL_Renderer* device)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device, &info);
    if (!std::string_view(info.name).starts_with("opengl"))
        return info.flags & SDL_RENDERER_SOFTWARE;
    const auto getString = reinterpret_cast<const char* (*)(GLenum)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(GL_RENDERER) : nullptr;
    return name && std::string_view(name).starts_with("llvmpipe");
}

/// Pictures come and go in large blocks, which should go back to the system instead of staying in the heap, or in a
/// further heap for each thread that decodes or draws.
void KeepHeapSmall()
{
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    mallopt(M_ARENA_MAX, 1);
}

/// An emulated device that falls behind queues dozens of frames, each holding its memory and its textures.
void AwaitLastFrame()
{
    if (SDL_GL_GetCurrentContext())
        reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

SDL_Rect ToPixels(const Rect& rect)
{
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(rect.min.x), round(rect.min.y), round(rect.max.x) - round(rect.min.x),
            round(rect.max.y) - round(rect.min.y)};
}

/// The whole pixels that a rectangle touches.
SDL_Rect Around(const Rect& rect)
{
    const int left = static_cast<int>(std::floor(rect.min.x)), top = static_cast<int>(std::floor(rect.min.y));
    return {left, top, static_cast<int>(std::ceil(rect.max.x)) - left, static_cast<int>(std::ceil(rect.max.y)) - top};
}

/// Calls `use` with the parts of the rectangle outside the hole: the bands above and below it, and those beside it.
template <class Use>
void EachPartOutside(const SDL_Rect& rect, const SDL_Rect& hole, Use use)
{
    SDL_Rect inner;
    if (!SDL_IntersectRect(&rect, &hole, &inner)) {
        use(rect);
        return;
    }
    const int right = rect.x + rect.w, bottom = rect.y + rect.h;
    const int innerRight = inner.x + inner.w, innerBottom = inner.y + inner.h;
    for (const SDL_Rect& part : {SDL_Rect{rect.x, rect.y, rect.w, inner.y - rect.y},
                                 SDL_Rect{rect.x, innerBottom, rect.w, bottom - innerBottom},
                                 SDL_Rect{rect.x, inner.y, inner.x - rect.x, inner.h},
                                 SDL_Rect{innerRight, inner.y, right - innerRight, inner.h}})
        if (part.w > 0 && part.h > 0)
            use(part);
}

} // namespace

Renderer::Renderer(SDL_Window* window)
{
    KeepHeapSmall();
    device = SDL_CreateRenderer(window, -1, 0);
    if (!device)
        device = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!device)
        throw std::runtime_error(std::string("Cannot draw to the window: ") + SDL_GetError());
    emulated = IsEmulated(device);
}

Renderer::~Renderer()
{
    Texture::ReleaseAll();
    SDL_DestroyRenderer(device);
}

const Painter& Renderer::Paint(const Camera& camera)
{
    const auto start = std::chrono::steady_clock::now();
    GlyphAtlas::Trim();
    camera.Paint(painter);
    GlyphAtlas::Finish();
    Texture::SetScreenCovered(painter.ScreenCovered());
    Texture::SetPaintingLong(std::chrono::steady_clock::now() - start > LongPainting);
    return painter;
}

void Renderer::Present(Color background)
{
    if (emulated)
        AwaitLastFrame();
    Submit(background);
    SDL_RenderPresent(device);
    ReleaseStaleTextures();
}

void Renderer::ReleaseStaleTextures() const
{
    Texture::ReleaseStale(emulated ? EmulatedTextureBudget : TextureBudget);
}

void Renderer::Submit(Color background)
{
    SDL_RenderSetClipRect(device, nullptr);
    SDL_SetRenderDrawColor(device, background.r * 255, background.g * 255, background.b * 255, 255);
    SDL_RenderClear(device);
    const auto acquire = [](const Brush& brush) {
        return brush.texture ? brush.texture->Acquire(brush.variant) : nullptr;
    };
    // The processor fills every pixel of every batch, and a popup's page hides most of the city under it. What is
    // under the cover is left out, as long as the cover's own picture is there to be drawn.
    const std::optional<Painter::Cover>& cover = painter.LargestCover();
    const std::size_t covered =
        cover && (!painter.Batches()[cover->batch].brush.texture || acquire(painter.Batches()[cover->batch].brush))
            ? cover->batch
            : 0;
    const SDL_Rect hole = cover ? ToPixels(cover->pixels) : SDL_Rect{};
    for (std::size_t index = 0; index < painter.Batches().size(); ++index) {
        const Painter::Batch& batch = painter.Batches()[index];
        SDL_Texture* texture = acquire(batch.brush);
        if ((batch.brush.texture && !texture) || batch.clip.IsEmpty())
            continue;
        const SDL_BlendMode blend = batch.brush.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(device, blend);
        const auto draw = [&](const SDL_Rect& clip) {
            SDL_RenderSetClipRect(device, &clip);
            SDL_RenderGeometry(device, texture,
                               reinterpret_cast<const SDL_Vertex*>(&painter.Vertices()[batch.firstVertex]),
                               batch.vertexCount, nullptr, 0);
        };
        const SDL_Rect clip = ToPixels(batch.clip);
        if (index >= covered) {
            draw(clip);
            continue;
        }
        const SDL_Rect reach = Around(batch.bounds);
        EachPartOutside(clip, hole, [&](const SDL_Rect& part) {
            if (SDL_Rect drawn; SDL_IntersectRect(&part, &reach, &drawn))
                draw(drawn);
        });
    }
}

Bitmap Renderer::Capture(const Camera& camera)
{
    // A picture that is kept shows no glyph that stands in for another.
    Paint(camera);
    GlyphAtlas::FinishAll();
    for (const Painter::Batch& batch : Paint(camera).Batches())
        if (batch.brush.texture)
            batch.brush.texture->Acquire(batch.brush.variant);
    Texture::FinishLoading();

    Bitmap picture(Screen::Width, Screen::Height);
    SDL_Texture* target =
        SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, picture.width, picture.height);
    SDL_SetRenderTarget(device, target);
    Submit(camera.background);
    SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.width * 4);
    SDL_SetRenderTarget(device, nullptr);
    SDL_DestroyTexture(target);
    ReleaseStaleTextures();
    for (Rgba& pixel : picture.pixels)
        pixel.a = 255;
    return picture;
}

} // namespace vantor
