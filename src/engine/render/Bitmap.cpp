/*
 * Turns PNG and JPEG bytes into RGBA pixels, writes PNG, and shrinks pictures by averaging.
 * `Bitmap::Decode` goes by the first bytes: a plain PNG that has to be smaller is fed row by row
 * into a `Shrinker`, while a JPEG or an interlaced PNG is decoded whole and shrunk afterwards. The
 * shrinker works out once which old pixels each new one covers, and then needs every row, from the
 * top down, before `Take`. A picture that can't be decoded gives an empty optional.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <memory>

namespace vantor {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Keeps the pixel count of a decoded picture at or below 67,108,864, which fits the `int` product
// in the constructor of `Bitmap`.
constexpr int LargestSide = 8192;
static_assert(sizeof(Rgba) == 4, "a row of pixels is read as a run of bytes");

/// The old pixels that a new one covers along one side, and how much of each.
struct Span {
    int first = 0;
    std::vector<float> shares;
};

// The shares of a span add up to 1. From 5 to 2 the step is 2.5: the first span starts at 0 with
// shares 0.4, 0.4, 0.2, and the second at 2 with 0.2, 0.4, 0.4, so old pixel 2 is split between
// them.
std::vector<Span> SpansOf(int from, int to)
{
    std::vector<Span> spans(to);
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double start = i * step;
        // Rounding must not push the last span past the old side, or it would name a pixel that
        // isn't there.
        const double end = std::min((i + 1) * step, static_cast<double>(from));
        spans[i].first = static_cast<int>(start);
        for (int old = spans[i].first; old < end; ++old) {
            const double covered = std::min<double>(end, old + 1) - std::max<double>(start, old);
            spans[i].shares.push_back(static_cast<float>(covered / step));
        }
    }
    return spans;
}

/// Makes a smaller picture from rows given one after the other, each new pixel the mean of those it covers. Only a
/// row of sums is held, so a picture can be shrunk as it is decoded.
class Shrinker {
public:
    // Neither side falls below 1: a picture of 10 by 1 at 0.25 becomes 3 by 1.
    Shrinker(int width, int height, float scale)
        : into(std::max(static_cast<int>(std::lround(width * scale)), 1),
               std::max(static_cast<int>(std::lround(height * scale)), 1)),
          columns(SpansOf(width, into.width)),
          rows(SpansOf(height, into.height)),
          sums(static_cast<std::size_t>(width) * 4)
    {
    }

    void Add(const Rgba* row)
    {
        // A row can lie across two new ones.
        for (; done < into.height && rows[done].first <= added; ++done, Clear()) {
            // From 5 rows to 2, row 2 is the last part of new row 0, which is emitted, and then
            // the first part of new row 1.
            const std::size_t part = added - rows[done].first;
            Accumulate(row, rows[done].shares[part]);
            // The new row still lacks old ones. Leaving by `break` skips the `Clear` in the loop's
            // step, so the sums carry over to the next call.
            if (part + 1 < rows[done].shares.size())
                break;
            Emit(done);
        }
        ++added;
    }

    Bitmap Take() { return std::move(into); }

private:
    // Channel by channel, as one run of bytes, which the compiler can do several at a time.
    void Accumulate(const Rgba* row, float share)
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(row);
        for (std::size_t i = 0; i < sums.size(); ++i)
            sums[i] += share * static_cast<float>(bytes[i]);
    }

    void Emit(int y)
    {
        for (int x = 0; x < into.width; ++x) {
            std::array<float, 4> mean{};
            for (std::size_t i = 0; i < columns[x].shares.size(); ++i)
                for (int channel = 0; channel < 4; ++channel)
                    mean[channel] += columns[x].shares[i] * sums[(columns[x].first + i) * 4 + channel];
            // Means are never negative, so adding a half rounds them.
            const auto byte = [&](int channel) {
                return static_cast<std::uint8_t>(std::min(mean[channel] + 0.5f, 255.f));
            };
            into.At(x, y) = {byte(0), byte(1), byte(2), byte(3)};
        }
    }

    void Clear() { std::fill(sums.begin(), sums.end(), 0.f); }

    // Must stay ahead of the spans, since the constructor reads its size to build them.
    Bitmap into;
    std::vector<Span> columns;
    std::vector<Span> rows;
    /// Four to a pixel, in the order of its channels.
    std::vector<float> sums;
    int added = 0;
    int done = 0;
};

std::size_t AppendTo(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count)
{
    // `EncodePng` puts the address of its string here.
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
}

struct PngInput {
    std::string_view bytes;
    std::size_t at = 0;
};

void ReadPng(png_structp png, png_bytep into, png_size_t count)
{
    auto& input = *static_cast<PngInput*>(png_get_io_ptr(png));
    // `at` never passes the size, so the subtraction can't wrap. `png_error` doesn't return; it
    // ends up in `Refuse`.
    if (count > input.bytes.size() - input.at)
        png_error(png, "the picture is cut short");
    std::memcpy(into, input.bytes.data() + input.at, count);
    input.at += count;
}

// Whoever asked for the picture says that it could not be read.
void Refuse(png_structp png, png_const_charp)
{
    // libpng requires that an error handler never returns to it.
    png_longjmp(png, 1);
}

void Ignore(png_structp, png_const_charp) {}

// Row by row into the smaller picture, since pictures are large and several are decoded at once. Errors come back
// to the setjmp, so everything with a destructor is made before it.
std::optional<Bitmap> DecodePng(std::string_view bytes, float scale)
{
    PngInput input{bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Refuse, Ignore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    Bitmap whole;
    std::vector<png_bytep> rows;
    std::vector<Rgba> row;
    std::optional<Shrinker> shrinker;
    bool read = false;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &input, ReadPng);
        png_read_info(png, info);
        const png_uint_32 width = png_get_image_width(png, info);
        const png_uint_32 height = png_get_image_height(png, info);
        // These four steps bring palette, grey, 16-bit and opaque pictures all to four channels of
        // 8 bits, with an alpha of 255 where the file has none.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        const bool interlaced = png_set_interlace_handling(png) > 1;
        png_read_update_info(png, info);
        // The row size is checked before libpng writes through pointers to `Rgba`, which hold just
        // four bytes a pixel.
        if (width <= LargestSide && height <= LargestSide && png_get_rowbytes(png, info) == width * 4) {
            // An interlaced picture comes in several passes over the same rows, so no row is final
            // until the last pass and none can go to the shrinker early.
            if (interlaced || scale >= 1) {
                whole = Bitmap(static_cast<int>(width), static_cast<int>(height));
                for (png_uint_32 y = 0; y < height; ++y)
                    rows.push_back(reinterpret_cast<png_bytep>(&whole.At(0, static_cast<int>(y))));
                png_read_image(png, rows.data());
            } else {
                shrinker.emplace(width, height, scale);
                row.resize(width);
                for (png_uint_32 y = 0; y < height; ++y) {
                    png_read_row(png, reinterpret_cast<png_bytep>(row.data()), nullptr);
                    shrinker->Add(row.data());
                }
            }
            // Reached only if no error has jumped back to the `setjmp`.
            read = true;
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read)
        return std::nullopt;
    if (shrinker)
        return shrinker->Take();
    if (scale < 1)
        return whole.Shrunk(scale);
    return whole;
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes)
{
    // A static local, so the codec is set up once even when several threads decode at the same
    // time.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_JPG);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream) : nullptr, SDL_FreeSurface);
    if (stream)
        SDL_RWclose(stream);
    // Puts the bytes in the order of `Rgba`. A failed conversion leaves the surface null, which
    // the next check catches.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || surface->w > LargestSide || surface->h > LargestSide)
        return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    // The rows of a surface may be padded, which is why its pitch is passed; those of a bitmap are
    // packed.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
    return bitmap;
}

} // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, float scale)
{
    if (bytes.starts_with("\x89PNG"))
        return DecodePng(bytes, scale);
    std::optional<Bitmap> pixels = DecodeJpeg(bytes);
    return pixels && scale < 1 ? pixels->Shrunk(scale) : pixels;
}

std::string Bitmap::EncodePng() const
{
    // The surface borrows the pixels and only reads them, hence the cast.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendTo;
    stream.hidden.unknown.data1 = &bytes;
    // The 0 tells SDL not to close the stream, which lives on the stack and has no close function.
    IMG_SavePNG_RW(surface.get(), &stream, 0);
    return bytes;
}

Bitmap Bitmap::Shrunk(float scale) const
{
    if (scale >= 1 || pixels.empty())
        return *this;
    Shrinker shrinker(width, height, scale);
    for (int y = 0; y < height; ++y)
        shrinker.Add(&At(0, y));
    return shrinker.Take();
}

void Bitmap::Desaturate()
{
    // The weights add up to 256, so the shift divides by their sum: white stays 255 and pure red
    // becomes 76. Alpha is left alone.
    for (Rgba& pixel : pixels)
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
}

} // namespace vantor
