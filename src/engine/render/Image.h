#pragma once

#include "engine/base/Enum.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace vantor {

struct Brush;

/// How `fillAmount` hides an image: cut from the left or the bottom, shortened with its ends kept (for rounded
/// bars), or swept clockwise from the top.
VANTOR_ENUM(EFill, Horizontal, Vertical, Grow, Radial);

/// Shows a sprite over its node's rectangle, nine-sliced when the sprite has borders. On a node without a size it
/// shows the sprite at its own size, about the sprite's own pivot.
class Image final : public Graphic {
public:
    Sprite sprite;
    /// Without a sprite, paints the rectangle in its colour instead of showing nothing.
    bool solid = false;
    /// Fits the sprite inside the rectangle without distorting it.
    bool keepAspect = false;
    bool flipX = false;
    bool flipY = false;
    bool desaturated = false;
    bool additive = false;
    /// Scales the borders of a nine-sliced sprite.
    float borderScale = 1;
    EFill fill = EFill::Horizontal;
    float fillAmount = 1;

    /// What the whole image covers, in its node's space.
    Rect Area() const;

    void Expose(Bindings& bindings) override;
    void Draw(Painter& painter) override;

private:
    void OnEnable() override { sprite.Prefetch(); }

    /// Gives the middle, which is stretched.
    Rect DrawSliced(Painter& painter, const Brush& brush, const Rect& area, const Rect& window) const;
    void DrawPiece(Painter& painter, const Brush& brush, const Rect& piece, const Rect& uv, const Rect& window) const;
    void DrawRadial(Painter& painter, const Brush& brush, const Rect& area) const;
};

} // namespace vantor
