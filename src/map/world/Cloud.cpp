#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"

namespace vantor {

/// One cloud of the overlay that covers a change of city.
class Cloud final : public Component {
public:
    void Spawn(Vec2 position)
    {
        GetNode().SetWorldPosition(position);
        GetNode().SetScale(GetNode().Scale() * Random::Range(1.f, 2.5f));
    }

    void Expose(Bindings& bindings) override { EXPOSE_METHODS(Spawn); }
};

VANTOR_COMPONENT(Cloud);

} // namespace vantor
