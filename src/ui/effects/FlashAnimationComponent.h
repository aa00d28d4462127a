#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// A camera's flash. An idle one goes off faintly by itself.
class FlashAnimationComponent final : public Component {
public:
    /// While a flash is under way, only the size is taken.
    void Flash(float flashSize);

    void Expose(Bindings& bindings) override;

private:
    void OnEnable() override;
    void Update() override;
    Routine GoOff();

    bool idleAnimation = false;
    float fsize = 0;
    float time = 0;
    RoutineHandle anim;
};

} // namespace vantor
