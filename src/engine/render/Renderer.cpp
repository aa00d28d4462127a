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
    for (const Painter::Batch& batch : painter.Batches()) {
        const Brush& brush = batch.brush;
        SDL_Texture* texture = brush.texture ? brush.texture->Acquire(brush.variant) : nullptr;
        if ((brush.texture && !texture) || batch.clip.IsEmpty())
            continue;
        const SDL_BlendMode blend = brush.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(device, blend);
        const SDL_Rect clip = ToPixels(batch.clip);
        SDL_RenderSetClipRect(device, &clip);
        SDL_RenderGeometry(device, texture, reinterpret_cast<const SDL_Vertex*>(&painter.Vertices()[batch.firstVertex]),
                           batch.vertexCount, nullptr, 0);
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
