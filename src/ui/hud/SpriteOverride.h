#pragma once

#include "engine/render/Image.h"

#include <optional>

namespace vantor {

/// Puts another picture on an image for a while, and remembers the image's own.
class SpriteOverride {
public:
    void Show(Image& image, const Sprite& highlight, bool highlighted)
    {
        if (!own)
            own = image.sprite;
        image.sprite = highlighted ? highlight : *own;
    }

private:
    std::optional<Sprite> own;
};

} // namespace vantor
