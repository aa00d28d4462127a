#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string>
#include <string_view>

namespace vantor {

struct Bitmap;
class Texture;

struct SpriteData {
    std::string name;
    std::shared_ptr<Texture> texture;
    /// The bottom-left and top-right corners in the texture, whose y runs down.
    Rect uv{{0, 1}, {1, 0}};
    /// How many pixels of the texture lie between them.
    Vec2 texels;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    /// The part of the picture that is not clear, as fractions of it; only this is in the texture.
    Rect trim{{0, 0}, {1, 1}};
    /// The left and bottom borders that keep their size when stretched, then the right and top ones.
    Rect borders;
    /// A part that hides whatever is under it, as fractions of the picture; empty when it has no large one. In a
    /// sliced picture it is the middle, which stays opaque however far it is stretched.
    Rect opaque;
};

/// A picture, cheap to copy; it may be empty. Templates write one as its name.
class Sprite {
public:
    Sprite() = default;
    /// A picture that is not in an atlas, such as a download or a screenshot.
    explicit Sprite(Bitmap bitmap, Vec2 pivot = {0.5f, 0.5f});

    /// Empty when there is none of that name.
    static Sprite Find(std::string_view name);
    /// The same, but a missing picture is logged.
    static Sprite Named(std::string_view name);
    /// Gives a picture a name for the rest of the run, in place of any that had it.
    static void Define(std::string name, Sprite sprite);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;
    const SpriteData* operator->() const { return data.get(); }

    Vec2 Size() const { return data ? data->size : Vec2(); }
    /// The pixels of a sprite that was made from a bitmap.
    const Bitmap& Pixels() const;
    /// Starts loading, so that the picture is there when it is first shown.
    void Prefetch() const;
    /// Whether the picture has been asked for and cannot be drawn yet.
    bool IsLoading() const;

private:
    friend class SpriteCatalogue;

    std::shared_ptr<const SpriteData> data;
};

} // namespace vantor
