#pragma once

#include "engine/scene/Node.h"

namespace vantor {

class Camera;

/// Keeps its node's rectangle over the camera's view, scaled so that it measures at least the reference size.
class Canvas final : public Component {
public:
    Vec2 referenceSize = DesignedScreen;
    /// The main camera when not set.
    Ref<Camera> camera;

    void Expose(Bindings& bindings) override;

private:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;
};

} // namespace vantor
