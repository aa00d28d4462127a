/*
 * Sets or clears one layer's bit in the culling mask of its node's camera, leaving the others.
 */
#include "ui/camera/CameraLayerTool.h"

#include "engine/render/Camera.h"
#include "engine/scene/Bindings.h"

namespace vantor {

VANTOR_COMPONENT(CameraLayerTool);

void CameraLayerTool::SetLayer(ECameraLayer layer, bool shown) const
{
    std::uint32_t& mask = GetNode().Require<Camera>().cullingMask;
    // The remainder is taken before the shift, which is undefined from 32 up.
    const std::uint32_t bit = 1u << static_cast<unsigned>(layer) % 32;
    mask = shown ? mask | bit : mask & ~bit;
}

} // namespace vantor
