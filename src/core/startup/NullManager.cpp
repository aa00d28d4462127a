#include "core/startup/ManagerBase.h"
#include "engine/scene/Bindings.h"

namespace vantor {

/// Holds a place in a scene's list of managers.
class NullManager final : public ManagerBase {
public:
    void Init(bool) override { initializationState.Set(EManagerInitState::Initialized); }
};

VANTOR_COMPONENT(NullManager);

} // namespace vantor
