#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vantor {

/// Takes a picture of the city without the interface over it.
class CameraScreenShot final : public Component {
public:
    using OnPicture = std::function<void(const Sprite&)>;

    /// The picture comes at the end of the next frame, with its pivot at the bottom left; `Guard` the callback.
    void TakeScreenshot(OnPicture callbackAction);

private:
    static Routine Capture(OnPicture callbackAfterScreensShot);
};

} // namespace vantor
