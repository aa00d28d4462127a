#include "engine/render/Camera.h"
#include "engine/scene/Bindings.h"

#include <algorithm>

namespace vantor {

/// Darkens the corners of the camera on its node while it is enabled.
class Vignette final : public Component {
public:
    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(VignettePower); }

private:
    static constexpr float StrongestPower = 6;

    void Update() override { Show(std::clamp(VignettePower, 0.f, StrongestPower)); }
    void OnDisable() override { Show(0); }
    void Show(float power) const { GetNode().Require<Camera>().vignettePower = power; }

    float VignettePower = 5;
};

VANTOR_COMPONENT(Vignette);

} // namespace vantor
