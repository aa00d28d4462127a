#include "engine/base/Time.h"
#include "engine/scene/Bindings.h"

namespace vantor {

/// Spins like a coin on its edge.
class Rotate final : public Component {
    static constexpr float DegreesPerSecond = 100;

    void Update() override
    {
        Vec3 angle = GetNode().EulerAngles();
        angle.y += DegreesPerSecond * Time::Delta;
        GetNode().SetEulerAngles(angle);
    }
};

VANTOR_COMPONENT(Rotate);

} // namespace vantor
