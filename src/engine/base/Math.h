#pragma once

#include <cstdint>
#include <limits>

namespace vantor {

inline constexpr float Pi = 3.14159265f;
inline constexpr float RadiansPerDegree = Pi / 180;

/// Positions are pixels of a 1920x1080 screen (`DesignedScreen`), with y up. The game's rules measure the world in
/// units of this many.
inline constexpr float WorldUnit = 40;

/// Truncates towards zero and stops at the ends of the integer's range; NaN gives 0.
template <class Integer>
constexpr Integer SaturatingCast(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value > static_cast<double>(Limits::min()))
        return static_cast<Integer>(value);
    return value < 0 ? Limits::min() : 0;
}

/// NaN gives 0.
constexpr float Clamp01(float value)
{
    return value > 1 ? 1 : value > 0 ? value : 0;
}

/// The value that lies the fraction `t` of the way from `from` to `to`, not clamped.
template <class T>
constexpr T Mix(T from, T to, float t)
{
    return from + (to - from) * t;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 b) const { return {x + b.x, y + b.y}; }
    constexpr Vec2 operator-(Vec2 b) const { return {x - b.x, y - b.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(Vec2 b) const { return {x * b.x, y * b.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const;
    /// The zero vector stays zero.
    Vec2 Normalized() const;
    /// Degrees anticlockwise from the x axis.
    float Angle() const;
    static Vec2 FromAngle(float degrees);
};

/// The screen that positions are pixels of, and that the pictures are drawn for.
inline constexpr Vec2 DesignedScreen{1920, 1080};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr bool operator==(const Vec3&) const = default;
};

struct Vec4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr bool operator==(const Vec4&) const = default;
};

struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    /// The point at these fractions of the width and the height.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    constexpr bool operator==(const Rect&) const = default;

    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
};

/// Maps points from one space to another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
    constexpr Affine operator*(const Affine& inner) const
    {
        return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
    }

    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A flattened space has no inverse: every point then maps to the origin.
    Affine Inverse() const;
    Rect Bounds(const Rect& rect) const;
};

/// Written "#rrggbb", "#rrggbbaa" or by a name of the palette.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color Hex(std::uint32_t rgb)
    {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, 1};
    }
};

} // namespace vantor
