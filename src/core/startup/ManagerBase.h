#pragma once

#include "engine/base/Enum.h"
#include "engine/reactive/Property.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace vantor {

VANTOR_ENUM(EManagerInitState, NotStarted, Ongoing, Initialized, Error);

/// Runs one feature for as long as the scene lives. The game starts when every manager has reported `Initialized`.
class IManager {
public:
    virtual ~IManager() = default;

    virtual const Property<EManagerInitState>& InitializationState() const = 0;
    virtual void Init(bool retry) = 0;
};

class ManagerBase : public Component, public IManager {
public:
    const Property<EManagerInitState>& InitializationState() const override { return initializationState; }

protected:
    /// A manager changes this only from its `Init` onward.
    Property<EManagerInitState> initializationState;
};

} // namespace vantor
