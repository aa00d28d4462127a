#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vantor {

/// Shows the multiplier of the running shooting day.
class WatchShootingDayIsActive final : public Component {
public:
    /// A bonus without a picture of its own leaves the picture as it is.
    void ChangeVisibility(bool isActive, float bonus);

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;

    Sprite spriteNormal;
    Sprite sprite2x;
    Sprite sprite4x;
    Sprite sprite6x;
};

} // namespace vantor
