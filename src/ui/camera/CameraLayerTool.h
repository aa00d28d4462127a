#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/SceneInstance.h"

namespace vantor {

/// Switches the layers that the camera on its node draws.
class CameraLayerTool final : public Component, public SceneInstance<CameraLayerTool> {
public:
    void EnableLayer(ECameraLayer layer) const { SetLayer(layer, true); }
    void DisableLayer(ECameraLayer layer) const { SetLayer(layer, false); }
    void SetLayer(ECameraLayer layer, bool shown) const;
};

} // namespace vantor
