#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// Pixels in memory, from the top row down, with straight alpha. Any thread may work on one.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Rgba fill = {}) : width(width), height(height), pixels(width * height, fill) {}

    /// Reads a PNG or a JPEG, at this fraction of its size.
    static std::optional<Bitmap> Decode(std::string_view bytes, float scale = 1);
    std::string EncodePng() const;

    Rgba& At(int x, int y) { return pixels[y * width + x]; }
    const Rgba& At(int x, int y) const { return pixels[y * width + x]; }

    /// The picture at this fraction of its size, at most 1, each new pixel the mean of those it covers.
    Bitmap Shrunk(float scale) const;
    void Desaturate();
};

} // namespace vantor
