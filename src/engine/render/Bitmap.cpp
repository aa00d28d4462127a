#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace vantor {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int LargestSide = 8192;

std::size_t AppendTo(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count)
{
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
}

} // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes)
{
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                    : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                        : nullptr,
                    SDL_FreeSurface);
    if (stream)
        SDL_RWclose(stream);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || surface->w > LargestSide || surface->h > LargestSide)
        return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
    return bitmap;
}

std::string Bitmap::EncodePng() const
{
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendTo;
    stream.hidden.unknown.data1 = &bytes;
    IMG_SavePNG_RW(surface.get(), &stream, 0);
    return bytes;
}

Bitmap Bitmap::Halved() const
{
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1);
            const int below = std::min(2 * y + 1, height - 1);
            const auto mean = [&](std::uint8_t Rgba::*channel) {
                return static_cast<std::uint8_t>((At(2 * x, 2 * y).*channel + At(right, 2 * y).*channel +
                                                  At(2 * x, below).*channel + At(right, below).*channel + 2) /
                                                 4);
            };
            half.At(x, y) = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
        }
    }
    return half;
}

void Bitmap::Desaturate()
{
    for (Rgba& pixel : pixels)
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
}

} // namespace vantor
