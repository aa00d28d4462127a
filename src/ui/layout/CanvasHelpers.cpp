#include "engine/render/Camera.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Canvas.h"

namespace vantor {

/// Ties the canvas on its node to the main camera.
class SetCanvasMainCamera final : public Component {
    void Start() override { GetNode().Require<Canvas>().camera = Camera::Instance(); }
};

/// Gives its node a drawing order of its own, instead of its parent's.
class RefreshCanvas final : public Component {
    void OnCreate() override { GetNode().order = GetNode().order.value_or(0); }
};

VANTOR_COMPONENT(SetCanvasMainCamera);
VANTOR_COMPONENT(RefreshCanvas);

} // namespace vantor
